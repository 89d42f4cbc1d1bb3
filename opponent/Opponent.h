// The computer opponent: its fourteen turns drawn when a game starts, each turn thrown onto the
// tray and scored, and the end of the game after the fourteenth. In a game against the expert the
// same timer carries the expert's turn instead: up to three real throws, the dice it keeps left
// where they lie, a pause between throws, then its move and the same close of the turn. A friend
// at the table needs no timer: each placement hands the turn to the other side, and the friend's
// fourteenth ends the game.
#pragma once

#include <QList>
#include <QObject>
#include <array>
#include <memory>
#include <optional>

#include "game/GameState.h"
#include "game/Hooks.h"
#include "opponent/CpuRules.h"
#include "opponent/EndOfGame.h"

class QTimer;
class QWidget;
class TBankImg;

namespace advisor {
class Strategy;
}

namespace dice {
class FacePictures;
}
namespace widgets {
class ScoreSheet;
class Tray;
}

namespace opponent {

class Opponent : public QObject
{
    Q_OBJECT
public:
    // window is repainted before the pauses and is the parent of the questions; Bank holds the
    // tumbling-die frames.
    // players says whose turn it is at the table (a friend's game).
    Opponent(QWidget *window, widgets::Tray &tray, TBankImg *Bank, widgets::ScoreSheet &sheet, game::CpuState &cpu,
             game::PlayerState &players, game::DiceState &dice, game::Rng &rng, const game::Hooks &hooks,
             dice::FacePictures &faces, QObject *parent);

    QTimer *turnTimer() const { return m_timer; }   // Timer7

    // Appends the computer's fourteen turns, each a hand and a landing layout, to List.
    void drawHands();
    // A score was placed: the computer's dice set off on the next tick. In a friend's game the
    // other side plays next instead, or the game ends once both columns are full.
    void startTurn();
    // A tick of Timer7: the dice slide in and land one by one; the tick after the last landing scores.
    // Against the expert, that tick decides instead: keep some and throw again after a pause, or score.
    void tick();
    // Scores the turn's hand by the choice lists (the expert's: by its table), then closes the turn
    // with its two pauses.
    void scoreTurn();
    // The expert's solved table, once loaded; until then its turns wait for it, Timer7 ticking.
    void setExpertTable(std::shared_ptr<const advisor::Strategy> table);
    bool hasExpertTable() const { return m_expertTable != nullptr; }
    // After the fourteenth turn: the verdict and the questions; counters reset whatever the answers.
    void endOfGame();

signals:
    // A tick of the turn: its dice are on their way.
    void rolling();
    // The move is written on the sheet.
    void moved(const opponent::Move &move);
    // A tick of the expert's throw throwNo (1..3): its dice are on their way.
    void expertRolling(int throwNo);
    // The expert keeps these faces (none: it throws all five again); the others go again after a pause.
    void expertKept(const QList<int> &faces);
    // The expert's turn waits for its table.
    void expertWaiting();
    // The turn is scored and Timer7 is off: the dice pictures are the player's again.
    void turnPlayed();
    // The player answered the end-of-game questions (emitted while the end of the game runs).
    void gameEnded(opponent::EndChoice choice);

private:
    void pauseMs(int ms);
    TakenCategories takenByCpu() const;
    std::optional<Move> classicMove(const TakenCategories &taken) const;
    std::optional<Move> expertMoveNow(const TakenCategories &taken) const;
    void expertTick();
    void throwExpertDice();
    void handOver();

    QWidget *m_window;
    widgets::Tray &m_tray;
    TBankImg *m_bank;
    widgets::ScoreSheet &m_sheet;
    game::CpuState &m_cpu;
    game::PlayerState &m_players;
    game::DiceState &m_dice;
    game::Rng &m_rng;
    const game::Hooks &m_hooks;
    dice::FacePictures &m_faces;
    QTimer *m_timer;
    std::shared_ptr<const advisor::Strategy> m_expertTable;
};

} // namespace opponent
