// Opens the statistics window with a history of the tables (Tables.txt) of N games and times it,
// from the request to the window painted, against the same window without Tables.txt in the same
// run, the three interleaved; and how long a long history takes to be read in the background
// until its figures are shown.
//
// Usage: bench_tablestats [games=100000] [runs=7]
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Unit1.h"
#include "bench/benchsupport.h"
#include "stats/StatisticsWindow.h"
#include "stats/TablesSection.h"

namespace {

// The games of two the window shows above: the same for every case.
QByteArray scores()
{
    QByteArray bytes = kHeaderOnly;
    for (int i = 0; i < 1000; ++i)
        bytes += QByteArray::number(100 + i % 250).rightJustified(3, '0') + "150\r\n";
    return bytes;
}

// Games at tables of four to six, among ten names, as Tables.txt holds them.
QByteArray tables(int games)
{
    static const char *const names[] = {"Léa", "Paul", "Jo", "Marguerite", "Ana", "Bob"};
    static const char *const computers[][2] = {{"expert", "expert"}, {"classic", "ordinateur"}, {"strong", "fort"},
                                               {"beginner", "debutant"}};
    QByteArray bytes;
    bytes.reserve(qsizetype(games) * 100);
    quint32 seed = 12345;
    auto next = [&seed](int n) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % quint32(n));
    };
    for (int i = 0; i < games; ++i) {
        bytes += "2027-01-01T10:15:00\tperson\tMOI\t" + QByteArray::number(120 + next(200));
        const int seats = 4 + next(3);
        for (int s = 1; s < seats; ++s) {
            if (s % 2) {
                const auto &c = computers[next(4)];
                bytes += QByteArray("\t") + c[0] + "\t" + c[1];
            } else {
                bytes += QByteArray("\tperson\t") + names[(s / 2 - 1 + i) % 6];
            }
            bytes += "\t" + QByteArray::number(120 + next(200));
        }
        bytes += "\r\n";
    }
    return bytes;
}

struct Times
{
    std::vector<double> open, filled;
};

// Once: the window asked for and painted; then, with a history read in the background, its
// figures shown.
void openOnce(const QByteArray *tablesFile, int games, Times &times)
{
    TempWorkDir dir(scores());
    if (tablesFile) {
        QFile f(QDir::current().filePath(QStringLiteral("Tables.txt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(*tablesFile) != tablesFile->size())
            std::exit(1);
    }
    TForm1 f;
    f.show();
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    clock.start();
    f.showStatistics();
    f.statistics()->repaint();
    QCoreApplication::processEvents();
    times.open.push_back(clock.nsecsElapsed() / 1e6);
    stats::TablesSection *section = f.statistics()->tablesSection();
    while (section->reading())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    times.filled.push_back(clock.nsecsElapsed() / 1e6);
    if (section->figures().games != games) {
        std::fprintf(stderr, "read %d games of %d\n", section->figures().games, games);
        std::exit(1);
    }
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    const int few = std::min(games, 100);
    const QByteArray small = tables(few), large = tables(games);
    Times none, shortFile, longFile;
    openOnce(nullptr, 0, none);   // warm up: fonts, styles
    none = {};
    for (int run = 0; run < runs; ++run) {
        openOnce(nullptr, 0, none);
        openOnce(&small, few, shortFile);
        openOnce(&large, games, longFile);
    }
    std::printf("runs=%d (median, interleaved)\n", runs);
    std::printf("tables_bytes_%d=%lld\n", games, static_cast<long long>(large.size()));
    std::printf("open_ms_no_tables=%.1f\n", median(none.open));
    std::printf("open_ms_tables_%d=%.1f\n", few, median(shortFile.open));
    std::printf("open_ms_tables_%d=%.1f\n", games, median(longFile.open));
    std::printf("ratio_%d_to_none=%.2f\n", few, median(shortFile.open) / median(none.open));
    std::printf("ratio_%d_to_none=%.2f\n", games, median(longFile.open) / median(none.open));
    std::printf("figures_shown_ms_tables_%d=%.1f\n", games, median(longFile.filled));
    return 0;
}
