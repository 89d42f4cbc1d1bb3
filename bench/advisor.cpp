// Times the exact strategy: the whole solve of our rules (wall time, median of the runs), the
// process's peak memory, the questions the advice asks during games played by the advice
// itself, and, as a separate mode so that its memory is not counted, the standard rules' solve.
//
// Usage: bench_advisor [yams [runs=3] [games=200] | standard]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "advisor/Advisor.h"
#include "advisor/Engine.h"

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace {

// Peak resident memory of this process in MB.
double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
#if defined(Q_OS_UNIX)
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
#else
    return 0;
#endif
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Nearest rank; v not empty.
double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    const size_t rank = size_t(std::ceil(p * double(v.size())));
    return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}

int yams(int runs, int games)
{
    std::vector<double> seconds;
    std::optional<advisor::Strategy> strategy;
    for (int run = 0; run < runs; ++run) {
        strategy.reset();
        QElapsedTimer clock;
        clock.start();
        strategy = advisor::Strategy::solve();
        seconds.push_back(clock.nsecsElapsed() / 1e9);
    }
    const double solveSeconds = median(seconds);
    const double peak = peakMb();

    // Games played by the advice: every question timed, from the dice thrown to the answer.
    QRandomGenerator random(20261214);
    std::vector<double> questionMs;
    double totals = 0;
    for (int game = 0; game < games; ++game) {
        advisor::Position position;
        for (int turn = 0; turn < advisor::kCategoryCount; ++turn) {
            scoring::Hand dice{};
            std::array<bool, 5> keep{};
            for (int throwsLeft = 2; throwsLeft >= 0; --throwsLeft) {
                for (int i = 0; i < 5; ++i)
                    if (!keep[size_t(i)])
                        dice[size_t(i)] = int(random.bounded(1, 7));
                if (throwsLeft == 0)
                    break;
                QElapsedTimer clock;
                clock.start();
                keep = advisor::bestKeep(*strategy, position, dice, throwsLeft).keep;
                questionMs.push_back(clock.nsecsElapsed() / 1e6);
            }
            QElapsedTimer clock;
            clock.start();
            const advisor::CellAdvice best = advisor::cellAdvice(*strategy, position, dice).front();
            questionMs.push_back(clock.nsecsElapsed() / 1e6);
            position.taken |= quint16(1u << (best.category - 1));
            position.scored += best.points;
            if (best.category <= 6)
                position.upper += best.points;
        }
        totals += position.scored + (position.upper >= scoring::kBonusFrom ? scoring::kBonus : 0);
    }

    std::printf("processors=%d threads=%d runs=%d (median)\n", advisor::detail::usableProcessors(),
                advisor::detail::solveThreads(), runs);
    std::printf("solve_seconds=%.3f\n", solveSeconds);
    std::printf("solve_seconds_all=");
    for (double s : seconds)
        std::printf("%.3f ", s);
    std::printf("\nstates=%lld\n", static_cast<long long>(strategy->states()));
    std::printf("states_per_second=%.0f\n", strategy->states() / solveSeconds);
    std::printf("peak_mb=%.1f\n", peak);
    std::printf("yams_rules_optimum=%.4f\n", strategy->optimum());
    std::printf("questions=%zu\n", questionMs.size());
    if (!questionMs.empty()) {   // no advised game, no question
        std::printf("query_ms=%.3f (max)\n", *std::max_element(questionMs.begin(), questionMs.end()));
        std::printf("query_ms_median=%.3f\n", median(questionMs));
        std::printf("query_ms_p99=%.3f\n", percentile(questionMs, 0.99));
    }
    std::printf("advised_games=%d mean_total=%.1f\n", games, games ? totals / games : 0.0);

    // Switching the advice on a second time reads the cache: its size and how long that takes.
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("conseil.bin"));
    if (strategy->save(cache)) {
        std::vector<double> loadMs;
        for (int i = 0; i < 9; ++i) {
            QElapsedTimer clock;
            clock.start();
            const std::optional<advisor::Strategy> loaded = advisor::Strategy::load(cache);
            loadMs.push_back(clock.nsecsElapsed() / 1e6);
            if (!loaded)
                return 1;
        }
        std::printf("cache_kb=%lld\n", static_cast<long long>(QFileInfo(cache).size() / 1024));
        std::printf("cache_load_ms=%.1f\n", median(loadMs));
    }
    return 0;
}

int standard()
{
    QElapsedTimer clock;
    clock.start();
    const double optimum = advisor::solveStandardRulesOptimum();
    std::printf("standard_solve_seconds=%.3f\n", clock.nsecsElapsed() / 1e9);
    std::printf("standard_rules_optimum=%.4f\n", optimum);
    std::printf("standard_peak_mb=%.1f\n", peakMb());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "standard") == 0)
        return standard();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const int games = argc > 3 ? std::max(0, atoi(argv[3])) : 200;
    return yams(runs, games);
}
