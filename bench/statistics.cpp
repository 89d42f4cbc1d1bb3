// Opens the statistics window on a history of N games and times it, from the request to the
// window painted, against the same window on an empty history in the same run.
//
// Usage: bench_statistics [games=100000] [runs=7]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Unit1.h"
#include "widgets/controls.h"
#include "stats/StatisticsWindow.h"
#include "bench/benchsupport.h"

namespace {

QByteArray history(int games)
{
    QByteArray bytes = kHeaderOnly;
    bytes.reserve(8 * (games + 1));
    quint32 seed = 12345;
    for (int i = 0; i < games; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int moi = 100 + int(seed >> 16) % 250;
        const int cpu = 120 + int(seed >> 8) % 220;
        bytes += QByteArray::number(moi).rightJustified(3, '0') + QByteArray::number(cpu).rightJustified(3, '0') + "\r\n";
    }
    return bytes;
}

// Milliseconds from asking for the window to its first paint done, the median of `runs`.
double openMs(int games, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        TempWorkDir dir(history(games));
        TForm1 f;
        f.show();
        QCoreApplication::processEvents();
        QElapsedTimer clock;
        clock.start();
        f.showStatistics();
        f.statistics()->repaint();
        QCoreApplication::processEvents();
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (f.statistics()->figures().played() != games) {
            std::fprintf(stderr, "read %d games of %d\n", f.statistics()->figures().played(), games);
            std::exit(1);
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    openMs(0, 1);   // warm up: fonts, styles
    const double empty = openMs(0, runs);
    const double full = openMs(games, runs);
    std::printf("runs=%d (median)\n", runs);
    std::printf("open_ms_empty=%.1f\n", empty);
    std::printf("open_ms_%d=%.1f\n", games, full);
    std::printf("ratio_to_empty=%.2f\n", empty > 0 ? full / empty : 0.0);
    return 0;
}
