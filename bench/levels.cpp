// The computers' strength: for the original computer, the three levels and the expert, the exact
// expected total of its play (its fixed way of playing evaluated over the advisor's sheets), its
// average and spread over games played alone through its brain, the time of its decisions, and
// the results of every pair of them against each other.
//
// Usage: bench_levels [games=10000] [head-to-head games=10000] [threads=all]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "advisor/Advisor.h"
#include "advisor/Engine.h"
#include "advisor/Policy.h"
#include "match/Brains.h"
#include "match/Solo.h"
#include "opponent/Strength.h"

namespace {

using game::Brain;

struct Computer
{
    const char *key;
    Brain brain;
};
constexpr Computer kComputers[] = {
    {"ordinateur", Brain::Classic}, {"debutant", Brain::Beginner}, {"moyen", Brain::Average},
    {"fort", Brain::Strong},        {"expert", Brain::Expert},
};

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(q * double(values.size())))];
}

double mean(const std::vector<double> &values)
{
    double s = 0;
    for (double v : values)
        s += v;
    return s / double(values.size());
}

double deviation(const std::vector<double> &values)
{
    const double m = mean(values);
    double s = 0;
    for (double v : values)
        s += (v - m) * (v - m);
    return std::sqrt(s / double(values.size()));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10000;
    const int duels = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10000;
    const int threads = argc > 3 ? std::max(1, std::atoi(argv[3])) : advisor::detail::usableProcessors();

    // The two tables: the expert's of the computer's column, "Fort"'s of the player's.
    QElapsedTimer clock;
    clock.start();
    const std::optional<advisor::Strategy> cpuTable = advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Computer);
    const std::optional<advisor::Strategy> playerTable = advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Player);
    if (!cpuTable || !playerTable)
        return 1;
    std::printf("tables_solve_seconds=%.3f\n", clock.nsecsElapsed() / 1e9);
    auto tableFor = [&](Brain brain) -> const advisor::Strategy * {
        return brain == Brain::Expert ? &*cpuTable : &*playerTable;
    };

    // Exact: each one's play over the sheets of its column, its bonus as its column counts it.
    // The expert and the original computer earn theirs at 62; at 63 (a person's rules) too.
    const advisor::TablePolicy perfect;
    std::vector<double> exacts;
    for (const Computer &c : kComputers) {
        clock.restart();
        double exact = 0;
        switch (c.brain) {
        case Brain::Classic:
            exact = opponent::classicExpectedTotal(game::columnRulesOf(Brain::Classic));
            break;
        case Brain::Expert:
            exact = advisor::policyExpectedTotal(perfect, advisor::Rules::Computer, &*cpuTable);
            break;
        default:
            exact = opponent::levelExpectedTotal(c.brain == Brain::Beginner  ? opponent::Level::Beginner
                                                 : c.brain == Brain::Average ? opponent::Level::Average
                                                                             : opponent::Level::Strong,
                                                 &*playerTable);
            break;
        }
        std::printf("%s_exact=%.4f\n", c.key, exact);
        std::printf("%s_exact_seconds=%.3f\n", c.key, clock.nsecsElapsed() / 1e9);
        exacts.push_back(exact);
    }
    std::printf("ordinateur_exact_bonus63=%.4f\n", opponent::classicExpectedTotal(game::ColumnRules{}));
    std::printf("expert_exact_bonus63=%.4f\n", advisor::policyExpectedTotal(perfect, advisor::Rules::Player, &*cpuTable));

    // Played alone, one game after another on this thread, each decision timed; the expert's
    // decisions are the yardstick of the others'.
    double expertP99 = 0;
    std::vector<QByteArray> played(std::size(kComputers));
    for (size_t i = std::size(kComputers); i-- > 0;) {
        const Computer &c = kComputers[i];
        QByteArray &out = played[i];
        auto print = [&out](const char *format, auto... values) { out += QString::asprintf(format, values...).toUtf8(); };
        const advisor::Strategy *table = tableFor(c.brain);
        const std::unique_ptr<match::ComputerBrain> brain = match::makeBrain(c.brain, [table] { return table; });
        QRandomGenerator generator(20261214u + quint32(c.brain));
        const auto random = [&generator](int n) { return int(generator.bounded(n)); };
        std::vector<double> totals, decisionMs;
        totals.reserve(size_t(games));
        for (int g = 0; g < games; ++g)
            totals.push_back(match::playAlone(c.brain, *brain, random, {},
                                              [&](qint64 ns) { decisionMs.push_back(double(ns) / 1e6); }));
        if (*std::min_element(totals.begin(), totals.end()) < 0)
            return 1;
        print("%s_games=%d\n", c.key, games);
        print("%s_average=%.2f\n", c.key, mean(totals));
        print("%s_average_minus_exact=%.2f\n", c.key, mean(totals) - exacts[i]);
        print("%s_sd=%.2f\n", c.key, deviation(totals));
        print("%s_min=%.0f %s_p10=%.0f %s_median=%.0f %s_p90=%.0f %s_max=%.0f\n", c.key, quantile(totals, 0), c.key,
              quantile(totals, 0.1), c.key, quantile(totals, 0.5), c.key, quantile(totals, 0.9), c.key,
              quantile(totals, 1));
        print("%s_decisions=%zu\n", c.key, decisionMs.size());
        print("%s_p50_ms=%.4f\n", c.key, quantile(decisionMs, 0.5));
        const double p99 = quantile(decisionMs, 0.99);
        print("%s_p99_ms=%.4f\n", c.key, p99);
        if (c.brain == Brain::Expert)
            expertP99 = p99;
        else
            print("%s_p99_vs_expert=%.2f\n", c.key, p99 / expertP99);
        print("%s_max_ms=%.4f\n", c.key, quantile(decisionMs, 1));
    }
    for (const QByteArray &lines : played)
        std::fputs(lines.constData(), stdout);

    // Every pair, each game two fresh columns side by side, shared out among threads.
    const int count = int(std::size(kComputers));
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b) {
            std::atomic<int> next{0}, wins{0}, ties{0}, losses{0};
            auto work = [&] {
                const Computer &x = kComputers[a], &y = kComputers[b];
                const advisor::Strategy *tx = tableFor(x.brain), *ty = tableFor(y.brain);
                const auto bx = match::makeBrain(x.brain, [tx] { return tx; });
                const auto by = match::makeBrain(y.brain, [ty] { return ty; });
                // Each game its own seed: the same games whatever thread plays them.
                for (int g = next.fetch_add(1); g < duels; g = next.fetch_add(1)) {
                    QRandomGenerator generator(quint32(1000003 * (a * count + b) + g));
                    const auto random = [&generator](int n) { return int(generator.bounded(n)); };
                    const int first = match::playAlone(x.brain, *bx, random);
                    const int second = match::playAlone(y.brain, *by, random);
                    (first > second ? wins : first == second ? ties : losses)++;
                }
            };
            std::vector<std::thread> pool;
            for (int t = 0; t < threads; ++t)
                pool.emplace_back(work);
            for (std::thread &t : pool)
                t.join();
            std::printf("%s_vs_%s_wins=%d %s_vs_%s_ties=%d %s_vs_%s_losses=%d\n", kComputers[a].key, kComputers[b].key,
                        wins.load(), kComputers[a].key, kComputers[b].key, ties.load(), kComputers[a].key,
                        kComputers[b].key, losses.load());
        }
    return 0;
}
