// The game at the table as the subsystems see it: what they ask of it and what they do to it.
// The game model (match::Match) implements it; the dice, scoring, the computer's turn, the advice
// and the speech know only this, so that their folders need nothing above the rules.
#pragma once

#include <QString>
#include <array>
#include <memory>
#include <optional>

#include "game/Category.h"
#include "game/GameState.h"
#include "game/Hooks.h"
#include "game/Seats.h"
#include "game/TrayGeometry.h"

namespace advisor {
class Strategy;
}

namespace game {

// What "Valider" (or the third throw's gathering) did.
enum class Validation {
    Nothing,        // no hand yet, or the third throw's hand is still being gathered
    StoppedEarly,   // before the third throw: the dice on the table are the hand, gathered next
    Announced,      // the hand is evaluated and announced; the sheet takes a choice
};

// What the subsystems read of the game at the table: the dice of whoever plays, the sheet and its
// seats. The speech, the advice and the message line need no more; a test can stand in for it.
class TableView
{
public:
    virtual ~TableView() = default;

    virtual const GameState &state() const = 0;
    virtual const Roster &roster() const = 0;

    // ---- The dice of whoever plays at the table (1..5)
    virtual bool hasEntry(int die) const = 0;
    virtual Spot landing(int die) const = 0;
    virtual int face(int die) const = 0;
    virtual bool rolling(int die) const = 0;
    virtual bool isKept(int die) const = 0;
    virtual int keptFace(int die) const = 0;
    virtual bool diceShown() const = 0;
    virtual std::array<int, 5> dice() const = 0;

    // ---- The sheet
    // Every column is full: the sheet only waits to be cleared.
    virtual bool finished() const = 0;
    virtual bool sheetOpen() const = 0;
    virtual Seat playing() const = 0;
    virtual bool isTaken(Seat seat, Category c) const = 0;
    virtual int points(Seat seat, Category c) const = 0;
    virtual int bonus(Seat seat) const = 0;
    virtual bool bonusCameWith(Seat seat, Category c) const = 0;
    virtual int grandTotal(Seat seat) const = 0;
    virtual QString grandTotalText(Seat seat) const = 0;
    virtual std::optional<Category> nextOpen(Seat seat, std::optional<Category> from, int step) const = 0;
};

// What the player's clicks and the computer's turn do to it.
class Table : public TableView
{
public:
    virtual const Hooks &hooks() const = 0;

    // ---- The player's turn
    virtual bool throwDice() = 0;
    virtual void land(int die) = 0;
    virtual bool toggleKeep(int die) = 0;
    virtual void holdThrow() = 0;
    virtual bool takeHeldThrow() = 0;
    virtual bool gather() = 0;
    virtual Validation validate() = 0;
    virtual bool place(Category category) = 0;
    virtual bool handOver() = 0;
    virtual void padTotals() = 0;

    // ---- The computer's turn
    virtual void setExpertTable(std::shared_ptr<const advisor::Strategy> table) = 0;
    virtual bool hasExpertTable() const = 0;
    virtual void startCpuTurn() = 0;
    virtual Spot cpuLanding(int die) const = 0;
    virtual int cpuFace(int die) const = 0;
    virtual bool cpuLand(int die) = 0;
    virtual bool cpuDiceLanded() const = 0;
    virtual void cpuThrow() = 0;
    virtual bool cpuKeep() = 0;
    // Its move placed on its column; false when its column is full.
    virtual bool cpuPlay() = 0;
    virtual bool closeCpuTurn() = 0;
    virtual void endGame() = 0;
};

} // namespace game
