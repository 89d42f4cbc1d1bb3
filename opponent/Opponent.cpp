// The computer's side of a game on the tray: its dice sliding in, its pauses, the close of its
// turn, the end of the game. The match decides and records every step.
#include "opponent/Opponent.h"

#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "dice/FacePictures.h"
#include "dice/Throw.h"
#include "opponent/OpponentInfo.h"
#include "opponent/Expert.h"
#include "opponent/OpponentInfo.h"
#include "widgets/BankImg.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"

namespace opponent {


using game::Seat;

Opponent::Opponent(QWidget *window, game::Table &match, widgets::Tray &tray, TBankImg *Bank, dice::FacePictures &faces,
                   QObject *parent)
    : QObject(parent), m_window(window), m_match(match), m_tray(tray), m_bank(Bank), m_faces(faces),
      m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("Timer7"));
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &Opponent::tick);
}

void Opponent::startTurn()
{
    if (!m_match.roster().isComputer(m_match.roster().next(m_match.playing()))) {
        handOver();
        return;
    }
    m_match.startCpuTurn();
    // The expert and the levels throw their own dice: the first throw goes on the first tick.
    m_pauseTicks = game::throwsItsOwnDice(m_match.roster().brain(m_match.state().CpuSeat)) ? 1 : 0;
    m_timer->start();
}

void Opponent::setExpertTable(std::shared_ptr<const advisor::Strategy> table)
{
    m_match.setExpertTable(std::move(table));
}

bool Opponent::slideDice()
{
    const game::GameState &s = m_match.state();
    for (int i = 1; i <= 5; ++i) {
        if (s.CpuDieArrived[i] != 0)
            continue;
        const game::Spot at = m_match.cpuLanding(i);
        if (!m_tray.roll(i, at.left, at.top, *m_bank))
            continue;
        // A missing face file is said once all five are down, in one box; the die has landed all the same.
        m_faces.show(m_tray.die(i), m_match.cpuFace(i));
        if (m_match.cpuLand(i))
            m_faces.reportFailures();
        return false;   // a landing ends the tick: the dice after it wait for the next one
    }
    return m_match.cpuDiceLanded();
}

void Opponent::tick()
{
    if (game::throwsItsOwnDice(m_match.roster().brain(m_match.state().CpuSeat))) {
        expertTick();
        return;
    }
    emit rolling();
    if (!slideDice())
        return;
    scoreTurn();
    m_timer->stop();
    emit turnPlayed();
}

void Opponent::scoreTurn()
{
    if (m_match.state().CpuTurn == kTurns)
        return;

    // The dice landed on the previous tick: have them on screen before the thread is held,
    // since nothing is painted during the pauses and the move must only show after them.
    if (m_window->isVisible())
        m_window->repaint();

    m_match.cpuPlay();
    m_tray.parkDice();
    pauseMs(m_match.hooks().PauseFirstMs);
    const bool ended = m_match.closeCpuTurn();
    if (ended)
        endOfGame();
    pauseMs(m_match.hooks().PauseSecondMs);
}

// The expert's turn, and a level's, one tick at a time: a throw of the dice it does not keep, their slide onto
// free spots (a landing ends the tick, as the original computer's), then on the tick after the
// last landing its decision: keep some and throw again once the pause is over, or score.
void Opponent::expertTick()
{
    const game::GameState &s = m_match.state();
    if (!m_match.hasExpertTable()) {
        emit expertWaiting();   // its first turn may come before its table: the turn waits for it
        return;
    }
    if (m_pauseTicks > 0) {
        if (--m_pauseTicks > 0)
            return;   // what it kept stays in view
        // The dice it does not keep leave the tray and are thrown again.
        m_match.cpuThrow();
        for (int i = 1; i <= 5; ++i)
            if (!s.CpuKept[i])
                m_tray.parkDie(i);
    }
    // Said while dice move: a tick that finds them all down (the end-of-game boxes deliver some)
    // leaves the line to the move.
    if (!m_match.cpuDiceLanded())
        emit expertRolling(s.CpuThrowNo);
    if (!slideDice())
        return;
    if (m_match.cpuKeep()) {
        QList<int> kept;
        for (int i = 1; i <= 5; ++i)
            if (s.CpuKept[i])
                kept << s.CpuFace[i];
        emit expertKept(kept);
        const int interval = std::max(1, m_timer->interval());
        m_pauseTicks = std::max(1, (m_match.hooks().PauseBetweenThrowsMs + interval - 1) / interval);
        return;
    }
    scoreTurn();
    m_timer->stop();
    emit turnPlayed();
}

// A friend's game: the player opens each round, the friend closes it; after the friend's
// fourteenth placement both columns are full and the game ends as against the computer.
void Opponent::handOver()
{
    if (m_match.handOver())
        endOfGame();
}

void Opponent::endOfGame()
{
    // The padded totals stay on the sheet; the verdict and the history read them from the match.
    m_match.padTotals();
    const QString player = m_match.grandTotalText(game::kPlayerSeat), second = m_match.grandTotalText(game::kSecondSeat);
    const QString verdict = opponentFor(m_match.state().Opponent).verdict(player, second);

    // CpuTurn is 14 while the boxes are open: a Timer7 tick delivered by their loops does nothing.
    EndChoice choice = EndChoice::NewGame;
    if (MsgDlg(m_window, verdict + QStringLiteral("\n") + newGameQuestion(), QMessageBox::Question,
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::No) {
        const bool save = MsgDlg(m_window, saveQuestion(), QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No)
                          == QMessageBox::Yes;
        choice = save ? EndChoice::SaveAndLeave : EndChoice::Stay;
    }
    emit gameEnded(choice);
    m_match.endGame();
}

void Opponent::pauseMs(int ms)
{
    // Holds the UI thread on purpose: no event is handled and nothing is repainted meanwhile.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace opponent
