// Plays whole games through the form's handlers on a real event loop and measures the computer's
// turn: how long its 15 ticks of Timer7 take against the nominal 150 ms, and how much CPU the
// process burns while the game waits between turns (nothing should be running then).
//
// Usage: bench_cputurn [games=2] [idle_ms=500] [pauses: 0 | default]
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

#include "app/Unit1.h"
#include "widgets/controls.h"
#include "bench/benchsupport.h"

namespace {

double cpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Runs the event loop, blocking while nothing happens, until done() holds.
template <class Pred> void runUntil(Pred done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void idleFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Stats
{
    std::vector<double> values;
    double mean() const { return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / values.size(); }
    double min() const { return values.empty() ? 0 : *std::min_element(values.begin(), values.end()); }
    double max() const { return values.empty() ? 0 : *std::max_element(values.begin(), values.end()); }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 2;
    const int idleMs = argc > 2 ? std::max(0, atoi(argv[2])) : 500;
    const bool defaultPauses = argc > 3 && QByteArray(argv[3]) == "default";

    TempWorkDir dir(kHeaderOnly);

    TForm1 f;
    if (!defaultPauses)
        f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
    f.show();
    runUntil([&] { return f.activated(); });

    QElapsedTimer clock;
    clock.start();

    // Baseline on the same loop and machine: 15 ticks of a bare 10 ms timer that does nothing.
    Stats bareMs;
    for (int run = 0; run < 10; ++run) {
        QTimer bare;
        bare.setTimerType(Qt::PreciseTimer);
        bare.setInterval(10);
        int ticks = 0;
        QObject::connect(&bare, &QTimer::timeout, [&] {
            if (++ticks == 15)
                bare.stop();
        });
        const qint64 start = clock.nsecsElapsed();
        bare.start();
        runUntil([&] { return !bare.isActive(); });
        bareMs.values.push_back((clock.nsecsElapsed() - start) / 1e6);
    }

    std::vector<qint64> tickAt;   // ns since clock start, one per Timer7 tick of the current turn
    QObject::connect(f.Timer7, &QTimer::timeout, &f, [&] { tickAt.push_back(clock.nsecsElapsed()); });

    Stats turnMs, tickGapMs, turnWallMs, idleCpuMs;
    int turnsWithOtherTickCount = 0;
    int timersRunningWhenIdle = 0;
    double idleWallMs = 0;
    const int rows[14] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};

    for (int game = 0; game < games; ++game) {
        for (int turn = 0; turn < 14; ++turn) {
            for (int k = 0; k < 3; ++k) {
                f.LanceDClick(f.LanceD);
                runUntil([&] {
                    for (int i = 1; i <= 5; ++i)
                        if (f.dieTimer(i)->isActive())
                            return false;
                    return true;
                });
            }
            runUntil([&] { return !f.Timer6->isActive(); });

            // The last placement ends the game: a new one follows, but after the last game.
            std::unique_ptr<BoxAnswerer> answerer;
            if (turn == 13)
                answerer = std::make_unique<BoxAnswerer>(
                    game + 1 < games ? QList{QMessageBox::Yes} : QList{QMessageBox::No, QMessageBox::No});

            const QPoint at = f.SG->CellRect(1, rows[turn]).center();
            tickAt.clear();
            const qint64 placedAt = clock.nsecsElapsed();
            f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
            if (!f.Timer7->isActive()) {
                std::fprintf(stderr, "placement refused in game %d turn %d\n", game + 1, turn + 1);
                return 1;
            }
            runUntil([&] { return !f.Timer7->isActive(); });
            const qint64 endedAt = clock.nsecsElapsed();
            answerer.reset();

            // Tick 15 is the scoring tick; with the pauses at 0 the turn's end is its end.
            if (tickAt.size() >= 15) {
                turnMs.values.push_back((tickAt[14] - placedAt) / 1e6);
                for (int k = 1; k < 14; ++k)
                    tickGapMs.values.push_back((tickAt[k] - tickAt[k - 1]) / 1e6);
            }
            // A tick delivered by the end-of-game questions' loop comes on top of the turn's 15.
            if (tickAt.size() != 15 && turn != 13)
                ++turnsWithOtherTickCount;
            turnWallMs.values.push_back((endedAt - placedAt) / 1e6);

            if (idleMs > 0) {
                for (QTimer *t : {f.Timer1, f.Timer2, f.Timer3, f.Timer4, f.Timer5, f.Timer6, f.Timer7})
                    timersRunningWhenIdle += t->isActive();
                // The end of the turn still has to be painted: that is the turn's work, not idling.
                QCoreApplication::processEvents();
                const double cpu0 = cpuMs();
                const qint64 wall0 = clock.nsecsElapsed();
                idleFor(idleMs);
                idleCpuMs.values.push_back(cpuMs() - cpu0);
                idleWallMs += (clock.nsecsElapsed() - wall0) / 1e6;
            }
        }
    }

    const double nominal = 150.0;
    std::printf("games %d, computer turns %zu, pauses %s (%d + %d ms)\n", games, turnWallMs.values.size(),
                defaultPauses ? "default" : "0", f.hooks().PauseFirstMs, f.hooks().PauseSecondMs);
    if (!defaultPauses)
        std::printf("15 ticks, placement to the end of the scoring tick: mean %.1f ms, min %.1f, max %.1f; "
                    "ratio to nominal 150 ms: mean %.3f, max %.3f\n",
                    turnMs.mean(), turnMs.min(), turnMs.max(), turnMs.mean() / nominal, turnMs.max() / nominal);
    if (!defaultPauses)
        std::printf("baseline, 15 ticks of a bare 10 ms timer in this run: mean %.1f ms; "
                    "computer turn / baseline: %.3f\n",
                    bareMs.mean(), bareMs.mean() > 0 ? turnMs.mean() / bareMs.mean() : 0.0);
    std::printf("tick to tick: mean %.2f ms, min %.2f, max %.2f (nominal 10)\n", tickGapMs.mean(), tickGapMs.min(),
                tickGapMs.max());
    std::printf("whole computer turn, placement to Timer7 off: mean %.1f ms, max %.1f\n", turnWallMs.mean(),
                turnWallMs.max());
    std::printf("turns without exactly 15 ticks: %d\n", turnsWithOtherTickCount);
    if (idleMs > 0) {
        const double idleCpu = std::accumulate(idleCpuMs.values.begin(), idleCpuMs.values.end(), 0.0);
        std::printf("idle between turns: CPU %.2f ms over %.0f ms of wall time (%.3f %%), max %.2f ms in one "
                    "%d ms wait; game timers running while idle: %d\n",
                    idleCpu, idleWallMs, idleWallMs > 0 ? 100.0 * idleCpu / idleWallMs : 0.0, idleCpuMs.max(),
                    idleMs, timersRunningWhenIdle);
    }
    return 0;
}
