// The player's throw on the tray: "Lancer les Dés" has the match throw and sets the thrown dice
// rolling, one timer per die slides it onto the spot the match drew, and a click on a die has the
// match keep or release it; the tray then shows it.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "game/Table.h"


class QTimer;
class TBankImg;

namespace widgets {
class Tray;
}

namespace dice {

class FacePictures;

class PlayerThrow : public QObject
{
    Q_OBJECT
public:
    // computerRolling tells whether the computer's dice are on the same pictures right now. Bank
    // holds the tumbling-die frames.
    PlayerThrow(game::Table &match, widgets::Tray &tray, TBankImg *Bank, FacePictures &faces,
                std::function<bool()> computerRolling, QObject *parent);

    QTimer *dieTimer(int i) const { return m_timers[i]; }   // Timer1..Timer5

    // A press of "Lancer les Dés": the next of the turn's three throws.
    void throwDice();
    // One tick of die i's timer: a step of its slide, or its landing.
    void tick(int i);
    // A click on die i: keeps it under its mark, or releases it.
    void toggleKeep(int i);
    // The computer's dice have landed: a throw pressed meanwhile is made now.
    void throwHeldThrow();
    // The player has thrown or kept by the keyboard: from now on each of the player's dice at rest
    // shows the key that keeps or releases it. A player who only clicks never sees them.
    void showKeys();
    // A placement was taken back: the hand's dice lie on the tray again, kept ones under their marks.
    void showDiceAsTheyLie();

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

private:
    void throwNow(bool clearMessage);
    void reportFacesOnceLanded();
    void showKeyIfAtRest(int i);

    game::Table &m_match;
    widgets::Tray &m_tray;
    TBankImg *m_bank;
    FacePictures &m_faces;
    std::function<bool()> m_computerRolling;
    std::array<QTimer *, 6> m_timers{};
    bool m_keysShown = false;
};

} // namespace dice
