// The player's throw: the turn's pre-draw, the dice sliding in, keeping dice.
#include "dice/PlayerThrow.h"

#include <QAbstractButton>
#include <QTimer>

#include "app/controls.h"
#include "dice/BankImg.h"
#include "dice/FacePictures.h"
#include "dice/Throw.h"

#include <utility>

namespace dice {

namespace {
// Whether the turn's lists hold entry j: they are empty between a placement and the next throw.
bool hasEntry(const app::TurnState &s, int j)
{
    return j >= 0 && j < s.Tir3.size() && j < s.Cleft.size() && j < s.Ctop.size();
}
} // namespace

PlayerThrow::PlayerThrow(const ThrowControls &controls, app::GameState &state, app::Rng &rng,
                         FacePictures &faces, std::function<bool()> computerRolling, QObject *parent)
    : QObject(parent), m_c(controls), m_state(state), m_rng(rng), m_faces(faces),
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
    app::GameState &s = m_state;
    if (m_computerRolling()) {
        // The computer's dice are still rolling on the same pictures: throw once its turn has closed.
        // The press clears the line now; the computer's announcement that follows stays up.
        m_c.Label5->setText(QString());
        s.ThrowPending = true;
        return;
    }
    throwNow(true);
}

void PlayerThrow::throwNow(bool clearMessage)
{
    app::GameState &s = m_state;
    s.ThrowPending = false;
    if (s.ThrowNo >= 3)
        return;   // three throws a turn; the button is already off
    emit aboutToThrow();
    m_rng.Randomize();
    for (int i = 1; i <= 5; ++i)
        s.DieFrame[i] = kStartFrame[i];
    ++s.ThrowNo;
    if (clearMessage)
        m_c.Label5->setText(QString());
    if (s.ThrowNo == 1) {
        s.ThrowBase = m_c.Mem->text().toInt();
        for (const Landing &l : drawTurn([this](int n) { return m_rng.Random(n); }, s.SpotTaken)) {
            s.Tir3 << QString::number(l.face);
            s.Cleft << QString::number(kSpots[l.spot].left);
            s.Ctop << QString::number(kSpots[l.spot].top);
        }
        for (int i = 1; i <= 5; ++i)
            m_c.dice[i]->setLeft(kParkedLeft);
        for (int i = 1; i <= 5; ++i)
            m_c.marks[i]->setLeft(kMarkParkedLeft);
        for (int i = 1; i <= 5; ++i)
            m_timers[i]->start();
    } else {
        for (int i = 1; i <= 5; ++i) {
            if (m_c.marks[i]->Left() == kMarkParkedLeft) {
                m_timers[i]->start();
                m_c.dice[i]->setLeft(kParkedLeft);
            }
        }
        m_c.Mem->setText(QString::number(m_c.Mem->text().toInt() + 5));
        s.ThrowBase = m_c.Mem->text().toInt();
    }
    if (s.ThrowNo == 3) {
        m_c.LanceD->setEnabled(false);
        emit lastThrowMade();
    }
    m_c.Valider->setEnabled(true);
}

void PlayerThrow::throwHeldThrow()
{
    // Pressed while the computer rolled: that press already cleared the line, and what the
    // computer announced since is left for the player to read.
    if (std::exchange(m_state.ThrowPending, false))
        throwNow(false);
}

void PlayerThrow::tick(int i)
{
    const app::GameState &s = m_state;
    TImage *die = m_c.dice[i];
    const int b = s.ThrowBase + i - 1;
    if (!hasEntry(s, b)) {
        // The turn was closed under a sliding die (a score placed before it landed): nothing to show.
        m_timers[i]->stop();
        return;
    }
    die->setTop(s.Ctop[b].toInt());
    const SlideStep step = slideStep(die->Left(), s.Cleft[b].toInt());
    die->setLeft(step.left);
    if (step.landed) {
        m_faces.show(die, s.Tir3[b]);
        m_timers[i]->stop();
        emit diceChanged();
    } else {
        die->setPicture(*m_c.Bank->GraphicCell(s.DieFrame[i]));
    }
    m_state.DieFrame[i] = nextFrame(s.DieFrame[i]);
}

void PlayerThrow::toggleKeep(int i)
{
    const app::GameState &s = m_state;
    TImage *die = m_c.dice[i];
    TLabel *mark = m_c.marks[i];
    int b = s.ThrowBase + i - 1;
    // No entries between a placement and the next first throw: the pictures show the computer's dice.
    if (!hasEntry(s, b))
        return;
    if (mark->Left() != kMarkParkedLeft) {
        mark->setLeft(kMarkParkedLeft);
        die->Tag = 0;
        announceChange(die);
        emit diceChanged();
        return;
    }
    if (!m_timers[i]->isActive()) {
        // A die that sat out this throw lies where it last landed, not on this throw's entry.
        if (const int j = landedEntry(s.Cleft, s.Ctop, i, s.ThrowBase, die->Left(), die->Top()); j >= 0)
            b = j;
    }
    mark->setLeft(s.Cleft[b].toInt());
    mark->setTop(s.Ctop[b].toInt() - kMarkAbove);
    die->Tag = s.Tir3[b].toInt();
    announceChange(die);
    emit diceChanged();
}

} // namespace dice
