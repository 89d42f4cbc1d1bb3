// The turns on the tray, whoever plays them. A person's throw: "Lancer les Dés" has the match
// throw, one timer per die slides each thrown die onto the spot the match drew, a click on a die
// keeps or releases it. A computer's turn: its brain decides, and its throws, keeps and placement
// go through the same operations of the match as a person's clicks; one timer slides its dice in,
// one a tick, with the pauses of its turn. After every placement the next seat plays; after the
// last one, the end of the game.
#pragma once

#include <QObject>
#include <array>
#include <memory>

#include "game/Table.h"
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

namespace turn {

class TurnDriver : public QObject
{
    Q_OBJECT
public:
    // window is repainted before the computer's pauses and is the parent of the questions; Bank
    // holds the tumbling-die frames.
    TurnDriver(QWidget *window, game::Table &match, widgets::Tray &tray, TBankImg *Bank, dice::FacePictures &faces,
               QObject *parent);

    QTimer *dieTimer(int i) const { return m_dieTimers[size_t(i)]; }   // Timer1..Timer5
    QTimer *turnTimer() const { return m_turnTimer; }                   // Timer7
    // Ticks of Timer7 left before a computer's next throw; what it kept stays in view meanwhile.
    int pauseTicks() const { return m_pauseTicks; }
    void setPauseTicks(int ticks) { m_pauseTicks = ticks; }
    // "Rapide": a computer's dice land at once, its pauses last a quarter. Off, every tick and
    // pause is the game's own.
    void setFast(bool fast) { m_fast = fast; }
    bool fast() const { return m_fast; }

    // ---- The person who plays
    // A press of "Lancer les Dés": the next of the turn's three throws.
    void throwDice();
    // One tick of die i's timer: a step of its slide, or its landing.
    void dieTick(int i);
    // A click on die i: keeps it under its mark, or releases it.
    void toggleKeep(int i);
    // The computer's dice have landed: a throw pressed meanwhile is made now.
    void throwHeldThrow();
    // The player has thrown or kept by the keyboard: from now on each of the player's dice at rest
    // shows the key that keeps or releases it. A player who only clicks never sees them.
    void showKeys();
    // A placement was taken back: the hand's dice lie on the tray again, kept ones under their marks.
    void showDiceAsTheyLie();

    // ---- The seats in turn
    // A person's score was placed: the next seat plays. A computer's dice set off on the next
    // tick; a person's turn is ready at once; after the last seat of the last round, the end.
    void startTurn();
    // A tick of Timer7: the computer's dice slide in and land one by one. On the tick after the
    // last landing its brain decides: keep some and throw again after a pause, or place.
    void computerTick();
    // The computer's hand placed as its brain chooses, then the close of its turn with its two
    // pauses; true when another computer plays next.
    bool scoreTurn();
    // The expert's solved table, once loaded; until then its turns wait for it, Timer7 ticking.
    void setExpertTable(std::shared_ptr<const advisor::Strategy> table);
    // After the last turn: the verdict and the questions; counters reset whatever the answers.
    void endOfGame();

signals:
    // Throw throwNo (1..3) is made; clearLine: the press itself, not a throw held for the
    // computer's dice, so the message line is the player's again.
    void thrown(int throwNo, bool clearLine);
    // A throw was pressed while the computer's dice roll: it waits for them.
    void throwHeld();
    // A die landed, or was kept or released; a throw with all five kept lies still at once.
    void diceChanged();
    // Then, once the throw's last die has landed (at once when all five were kept): the throw lies still.
    void diceStill();
    // Then, when die i was kept or released.
    void keptChanged(int die, bool kept);
    // The third throw is made: its hand is to be gathered.
    void lastThrowMade();

    // A tick of the original computer's turn: its dice are on their way.
    void rolling();
    // A tick of the expert's throw throwNo (1..3): its dice are on their way.
    void expertRolling(int throwNo);
    // The expert keeps these faces (none: it throws all five again); the others go again after a pause.
    void expertKept(const QList<int> &faces);
    // The expert's turn waits for its table.
    void expertWaiting();
    // At a table, a computer's move is in view while Timer7 ticks, before the next seat plays.
    void moveShown();
    // The computers have played and Timer7 is off: the dice pictures are the player's again.
    void turnPlayed();
    // The player answered the end-of-game questions (emitted while the end of the game runs).
    void gameEnded(opponent::EndChoice choice);

private:
    void throwNow(bool clearLine);
    void reportFacesOnceLanded();
    void showKeyIfAtRest(int i);
    // The computer seat's turn begins: its hand drawn ahead rolls in, or it throws after a pause.
    void startComputer(game::Seat seat);
    // One tick of the computer's dice still sliding in: true once all five lie still.
    bool slideDice(game::Seat seat);
    // The computer's pauses, shortened at "Rapide".
    void pauseMs(int ms);

    QWidget *m_window;
    game::Table &m_match;
    widgets::Tray &m_tray;
    TBankImg *m_bank;
    dice::FacePictures &m_faces;
    std::array<QTimer *, 6> m_dieTimers{};
    QTimer *m_turnTimer;
    int m_pauseTicks = 0;   // ticks of Timer7 left before the computer's next throw
    int m_moveTicks = 0;    // at a table, ticks of Timer7 left with a computer's move in view
    // Ticks of Timer7 that last ms (a quarter of it when fast).
    int ticksOf(int ms) const;
    bool m_keysShown = false;
    bool m_fast = false;
};

} // namespace turn
