// The player's throw: the dice sliding in, keeping dice, as the match says.
#include "dice/PlayerThrow.h"

#include <QTimer>

#include "dice/FacePictures.h"
#include "dice/Throw.h"
#include "widgets/BankImg.h"
#include "widgets/Tray.h"

#include <algorithm>
#include <utility>

namespace dice {

PlayerThrow::PlayerThrow(game::Table &match, widgets::Tray &tray, TBankImg *Bank, FacePictures &faces,
                         std::function<bool()> computerRolling, QObject *parent)
    : QObject(parent), m_match(match), m_tray(tray), m_bank(Bank), m_faces(faces),
      m_computerRolling(std::move(computerRolling))
{
    for (int i = 1; i <= 5; ++i) {
        auto *t = new QTimer(this);
        t->setObjectName(QStringLiteral("Timer%1").arg(i));
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [this, i] { tick(i); });
        m_timers[i] = t;
    }
}

void PlayerThrow::throwDice()
{
    if (m_computerRolling()) {
        // The computer's dice are still rolling on the same pictures: throw once its turn has closed.
        // The press clears the line now; the computer's announcement that follows stays up.
        m_match.holdThrow();
        emit throwHeld();
        return;
    }
    throwNow(true);
}

void PlayerThrow::throwNow(bool clearLine)
{
    m_match.takeHeldThrow();
    if (!m_match.throwDice())
        return;   // three throws a turn; the button is already off
    const game::GameState &s = m_match.state();
    for (int i = 1; i <= 5; ++i)
        m_tray.setFrame(i, kStartFrame[i]);
    if (s.ThrowNo == 1) {
        m_tray.parkDice();
        m_tray.parkMarks();
    }
    // The dice the match threw roll in; the kept ones stay where they lie.
    bool rolling = false;
    for (int i = 1; i <= 5; ++i)
        if (m_match.face(i) == 0) {
            m_timers[i]->start();
            m_tray.parkDie(i);
            rolling = true;
        }
    m_tray.setThrowIndex(s.ThrowBase);
    emit thrown(s.ThrowNo, clearLine);
    // All five kept: the throw lies still at once, and whoever waits for its landing hears it now.
    if (!rolling) {
        emit diceChanged();
        emit diceStill();
    }
    if (s.ThrowNo == 3)
        emit lastThrowMade();
}

void PlayerThrow::throwHeldThrow()
{
    // Pressed while the computer rolled: that press already cleared the line, and what the
    // computer announced since is left for the player to read.
    if (m_match.takeHeldThrow())
        throwNow(false);
}

void PlayerThrow::tick(int i)
{
    if (!m_match.hasEntry(i)) {
        // The turn was closed under a sliding die (a score placed before it landed): nothing to show.
        m_timers[i]->stop();
        reportFacesOnceLanded();
        return;
    }
    const game::Spot at = m_match.landing(i);
    if (!m_tray.roll(i, at.left, at.top, *m_bank))
        return;
    m_match.land(i);
    m_faces.show(m_tray.die(i), m_match.face(i));
    m_timers[i]->stop();
    showKeyIfAtRest(i);
    reportFacesOnceLanded();
    // The computer's dice tumble on from the frame after the landing one.
    m_tray.setFrame(i, nextFrame(m_tray.frame(i)));
    emit diceChanged();
    if (std::none_of(m_timers.begin() + 1, m_timers.end(), [](const QTimer *t) { return t->isActive(); }))
        emit diceStill();
}

void PlayerThrow::reportFacesOnceLanded()
{
    // Faces that failed are said together once the throw is still: a box per die would stack
    // up to five, and a box's own loop would keep the other dice rolling under it.
    for (int i = 1; i <= 5; ++i)
        if (m_timers[i]->isActive())
            return;
    m_faces.reportFailures();
}

void PlayerThrow::showKeys()
{
    m_keysShown = true;
    for (int i = 1; i <= 5; ++i)
        showKeyIfAtRest(i);
}

// Only on the player's own dice, where the key acts: between a placement and the next first
// throw the pictures show the computer's dice.
void PlayerThrow::showKeyIfAtRest(int i)
{
    if (m_keysShown && m_match.hasEntry(i) && !m_timers[i]->isActive() && m_tray.isOnWindow(i))
        m_tray.showKey(i);
}

void PlayerThrow::showDiceAsTheyLie()
{
    m_tray.parkDice();
    m_tray.parkMarks();
    for (int i = 1; i <= 5; ++i) {
        m_timers[i]->stop();
        if (!m_match.hasEntry(i) || m_match.face(i) == 0)
            continue;
        const game::Spot at = m_match.landing(i);
        m_tray.place(i, at.left, at.top);
        m_faces.show(m_tray.die(i), m_match.face(i));
        if (m_match.isKept(i))
            m_tray.keep(i, at.left, at.top, m_match.keptFace(i));
        showKeyIfAtRest(i);
    }
    // No diceChanged: nothing was thrown, kept or released; the advice and the speech hear the
    // take-back itself.
    m_tray.setThrowIndex(m_match.state().ThrowBase);
}

void PlayerThrow::toggleKeep(int i)
{
    // No entries between a placement and the next first throw: the pictures show the computer's dice.
    if (!m_match.toggleKeep(i))
        return;
    if (m_match.isKept(i)) {
        const game::Spot at = m_match.landing(i);
        m_tray.keep(i, at.left, at.top, m_match.keptFace(i));
    } else {
        m_tray.release(i);
    }
    emit diceChanged();
    emit keptChanged(i, m_match.isKept(i));
}

} // namespace dice
