// The computer opponent: its fourteen turns drawn when a game starts, each turn thrown onto the
// tray and scored, and the end of the game after the fourteenth.
#pragma once

#include <QObject>
#include <array>

#include "app/GameState.h"
#include "app/Hooks.h"
#include "opponent/EndOfGame.h"

class QTimer;
class QWidget;
class TBankImg;
class TImage;
class TLabel;
class TStringGrid;

namespace dice {
class FacePictures;
}

namespace opponent {

// The controls the computer's turn moves and writes; dice count from 1 (element 0 unused).
struct OpponentControls
{
    QWidget *window = nullptr;          // repainted before the pauses; parent of the questions
    std::array<TImage *, 6> dice{};
    TLabel *Label5 = nullptr;           // the message line
    TBankImg *Bank = nullptr;           // the tumbling-die frames
    TStringGrid *SG = nullptr;
};

class Opponent : public QObject
{
    Q_OBJECT
public:
    Opponent(const OpponentControls &controls, app::GameState &state, app::Rng &rng, const app::Hooks &hooks,
             dice::FacePictures &faces, QObject *parent);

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
    // The turn is scored and Timer7 is off: the dice pictures are the player's again.
    void turnPlayed();
    // The player answered the end-of-game questions (emitted while the end of the game runs).
    void gameEnded(opponent::EndChoice choice);

private:
    void pauseMs(int ms);

    OpponentControls m_c;
    app::GameState &m_state;
    app::Rng &m_rng;
    const app::Hooks &m_hooks;
    dice::FacePictures &m_faces;
    QTimer *m_timer;
};

} // namespace opponent
