// The computer opponent: its fourteen turns drawn when a game starts, each turn thrown onto the
// tray and scored, and the end of the game after the fourteenth.
#pragma once

#include <QObject>
#include <array>

#include "game/GameState.h"
#include "game/Hooks.h"
#include "opponent/CpuRules.h"
#include "opponent/EndOfGame.h"

class QTimer;
class QWidget;
class TBankImg;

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
    Opponent(QWidget *window, widgets::Tray &tray, TBankImg *Bank, widgets::ScoreSheet &sheet, game::CpuState &cpu,
             game::DiceState &dice, game::Rng &rng, const game::Hooks &hooks, dice::FacePictures &faces,
             QObject *parent);

    QTimer *turnTimer() const { return m_timer; }   // Timer7

    // Appends the computer's fourteen turns, each a hand and a landing layout, to List.
    void drawHands();
    // The player has placed a score: the computer's dice set off on the next tick.
    void startTurn();
    // A tick of Timer7: the dice slide in and land one by one; the tick after the last landing scores.
    void tick();
    // Scores the turn's hand by the choice lists, then closes the turn with its two pauses.
    void scoreTurn();
    // After the fourteenth turn: the verdict and the questions; counters reset whatever the answers.
    void endOfGame();

signals:
    // A tick of the turn: its dice are on their way.
    void rolling();
    // The move is written on the sheet.
    void moved(const opponent::Move &move);
    // The turn is scored and Timer7 is off: the dice pictures are the player's again.
    void turnPlayed();
    // The player answered the end-of-game questions (emitted while the end of the game runs).
    void gameEnded(opponent::EndChoice choice);

private:
    void pauseMs(int ms);

    QWidget *m_window;
    widgets::Tray &m_tray;
    TBankImg *m_bank;
    widgets::ScoreSheet &m_sheet;
    game::CpuState &m_cpu;
    game::DiceState &m_dice;
    game::Rng &m_rng;
    const game::Hooks &m_hooks;
    dice::FacePictures &m_faces;
    QTimer *m_timer;
};

} // namespace opponent
