// The computer's side of a game: pre-draw, turn animation, move, close of the turn, end of game.
#include "opponent/Opponent.h"

#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "advisor/Advisor.h"
#include "dice/FacePictures.h"
#include "dice/Throw.h"
#include "opponent/CpuRules.h"
#include "opponent/Expert.h"
#include "opponent/Rival.h"
#include "widgets/BankImg.h"
#include "widgets/ScoreSheet.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"

namespace opponent {

using game::Category;
using game::Side;

Opponent::Opponent(QWidget *window, widgets::Tray &tray, TBankImg *Bank, widgets::ScoreSheet &sheet,
                   game::CpuState &cpu, game::PlayerState &players, game::DiceState &dice, game::Rng &rng,
                   const game::Hooks &hooks, dice::FacePictures &faces, QObject *parent)
    : QObject(parent), m_window(window), m_tray(tray), m_bank(Bank), m_sheet(sheet), m_cpu(cpu), m_players(players),
      m_dice(dice), m_rng(rng), m_hooks(hooks), m_faces(faces), m_timer(new QTimer(this))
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
    const Rival &rival = rivalFor(m_cpu.Opponent);
    if (rival.sharesTheTable()) {
        handOver();
        return;
    }
    for (int i = 1; i <= 5; ++i)
        m_cpu.CpuDieArrived[i] = 0;
    if (rival.solvesItsTurns()) {
        m_cpu.CpuThrowNo = 0;
        std::fill(std::begin(m_cpu.CpuKept), std::end(m_cpu.CpuKept), false);
        m_cpu.CpuPauseTicks = 1;   // the first throw goes on the first tick
    }
    m_timer->start();
}

void Opponent::setExpertTable(std::shared_ptr<const advisor::Strategy> table)
{
    m_expertTable = std::move(table);
}

