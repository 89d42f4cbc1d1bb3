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

// What the clicks and the computers' brains do to it. Every seat plays through the same
// operations, the seat named: a person's by the mouse and the keys, a computer's by its brain.
class Table : public TableView
{
public:
    virtual const Hooks &hooks() const = 0;

    // ---- A turn, whoever plays it
    // A computer's turn begins: its dice are its own again, none thrown yet. A person's next turn
    // is readied as the placement before it is made.
    virtual void beginTurn(Seat seat) = 0;
    // The seat's next throw: its free dice set off. False when that seat cannot throw now (three
    // throws made, not its turn, the original computer's one throw made).
    virtual bool throwDice(Seat seat) = 0;
    // Where the seat's die i (1..5) lands, or lies, and the face it lands with.
    virtual Spot landingOf(Seat seat, int die) const = 0;
    virtual int faceOf(Seat seat, int die) const = 0;
    // The seat's die i has landed: it shows its face. True once its five dice lie still.
    virtual bool land(Seat seat, int die) = 0;
    virtual bool diceLanded(Seat seat) const = 0;
    // Keeps the seat's die i, or releases it when kept. False when it has no face to keep yet.
    virtual bool toggleKeep(Seat seat, int die) = 0;
    // The seat's hand placed in that category of its column. False when the sheet does not take it.
    virtual bool place(Seat seat, Category category) = 0;
    // The seat's turn is over: the turn goes to the seat after it. True when that ended the game.
    virtual bool endTurn(Seat seat) = 0;

    // ---- What a computer seat's brain decides, its dice as they lie
    // It can decide: the expert's table is loaded.
    virtual bool brainReady(Seat seat) const = 0;
    // The dice it keeps to throw again; none: it throws no more and places its hand.
    virtual std::optional<std::array<bool, 5>> brainKeeps(Seat seat) const = 0;
    // Where it places its hand; none when it cannot choose (its column full, its table not loaded).
    virtual std::optional<Category> brainPlaces(Seat seat) const = 0;
    // A solved table a computer plays by, once loaded (the expert's, or the player's for Fort): until then its turns wait.
    virtual void setExpertTable(std::shared_ptr<const advisor::Strategy> table) = 0;

    // ---- A person's hand
    // A throw pressed while a computer's dice roll on the same pictures: it is made once they land.
    virtual void holdThrow() = 0;
    virtual bool takeHeldThrow() = 0;
    virtual bool gather() = 0;
    virtual Validation validate() = 0;

    // ---- The end of the game
    virtual void padTotals() = 0;
    virtual void endGame() = 0;
};

} // namespace game
