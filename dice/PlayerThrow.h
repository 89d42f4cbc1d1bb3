// The player's throw: "Lancer les Dés" draws the turn's landings and sets the free dice rolling,
// one timer per die slides it onto its spot, and a click on a die keeps or releases it.
#pragma once

#include <QObject>
#include <array>
#include <functional>

#include "app/GameState.h"
#include "app/Hooks.h"

class QAbstractButton;
class QTimer;
class TBankImg;
class TImage;
class TLabel;

namespace dice {

class FacePictures;

// The controls a throw moves and switches; dice and marks count from 1 (element 0 unused).
struct ThrowControls
{
    std::array<TImage *, 6> dice{};
    std::array<TLabel *, 6> marks{};    // the "GARDER" keep marks
    TLabel *Mem = nullptr;              // the current throw's first entry, as text
    TLabel *Label5 = nullptr;           // the message line
    TBankImg *Bank = nullptr;           // the tumbling-die frames
    QAbstractButton *LanceD = nullptr;
    QAbstractButton *Valider = nullptr;
};

class PlayerThrow : public QObject
{
    Q_OBJECT
public:
    // computerRolling tells whether the computer's dice are on the same pictures right now.
    PlayerThrow(const ThrowControls &controls, app::GameState &state, app::Rng &rng, FacePictures &faces,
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

signals:
    // A throw is about to be made, the kept dice as the player left them.
    void aboutToThrow();
    // A die landed, or was kept or released.
    void diceChanged();
    // The third throw is made: its hand is to be gathered.
    void lastThrowMade();

private:
    void throwNow(bool clearMessage);

    ThrowControls m_c;
    app::GameState &m_state;
    app::Rng &m_rng;
    FacePictures &m_faces;
    std::function<bool()> m_computerRolling;
    std::array<QTimer *, 6> m_timers{};
};

} // namespace dice
