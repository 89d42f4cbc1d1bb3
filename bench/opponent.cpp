// The two computers' rules cores, played without a window or animation: the original computer's
// pre-drawn hands and choice lists over many games (its average, to set against an independent
// simulation of it), then the expert's table (its solve, its expected total from an empty sheet),
// its games (average and spread) and the time of each of its decisions.
//
// Usage: bench_opponent [classic games=100000] [expert games=20000]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "advisor/Advisor.h"
#include "game/Hooks.h"
#include "opponent/CpuRules.h"
#include "opponent/Expert.h"

namespace {

struct Spread
{
    std::vector<double> values;
    void add(double v) { values.push_back(v); }
    double mean() const
    {
        double s = 0;
        for (double v : values)
            s += v;
        return s / double(values.size());
    }
    double deviation() const
    {
        const double m = mean();
        double s = 0;
        for (double v : values)
            s += (v - m) * (v - m);
        return std::sqrt(s / double(values.size()));
    }
    // The value below which a share q (0..1) of them lie.
    double quantile(double q)
    {
        std::sort(values.begin(), values.end());
        return values[std::min(values.size() - 1, size_t(q * double(values.size())))];
    }
};

void print(const char *name, double value, int decimals)
{
    std::printf("%s=%.*f\n", name, decimals, value);
}

void printSpread(const char *prefix, Spread &totals)
{
    std::printf("%s_average=%.2f\n", prefix, totals.mean());
    std::printf("%s_sd=%.2f\n", prefix, totals.deviation());
    std::printf("%s_min=%.0f %s_p10=%.0f %s_median=%.0f %s_p90=%.0f %s_max=%.0f\n", prefix, totals.quantile(0), prefix,
                totals.quantile(0.1), prefix, totals.quantile(0.5), prefix, totals.quantile(0.9), prefix,
                totals.quantile(1));
}

// The original computer's game as Opponent plays it: its generator seeded once, a layout then a
// hand for each of the fourteen turns, each hand placed by the choice lists on the column so far.
int classicGame(game::Rng &rng)
{
    rng.Randomize();
    std::vector<int> hands;
    for (int turn = 0; turn < opponent::kTurns; ++turn) {
        rng.Random(opponent::kLayoutCount);
        hands.push_back(rng.Random(opponent::kHandCount));
    }
    opponent::TakenCategories taken;
    int upper = 0, total = 0;
    for (int hand : hands) {
        const std::optional<opponent::Move> move = opponent::chooseMove(opponent::kHands[size_t(hand)], taken);
        if (!move)
            continue;
        taken.set(game::number(move->category));
        total += move->value;
        if (game::isFace(move->category))
            upper += move->value;
    }
    return opponent::sheetTotals(upper, total).totaux;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int classicGames = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int expertGames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20000;

    quint32 seed = 1;
    game::Hooks hooks;
    hooks.SeedSource = [&seed] { return seed++; };
    game::Rng rng(hooks);
    Spread classic;
    for (int g = 0; g < classicGames; ++g)
        classic.add(classicGame(rng));
    std::printf("classic_games=%d\n", classicGames);
    printSpread("classic", classic);

    QElapsedTimer clock;
    clock.start();
    const std::optional<advisor::Strategy> table = advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Computer);
    print("expert_solve_seconds", clock.nsecsElapsed() / 1e9, 3);
    if (!table)
        return 1;
    print("expert_expected", table->optimum(), 4);

    // The expert's turn step by step, as the window plays it, each decision timed on its own.
    QRandomGenerator generator(20261214);
    const auto random = [&generator](int n) { return int(generator.bounded(n)); };
    Spread expert, decisionMs;
    for (int g = 0; g < expertGames; ++g) {
        opponent::TakenCategories taken;
        int upper = 0, total = 0;
        for (int turn = 0; turn < opponent::kTurns; ++turn) {
            const advisor::Position position = opponent::expertPosition(taken, upper, total);
            std::array<opponent::ExpertDie, 5> dice{};
            std::array<bool, 5> kept{};
            scoring::Hand hand{};
            for (int throwNo = 1; throwNo <= opponent::kExpertThrows; ++throwNo) {
                int spots[game::kSpotCount + 1] = {};
                for (size_t i = 0; i < 5; ++i)
                    if (kept[i])
                        spots[dice[i].spot] = 1;
                opponent::throwFreeDice(random, kept, dice, spots);
                for (size_t i = 0; i < 5; ++i)
                    hand[i] = dice[i].face;
                if (throwNo == opponent::kExpertThrows)
                    break;
                const qint64 start = clock.nsecsElapsed();
                kept = opponent::expertKeep(*table, position, hand, throwNo);
                decisionMs.add((clock.nsecsElapsed() - start) / 1e6);
                if (std::all_of(kept.begin(), kept.end(), [](bool k) { return k; }))
                    break;
            }
            const qint64 start = clock.nsecsElapsed();
            const std::optional<opponent::Move> move = opponent::expertMove(*table, position, hand);
            decisionMs.add((clock.nsecsElapsed() - start) / 1e6);
            if (!move)
                return 1;
            taken.set(game::number(move->category));
            total += move->value;
            if (game::isFace(move->category))
                upper += move->value;
        }
        expert.add(opponent::sheetTotals(upper, total).totaux);
    }
    std::printf("expert_games=%d\n", expertGames);
    printSpread("expert", expert);
    std::printf("expert_decisions=%zu\n", decisionMs.values.size());
    print("expert_move_ms_median", decisionMs.quantile(0.5), 4);
    print("expert_move_ms_p99", decisionMs.quantile(0.99), 4);
    print("expert_move_ms_max", decisionMs.quantile(1), 4);
    return 0;
}
