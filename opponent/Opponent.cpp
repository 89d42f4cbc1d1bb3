// The computer's side of a game: pre-draw, turn animation, move, close of the turn, end of game.
#include "opponent/Opponent.h"

#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "dice/FacePictures.h"
#include "dice/Throw.h"
#include "opponent/CpuRules.h"
#include "widgets/BankImg.h"
#include "widgets/ScoreSheet.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"

namespace opponent {

using game::Category;
using game::Side;

Opponent::Opponent(QWidget *window, widgets::Tray &tray, TBankImg *Bank, widgets::ScoreSheet &sheet,
                   game::CpuState &cpu, game::DiceState &dice, game::Rng &rng, const game::Hooks &hooks,
                   dice::FacePictures &faces, QObject *parent)
    : QObject(parent), m_window(window), m_tray(tray), m_bank(Bank), m_sheet(sheet), m_cpu(cpu), m_dice(dice),
      m_rng(rng), m_hooks(hooks), m_faces(faces), m_timer(new QTimer(this))
{
    m_timer->setObjectName(QStringLiteral("Timer7"));
    m_timer->setTimerType(Qt::PreciseTimer);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &Opponent::tick);
}

void Opponent::drawHands()
{
    m_rng.Randomize();
    for (int turn = 0; turn < kTurns; ++turn) {
        const int layoutNo = m_rng.Random(kLayoutCount) + 1;
        const int hand = m_rng.Random(kHandCount);
        m_cpu.List.append(QString::fromStdString(turnEntry(hand, layoutNo)));
    }
}

void Opponent::startTurn()
{
    for (int i = 1; i <= 5; ++i)
        m_cpu.CpuDieArrived[i] = 0;
    m_timer->start();
}

void Opponent::tick()
{
    game::CpuState &s = m_cpu;
    emit rolling();
    const std::string entry = s.List.value(s.CpuTurn).toStdString();
    for (int i = 1; i <= 5; ++i) {
        if (s.CpuDieArrived[i] != 0)
            continue;
        if (!m_tray.slideTowards(i, landingLeft(entry, i), landingTop(entry, i))) {
            m_tray.showFrame(i, *m_bank->GraphicCell(m_dice.DieFrame[i]));
            m_dice.DieFrame[i] = dice::nextFrame(m_dice.DieFrame[i]);
            continue;
        }
        // A missing face file is said once all five are down, in one box; the die has landed all the same.
        m_faces.show(m_tray.die(i), QString(QLatin1Char(faceOf(entry, i))));
        s.CpuDieArrived[i] = 1;
        if (std::count(s.CpuDieArrived + 1, s.CpuDieArrived + 6, 1) == 5)
            m_faces.reportFailures();
        return;   // a landing ends the tick: the dice after it wait for the next one
    }
    for (int i = 1; i <= 5; ++i)
        if (s.CpuDieArrived[i] != 1)
            return;
    scoreTurn();
    m_timer->stop();
    emit turnPlayed();
}

void Opponent::scoreTurn()
{
    game::CpuState &s = m_cpu;
    if (s.CpuTurn == kTurns)
        return;

    // The dice landed on the previous tick: have them on screen before the thread is held,
    // since nothing is painted during the pauses and the move must only show after them.
    if (m_window->isVisible())
        m_window->repaint();

    const QString hand = s.List.value(s.CpuTurn).left(5);
    TakenCategories taken;
    for (Category category : game::kCategories)
        taken.set(game::number(category), m_sheet.isTaken(Side::Cpu, category));
    if (hand.size() == 5) {
        if (const auto move = chooseMove(hand.toStdString(), taken)) {
            m_sheet.place(Side::Cpu, move->category, move->value);
            s.CpuTotal += move->value;
            if (game::isFace(move->category))
                s.CpuUpper += move->value;
            emit moved(*move);
        }
    }

    const SheetTotals totals = sheetTotals(s.CpuUpper, s.CpuTotal);
    if (totals.bonus)
        m_sheet.setBonus(Side::Cpu, kBonus);
    m_sheet.setTotal(Side::Cpu, totals.total);
    m_sheet.setGrandTotal(Side::Cpu, totals.totaux);
    m_tray.parkDice();
    ++s.CpuTurn;
    pauseMs(m_hooks.PauseFirstMs);
    ++s.CpuTurnsPlayed;
    if (s.CpuTurnsPlayed == kTurns)
        endOfGame();
    pauseMs(m_hooks.PauseSecondMs);
}

void Opponent::endOfGame()
{
    // The padded totals stay on the sheet; the verdict and the history read them from there.
    m_sheet.padGrandTotals();
    const QString verdict = verdictText(m_sheet.grandTotalText(Side::Player), m_sheet.grandTotalText(Side::Cpu));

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
    m_cpu.endGame();
}

void Opponent::pauseMs(int ms)
{
    // Holds the UI thread on purpose: no event is handled and nothing is repainted meanwhile.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace opponent
