// Whoever plays: a person's dice as the clicks throw and keep them, a computer's as its brain
// decides, both through the match's operations; the tray shows them, the computer's pauses hold
// the window.
#include "turn/TurnDriver.h"

#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "dice/FacePictures.h"
#include "dice/Throw.h"
#include "opponent/CpuRules.h"
#include "opponent/OpponentInfo.h"
#include "widgets/BankImg.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"

namespace turn {

using game::Seat;

TurnDriver::TurnDriver(QWidget *window, game::Table &match, widgets::Tray &tray, TBankImg *Bank,
                       dice::FacePictures &faces, QObject *parent)
    : QObject(parent), m_window(window), m_match(match), m_tray(tray), m_bank(Bank), m_faces(faces),
      m_turnTimer(new QTimer(this))
{
    for (int i = 1; i <= 5; ++i) {
        auto *t = new QTimer(this);
        t->setObjectName(QStringLiteral("Timer%1").arg(i));
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(10);
        connect(t, &QTimer::timeout, this, [this, i] { dieTick(i); });
        m_dieTimers[size_t(i)] = t;
    }
    m_turnTimer->setObjectName(QStringLiteral("Timer7"));
    m_turnTimer->setTimerType(Qt::PreciseTimer);
    m_turnTimer->setInterval(10);
    connect(m_turnTimer, &QTimer::timeout, this, &TurnDriver::computerTick);
}

// ---- The person who plays

void TurnDriver::throwDice()
{
    if (m_turnTimer->isActive()) {
        // The computer's dice are still rolling on the same pictures: throw once its turn has closed.
        // The press clears the line now; the computer's announcement that follows stays up.
        m_match.holdThrow();
        emit throwHeld();
        return;
    }
    throwNow(true);
}

void TurnDriver::throwNow(bool clearLine)
{
    m_match.takeHeldThrow();
    if (!m_match.throwDice(m_match.playing()))
        return;   // three throws a turn; the button is already off
    const game::GameState &s = m_match.state();
    for (int i = 1; i <= 5; ++i)
        m_tray.setFrame(i, dice::kStartFrame[i]);
    if (s.ThrowNo == 1) {
        m_tray.parkDice();
        m_tray.parkMarks();
    }
    // The dice the match threw roll in; the kept ones stay where they lie.
    bool rolling = false;
    for (int i = 1; i <= 5; ++i)
        if (m_match.face(i) == 0) {
            m_dieTimers[size_t(i)]->start();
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

void TurnDriver::throwHeldThrow()
{
    // Pressed while the computer rolled: that press already cleared the line, and what the
    // computer announced since is left for the player to read.
    if (m_match.takeHeldThrow())
        throwNow(false);
}

void TurnDriver::dieTick(int i)
{
    QTimer *timer = m_dieTimers[size_t(i)];
    if (!m_match.hasEntry(i)) {
        // The turn was closed under a sliding die (a score placed before it landed): nothing to show.
        timer->stop();
        reportFacesOnceLanded();
        return;
    }
    const Seat seat = m_match.playing();
    const game::Spot at = m_match.landingOf(seat, i);
    if (!m_tray.roll(i, at.left, at.top, *m_bank))
        return;
    m_match.land(seat, i);
    m_faces.show(m_tray.die(i), m_match.face(i));
    timer->stop();
    showKeyIfAtRest(i);
    reportFacesOnceLanded();
    // The computer's dice tumble on from the frame after the landing one.
    m_tray.setFrame(i, dice::nextFrame(m_tray.frame(i)));
    emit diceChanged();
    if (std::none_of(m_dieTimers.begin() + 1, m_dieTimers.end(), [](const QTimer *t) { return t->isActive(); }))
        emit diceStill();
}

void TurnDriver::reportFacesOnceLanded()
{
    // Faces that failed are said together once the throw is still: a box per die would stack
    // up to five, and a box's own loop would keep the other dice rolling under it.
    for (int i = 1; i <= 5; ++i)
        if (m_dieTimers[size_t(i)]->isActive())
            return;
    m_faces.reportFailures();
}

void TurnDriver::showKeys()
{
    m_keysShown = true;
    for (int i = 1; i <= 5; ++i)
        showKeyIfAtRest(i);
}

// Only on the player's own dice, where the key acts: between a placement and the next first
// throw the pictures show the computer's dice.
void TurnDriver::showKeyIfAtRest(int i)
{
    if (m_keysShown && m_match.hasEntry(i) && !m_dieTimers[size_t(i)]->isActive() && m_tray.isOnWindow(i))
        m_tray.showKey(i);
}

void TurnDriver::showDiceAsTheyLie()
{
    m_tray.parkDice();
    m_tray.parkMarks();
    for (int i = 1; i <= 5; ++i) {
        m_dieTimers[size_t(i)]->stop();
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

void TurnDriver::toggleKeep(int i)
{
    // No entries between a placement and the next first throw: the pictures show the computer's dice.
    if (!m_match.toggleKeep(m_match.playing(), i))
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

// ---- The seats in turn

void TurnDriver::startTurn()
{
    if (m_match.endTurn(m_match.playing())) {
        endOfGame();   // the last seat was a person's: the sheet is full
        return;
    }
    const Seat next = m_match.state().Turn;
    if (m_match.roster().isComputer(next))
        startComputer(next);
}

int TurnDriver::ticksOf(int ms) const
{
    // "Rapide" shortens the computer's pauses to a quarter.
    if (m_fast)
        ms /= 4;
    const int interval = std::max(1, m_turnTimer->interval());
    return std::max(1, (ms + interval - 1) / interval);
}

void TurnDriver::startComputer(Seat seat)
{
    m_moveTicks = 0;
    m_match.beginTurn(seat);
    if (!game::throwsItsOwnDice(m_match.roster().brain(seat))) {
        m_match.throwDice(seat);
        m_pauseTicks = 0;
    } else {
        m_pauseTicks = 1;   // the first throw goes on the first tick
    }
    m_turnTimer->start();
}

void TurnDriver::setExpertTable(std::shared_ptr<const advisor::Strategy> table)
{
    m_match.setExpertTable(std::move(table));
}

bool TurnDriver::slideDice(Seat seat)
{
    const game::GameState &s = m_match.state();
    if (m_fast) {
        // All of them at once, where they would have landed; the tick after decides, as ever.
        if (m_match.diceLanded(seat))
            return true;
        bool still = false;
        for (int i = 1; i <= 5; ++i) {
            if (s.CpuDieArrived[i] != 0)
                continue;
            const game::Spot at = m_match.landingOf(seat, i);
            m_tray.place(i, at.left, at.top);
            m_faces.show(m_tray.die(i), m_match.faceOf(seat, i));
            still = m_match.land(seat, i);
        }
        if (still)
            m_faces.reportFailures();
        return false;
    }
    for (int i = 1; i <= 5; ++i) {
        if (s.CpuDieArrived[i] != 0)
            continue;
        const game::Spot at = m_match.landingOf(seat, i);
        if (!m_tray.roll(i, at.left, at.top, *m_bank))
            continue;
        // A missing face file is said once all five are down, in one box; the die has landed all the same.
        m_faces.show(m_tray.die(i), m_match.faceOf(seat, i));
        if (m_match.land(seat, i))
            m_faces.reportFailures();
        return false;   // a landing ends the tick: the dice after it wait for the next one
    }
    return m_match.diceLanded(seat);
}

// One tick at a time. The original computer's hand slides in, then the tick after the last
// landing places it. Any other computer throws the dice it does not keep, they slide onto free
// spots (a landing ends the tick), then on the tick after the last landing its brain decides:
// keep some and throw again once the pause is over, or place.
void TurnDriver::computerTick()
{
    const game::GameState &s = m_match.state();
    // At a table, the last move is in view; then the next seat plays: a computer's dice set
    // off, or a person's turn, whose dice are the pictures again.
    if (m_moveTicks > 0) {
        if (--m_moveTicks > 0)
            return;
        if (m_match.roster().isComputer(s.Turn)) {
            startComputer(s.Turn);
            return;
        }
        m_turnTimer->stop();
        emit turnPlayed();
        return;
    }
    const Seat seat = s.CpuSeat;
    if (!m_match.roster().isComputer(seat)) {
        m_turnTimer->stop();   // a table of people: no computer to play
        return;
    }
    if (!game::throwsItsOwnDice(m_match.roster().brain(seat))) {
        emit rolling();
        if (!slideDice(seat))
            return;
    } else {
        if (!m_match.brainReady(seat)) {
            emit expertWaiting();   // its first turn may come before its table: the turn waits for it
            return;
        }
        if (m_pauseTicks > 0) {
            if (--m_pauseTicks > 0)
                return;   // what it kept stays in view
            // The dice it does not keep leave the tray and are thrown again.
            m_match.throwDice(seat);
            for (int i = 1; i <= 5; ++i)
                if (!s.CpuKept[i])
                    m_tray.parkDie(i);
        }
        // Said while dice move: a tick that finds them all down (the end-of-game boxes deliver some)
        // leaves the line to the move.
        if (!m_match.diceLanded(seat))
            emit expertRolling(s.CpuThrowNo);
        if (!slideDice(seat))
            return;
        if (const std::optional<std::array<bool, 5>> keep = m_match.brainKeeps(seat)) {
            QList<int> kept;
            for (int i = 1; i <= 5; ++i) {
                if (s.CpuKept[i] != (*keep)[size_t(i - 1)])
                    m_match.toggleKeep(seat, i);
                if (s.CpuKept[i])
                    kept << s.CpuFace[i];
            }
            emit expertKept(kept);
            m_pauseTicks = ticksOf(m_match.hooks().PauseBetweenThrowsMs);
            return;
        }
    }
    if (scoreTurn())
        return;   // the next computer's dice set off on the next tick
    m_turnTimer->stop();
    emit turnPlayed();
}

bool TurnDriver::scoreTurn()
{
    const Seat seat = m_match.state().CpuSeat;
    if (!m_match.roster().isComputer(seat) || m_match.state().CpuTurn == opponent::kTurns)
        return false;

    // The dice landed on the previous tick: have them on screen before the thread is held,
    // since nothing is painted during the pauses and the move must only show after them.
    if (m_window->isVisible())
        m_window->repaint();

    if (const std::optional<game::Category> choice = m_match.brainPlaces(seat))
        m_match.place(seat, *choice);
    m_tray.parkDice();
    pauseMs(m_match.hooks().PauseFirstMs);
    const bool ended = m_match.endTurn(seat);
    if (ended)
        endOfGame();
    pauseMs(m_match.hooks().PauseSecondMs);
    if (ended)
        return false;
    // At a table the move stays in view a moment, the window running, before whoever is next.
    if (m_match.roster().atTable()) {
        m_moveTicks = ticksOf(m_match.hooks().PauseAfterMoveMs);
        emit moveShown();
        return true;
    }
    const Seat next = m_match.state().Turn;
    if (!m_match.roster().isComputer(next))
        return false;
    startComputer(next);
    return true;
}

void TurnDriver::endOfGame()
{
    // The padded totals stay on the sheet; the verdict and the history read them from the match.
    m_match.padTotals();
    const QString verdict = opponent::verdictOf(m_match);

    // CpuTurn is 14 while the boxes are open: a Timer7 tick delivered by their loops does nothing.
    opponent::EndChoice choice = opponent::EndChoice::NewGame;
    if (MsgDlg(m_window, verdict + QStringLiteral("\n") + opponent::newGameQuestion(), QMessageBox::Question,
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::No) {
        const bool save = MsgDlg(m_window, opponent::saveQuestion(), QMessageBox::NoIcon,
                                 QMessageBox::Yes | QMessageBox::No)
                          == QMessageBox::Yes;
        choice = save ? opponent::EndChoice::SaveAndLeave : opponent::EndChoice::Stay;
    }
    emit gameEnded(choice);
    m_match.endGame();
}

void TurnDriver::pauseMs(int ms)
{
    // Holds the UI thread on purpose: no event is handled and nothing is repainted meanwhile.
    if (m_fast)
        ms /= 4;
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace turn
