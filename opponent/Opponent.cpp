// The computer's side of a game: pre-draw, turn animation, move, close of the turn, end of game.
#include "opponent/Opponent.h"

#include <QThread>
#include <QTimer>
#include <QWidget>

#include "app/Sheet.h"
#include "app/controls.h"
#include "dice/BankImg.h"
#include "dice/FacePictures.h"
#include "dice/Throw.h"
#include "opponent/CpuRules.h"

namespace opponent {

namespace sheet = app::sheet;

Opponent::Opponent(const OpponentControls &controls, app::GameState &state, app::Rng &rng,
                   const app::Hooks &hooks, dice::FacePictures &faces, QObject *parent)
    : QObject(parent), m_c(controls), m_state(state), m_rng(rng), m_hooks(hooks), m_faces(faces),
      m_timer(new QTimer(this))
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
        m_state.List.append(QString::fromStdString(turnEntry(hand, layoutNo)));
    }
}

void Opponent::startTurn()
{
    for (int i = 1; i <= 5; ++i)
        m_state.CpuDieArrived[i] = 0;
    m_timer->start();
}

void Opponent::tick()
{
    app::GameState &s = m_state;
    m_c.Label5->setText(QStringLiteral("Le CPU joue son dernier coup de dé !"));
    const std::string entry = s.List.value(s.CpuTurn).toStdString();
    for (int i = 1; i <= 5; ++i) {
        if (s.CpuDieArrived[i] != 0)
            continue;
        TImage *die = m_c.dice[i];
        die->setTop(landingTop(entry, i));
        const dice::SlideStep step = dice::slideStep(die->Left(), landingLeft(entry, i));
        die->setLeft(step.left);
        if (!step.landed) {
            die->setPicture(*m_c.Bank->GraphicCell(s.DieFrame[i]));
            s.DieFrame[i] = dice::nextFrame(s.DieFrame[i]);
            continue;
        }
        // A missing face file is reported once; the die has landed all the same.
        m_faces.show(die, QString(QLatin1Char(faceOf(entry, i))));
        s.CpuDieArrived[i] = 1;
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
    app::GameState &s = m_state;
    if (s.CpuTurn == kTurns)
        return;

    // The dice landed on the previous tick: have them on screen before the thread is held,
    // since nothing is painted during the pauses and the move must only show after them.
    if (m_c.window->isVisible())
        m_c.window->repaint();

    const QString hand = s.List.value(s.CpuTurn).left(5);
    TakenRows taken;
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row)
        taken.set(row, !m_c.SG->Cells(sheet::kCpuColumn, row).isEmpty());
    if (hand.size() == 5) {
        if (const auto move = chooseMove(hand.toStdString(), taken)) {
            m_c.SG->setCells(sheet::kCpuColumn, move->row, QString::number(move->value));
            s.CpuTotal += move->value;
            if (sheet::isFaceRow(move->row))
                s.CpuUpper += move->value;
            m_c.Label5->setText(QString::fromStdString(move->message));
        }
    }

    const SheetTotals totals = sheetTotals(s.CpuUpper, s.CpuTotal);
    if (totals.bonus)
        m_c.SG->setCells(sheet::kCpuColumn, sheet::kRowBonus, QString::number(kBonus));
    m_c.SG->setCells(sheet::kCpuColumn, sheet::kRowTotal, QString::number(totals.total));
    m_c.SG->setCells(sheet::kCpuColumn, sheet::kRowTotaux, QString::number(totals.totaux));
    for (int i = 1; i <= 5; ++i)
        m_c.dice[i]->setLeft(dice::kParkedLeft);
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
    for (int col : {sheet::kPlayerColumn, sheet::kCpuColumn})
        m_c.SG->setCells(col, sheet::kRowTotaux, sheet::padTotal(m_c.SG->Cells(col, sheet::kRowTotaux)));
    const QString verdict = verdictText(m_c.SG->Cells(sheet::kPlayerColumn, sheet::kRowTotaux),
                                        m_c.SG->Cells(sheet::kCpuColumn, sheet::kRowTotaux));

    // CpuTurn is 14 while the boxes are open: a Timer7 tick delivered by their loops does nothing.
    EndChoice choice = EndChoice::NewGame;
    if (MsgDlg(m_c.window, verdict + QStringLiteral("\n") + kNewGameQuestion, QMessageBox::Question,
               QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::No) {
        const bool save = MsgDlg(m_c.window, kSaveQuestion, QMessageBox::NoIcon, QMessageBox::Yes | QMessageBox::No)
                          == QMessageBox::Yes;
        choice = save ? EndChoice::SaveAndLeave : EndChoice::Stay;
    }
    emit gameEnded(choice);
    m_state.endGame();
}

void Opponent::pauseMs(int ms)
{
    // Holds the UI thread on purpose: no event is handled and nothing is repainted meanwhile.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace opponent
