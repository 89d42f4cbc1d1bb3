// TForm1: DrawCpuHands, Timer7Timer, CpuScoreTurn and pauseMs, the computer's side of a game.
#include "app/Unit1.h"

#include <QThread>

#include "dice/BankImg.h"
#include "dice/Throw.h"
#include "opponent/CpuRules.h"

void TForm1::DrawCpuHands(QObject *)
{
    // Appends: a new game empties List first, so that its turns are read from entry 0.
    Randomize();
    for (int turn = 0; turn < cpu::kTurns; ++turn) {
        const int layoutNo = Random(cpu::kLayoutCount) + 1;
        const int hand = Random(cpu::kHandCount);
        List.append(QString::fromStdString(cpu::turnEntry(hand, layoutNo)));
    }
}

void TForm1::Timer7Timer(QObject *Sender)
{
    Label5->setText(QStringLiteral("Le CPU joue son dernier coup de dé !"));
    const std::string entry = List.value(CpuTurn).toStdString();
    for (int i = 1; i <= 5; ++i) {
        if (CpuDieArrived[i] != 0)
            continue;
        TImage *die = Img(i);
        die->setTop(cpu::landingTop(entry, i));
        const dice::SlideStep step = dice::slideStep(die->Left(), cpu::landingLeft(entry, i));
        die->setLeft(step.left);
        if (!step.landed) {
            die->setPicture(*Bank->GraphicCell(DieFrame[i]));
            DieFrame[i] = dice::nextFrame(DieFrame[i]);
            continue;
        }
        // A missing face file is reported once by loadFace; the die has landed all the same.
        loadFace(die, QString(QLatin1Char(cpu::faceOf(entry, i))));
        CpuDieArrived[i] = 1;
        return;   // a landing ends the tick: the dice after it wait for the next one
    }
    for (int i = 1; i <= 5; ++i)
        if (CpuDieArrived[i] != 1)
            return;
    CpuScoreTurn(Sender);
    Timer7->stop();
    if (ThrowPending) {
        ThrowPending = false;
        LanceDClick(LanceD);
    }
}

void TForm1::CpuScoreTurn(QObject *Sender)
{
    if (CpuTurn == 14)
        return;

    // The dice landed on the previous tick: have them on screen before the thread is held,
    // since nothing is painted during the pauses and the move must only show after them.
    if (isVisible())
        repaint();

    const QString hand = List.value(CpuTurn).left(5);
    cpu::TakenRows taken;
    for (int row = 1; row <= 16; ++row)
        taken.set(row, !SG->Cells(cpu::kColumn, row).isEmpty());
    if (hand.size() == 5) {
        if (const auto move = cpu::chooseMove(hand.toStdString(), taken)) {
            SG->setCells(cpu::kColumn, move->row, QString::number(move->value));
            CpuTotal += move->value;
            if (move->row <= 6)
                CpuUpper += move->value;
            Label5->setText(QString::fromStdString(move->message));
        }
    }

    const cpu::SheetTotals totals = cpu::sheetTotals(CpuUpper, CpuTotal);
    if (totals.bonus)
        SG->setCells(cpu::kColumn, cpu::kRowBonus, QString::number(cpu::kBonus));
    SG->setCells(cpu::kColumn, cpu::kRowTotal, QString::number(totals.total));
    SG->setCells(cpu::kColumn, cpu::kRowTotaux, QString::number(totals.totaux));
    for (int i = 1; i <= 5; ++i)
        Img(i)->setLeft(dice::kParkedLeft);
    ++CpuTurn;
    pauseMs(PauseFirstMs);
    ++CpuTurnsPlayed;
    if (CpuTurnsPlayed == 14)
        EndOfGame(Sender);
    pauseMs(PauseSecondMs);
}

void TForm1::pauseMs(int ms)
{
    // Holds the UI thread on purpose: no event is handled and nothing is repainted meanwhile.
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}
