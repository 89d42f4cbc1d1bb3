// The player's throw: the turn's pre-draw, the dice sliding in, keeping dice.
#include "dice/PlayerThrow.h"

#include <QTimer>

#include "dice/FacePictures.h"
#include "dice/Throw.h"
#include "widgets/BankImg.h"
#include "widgets/Tray.h"

#include <utility>

namespace dice {

namespace {
// Whether the turn's lists hold entry j: they are empty between a placement and the next throw.
bool hasEntry(const game::TurnState &s, int j)
{
    return j >= 0 && j < s.Tir3.size() && j < s.Cleft.size() && j < s.Ctop.size();
}
} // namespace

PlayerThrow::PlayerThrow(widgets::Tray &tray, TBankImg *Bank, game::TurnState &turn, game::DiceState &dice,
                         game::Rng &rng, FacePictures &faces, std::function<bool()> computerRolling, QObject *parent)
    : QObject(parent), m_tray(tray), m_bank(Bank), m_turn(turn), m_dice(dice), m_rng(rng), m_faces(faces),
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
        m_dice.ThrowPending = true;
        emit throwHeld();
        return;
    }
    throwNow(true);
}

void PlayerThrow::throwNow(bool clearLine)
{
    game::TurnState &s = m_turn;
    m_dice.ThrowPending = false;
    if (s.ThrowNo >= 3)
        return;   // three throws a turn; the button is already off
    emit aboutToThrow();
    m_rng.Randomize();
    for (int i = 1; i <= 5; ++i)
        m_dice.DieFrame[i] = kStartFrame[i];
    ++s.ThrowNo;
    if (s.ThrowNo == 1) {
        s.ThrowBase = m_tray.throwIndex();
        for (const Landing &l : drawTurn([this](int n) { return m_rng.Random(n); }, s.SpotTaken)) {
            s.Tir3 << QString::number(l.face);
            s.Cleft << QString::number(kSpots[l.spot].left);
            s.Ctop << QString::number(kSpots[l.spot].top);
        }
        m_tray.parkDice();
        m_tray.parkMarks();
        for (int i = 1; i <= 5; ++i)
            m_timers[i]->start();
    } else {
        for (int i = 1; i <= 5; ++i) {
            if (!m_tray.isKept(i)) {
                m_timers[i]->start();
                m_tray.parkDie(i);
            }
        }
        m_tray.setThrowIndex(m_tray.throwIndex() + 5);
        s.ThrowBase = m_tray.throwIndex();
    }
    emit thrown(s.ThrowNo, clearLine);
    if (s.ThrowNo == 3)
        emit lastThrowMade();
}

void PlayerThrow::throwHeldThrow()
{
    // Pressed while the computer rolled: that press already cleared the line, and what the
    // computer announced since is left for the player to read.
    if (std::exchange(m_dice.ThrowPending, false))
        throwNow(false);
}

void PlayerThrow::tick(int i)
{
    const game::TurnState &s = m_turn;
    const int b = s.ThrowBase + i - 1;
    if (!hasEntry(s, b)) {
        // The turn was closed under a sliding die (a score placed before it landed): nothing to show.
        m_timers[i]->stop();
        reportFacesOnceLanded();
        return;
    }
    if (m_tray.slideTowards(i, s.Cleft[b].toInt(), s.Ctop[b].toInt())) {
        m_faces.show(m_tray.die(i), s.Tir3[b]);
        m_timers[i]->stop();
        showKeyIfAtRest(i);
        reportFacesOnceLanded();
        emit diceChanged();
    } else {
        m_tray.showFrame(i, *m_bank->GraphicCell(m_dice.DieFrame[i]));
    }
    m_dice.DieFrame[i] = nextFrame(m_dice.DieFrame[i]);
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
    if (m_keysShown && hasEntry(m_turn, m_turn.ThrowBase + i - 1) && !m_timers[i]->isActive() && m_tray.isOnWindow(i))
        m_tray.showKey(i);
}

void PlayerThrow::toggleKeep(int i)
{
    const game::TurnState &s = m_turn;
    int b = s.ThrowBase + i - 1;
    // No entries between a placement and the next first throw: the pictures show the computer's dice.
    if (!hasEntry(s, b))
        return;
    if (m_tray.isKept(i)) {
        m_tray.release(i);
        emit diceChanged();
        return;
    }
    if (!m_timers[i]->isActive()) {
        // A die that sat out this throw lies where it last landed, not on this throw's entry.
        const QPoint at = m_tray.position(i);
        if (const int j = landedEntry(s.Cleft, s.Ctop, i, s.ThrowBase, at.x(), at.y()); j >= 0)
            b = j;
    }
    m_tray.keep(i, s.Cleft[b].toInt(), s.Ctop[b].toInt(), s.Tir3[b].toInt());
    emit diceChanged();
}

} // namespace dice
