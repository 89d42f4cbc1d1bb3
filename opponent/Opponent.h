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

#include "game/Table.h"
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
class Tray;
}

namespace opponent {

class Opponent : public QObject
{
    Q_OBJECT
public:
    // window is repainted before the pauses and is the parent of the questions; Bank holds the
    // tumbling-die frames. The match plays the turns; this shows them.
    Opponent(QWidget *window, game::Table &match, widgets::Tray &tray, TBankImg *Bank, dice::FacePictures &faces,
             QObject *parent);

    QTimer *turnTimer() const { return m_timer; }   // Timer7
    // Ticks of Timer7 left before the expert's next throw; what it kept stays in view meanwhile.
    int pauseTicks() const { return m_pauseTicks; }
    void setPauseTicks(int ticks) { m_pauseTicks = ticks; }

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
    // After the fourteenth turn: the verdict and the questions; counters reset whatever the answers.
    void endOfGame();

signals:
    // A tick of the turn: its dice are on their way.
    void rolling();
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
    void expertTick();
    // One tick of the dice still sliding in: true once all five lie still.
    bool slideDice();
    void handOver();

    QWidget *m_window;
    game::Table &m_match;
    widgets::Tray &m_tray;
    TBankImg *m_bank;
    dice::FacePictures &m_faces;
    QTimer *m_timer;
    int m_pauseTicks = 0;       // ticks of Timer7 left before the expert's next throw
};

} // namespace opponent