void Opponent::tick()
{
    game::CpuState &s = m_cpu;
    if (rivalFor(s.Opponent).solvesItsTurns()) {
        expertTick();
        return;
    }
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

    const TakenCategories taken = takenByCpu();
    if (const auto move = rivalFor(s.Opponent).solvesItsTurns() ? expertMoveNow(taken) : classicMove(taken)) {
        m_sheet.place(Side::Cpu, move->category, move->value);
        s.CpuTotal += move->value;
        if (game::isFace(move->category))
            s.CpuUpper += move->value;
        emit moved(*move);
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

TakenCategories Opponent::takenByCpu() const
{
    TakenCategories taken;
    for (Category category : game::kCategories)
        taken.set(game::number(category), m_sheet.isTaken(Side::Cpu, category));
    return taken;
}

std::optional<Move> Opponent::classicMove(const TakenCategories &taken) const
{
    const QString hand = m_cpu.List.value(m_cpu.CpuTurn).left(5);
    if (hand.size() != 5)
        return std::nullopt;
    return chooseMove(hand.toStdString(), taken);
}

std::optional<Move> Opponent::expertMoveNow(const TakenCategories &taken) const
{
    if (!m_expertTable)
        return std::nullopt;
    scoring::Hand hand{};
    for (int i = 1; i <= 5; ++i)
        hand[size_t(i - 1)] = m_cpu.CpuFace[i];
    return expertMove(*m_expertTable, expertPosition(taken, m_cpu.CpuUpper, m_cpu.CpuTotal), hand);
}

// The expert's turn, one tick at a time: a throw of the dice it does not keep, their slide onto
// free spots (a landing ends the tick, as the original computer's), then on the tick after the
// last landing its decision: keep some and throw again once the pause is over, or score.
void Opponent::expertTick()
{
    game::CpuState &s = m_cpu;
    if (!m_expertTable) {
        emit expertWaiting();   // its first turn may come before its table: the turn waits for it
        return;
    }
    if (s.CpuPauseTicks > 0) {
        if (--s.CpuPauseTicks > 0)
            return;   // what it kept stays in view
        throwExpertDice();
    }
    // Said while dice move: a tick that finds them all down (the end-of-game boxes deliver some)
    // leaves the line to the move.
    if (std::count(s.CpuDieArrived + 1, s.CpuDieArrived + 6, 1) < 5)
        emit expertRolling(s.CpuThrowNo);
    for (int i = 1; i <= 5; ++i) {
        if (s.CpuDieArrived[i] != 0)
            continue;
        const game::Spot &spot = game::kSpots[size_t(s.CpuSpot[i])];
        if (!m_tray.slideTowards(i, spot.left, spot.top)) {
            m_tray.showFrame(i, *m_bank->GraphicCell(m_dice.DieFrame[i]));
            m_dice.DieFrame[i] = dice::nextFrame(m_dice.DieFrame[i]);
            continue;
        }
        m_faces.show(m_tray.die(i), QString::number(s.CpuFace[i]));
        s.CpuDieArrived[i] = 1;
        if (std::count(s.CpuDieArrived + 1, s.CpuDieArrived + 6, 1) == 5)
            m_faces.reportFailures();
        return;   // a landing ends the tick: the dice after it wait for the next one
    }
    for (int i = 1; i <= 5; ++i)
        if (s.CpuDieArrived[i] != 1)
            return;
    // All five lie still. CpuTurn is 14 while the end-of-game boxes are open: nothing is decided then.
    if (s.CpuThrowNo < kExpertThrows && s.CpuTurn < kTurns) {
        scoring::Hand hand{};
        for (int i = 1; i <= 5; ++i)
            hand[size_t(i - 1)] = s.CpuFace[i];
        const std::array<bool, 5> keep =
            expertKeep(*m_expertTable, expertPosition(takenByCpu(), s.CpuUpper, s.CpuTotal), hand, s.CpuThrowNo);
        if (!std::all_of(keep.begin(), keep.end(), [](bool k) { return k; })) {
            QList<int> kept;
            for (int i = 1; i <= 5; ++i) {
                s.CpuKept[i] = keep[size_t(i - 1)];
                if (s.CpuKept[i])
                    kept << s.CpuFace[i];
            }
            emit expertKept(kept);
            const int interval = std::max(1, m_timer->interval());
            s.CpuPauseTicks = std::max(1, (m_hooks.PauseBetweenThrowsMs + interval - 1) / interval);
            return;
        }
    }
    scoreTurn();
    m_timer->stop();
    emit turnPlayed();
}

// The dice it does not keep leave the tray and are thrown onto spots no die holds; the kept ones
// stay where they lie, their faces as they were.
void Opponent::throwExpertDice()
{
    game::CpuState &s = m_cpu;
    ++s.CpuThrowNo;
    std::array<bool, 5> kept{};
    std::array<ExpertDie, 5> dice{};
    int spotTaken[game::kSpotCount + 1] = {};
    for (int i = 1; i <= 5; ++i) {
        kept[size_t(i - 1)] = s.CpuKept[i];
        dice[size_t(i - 1)] = {s.CpuFace[i], s.CpuSpot[i]};
        if (s.CpuKept[i])
            spotTaken[s.CpuSpot[i]] = 1;
    }
    m_rng.Randomize();
    throwFreeDice([this](int n) { return m_rng.Random(n); }, kept, dice, spotTaken);
    for (int i = 1; i <= 5; ++i) {
        s.CpuFace[i] = dice[size_t(i - 1)].face;
        s.CpuSpot[i] = dice[size_t(i - 1)].spot;
        s.CpuDieArrived[i] = s.CpuKept[i] ? 1 : 0;
        if (!s.CpuKept[i])
            m_tray.parkDie(i);
    }
}

// A friend's game: the player opens each round, the friend closes it; after the friend's
// fourteenth placement both columns are full and the game ends as against the computer.
void Opponent::handOver()
{
    const Side next = m_players.Playing == Side::Player ? Side::Cpu : Side::Player;
    if (next == Side::Player)
        ++m_cpu.CpuTurnsPlayed;
    m_players.Playing = next;
    m_sheet.setPlaying(next);
    if (m_cpu.CpuTurnsPlayed == kTurns)
        endOfGame();
}

void Opponent::endOfGame()
{
    // The padded totals stay on the sheet; the verdict and the history read them from there.
    m_sheet.padGrandTotals();
    const QString player = m_sheet.grandTotalText(Side::Player), second = m_sheet.grandTotalText(Side::Cpu);
    const QString verdict = rivalFor(m_cpu.Opponent).verdict(player, second);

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
