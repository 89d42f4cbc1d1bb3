// A table of six played headless on the game model: five computers (the original one twice, the
// expert three times) and one scripted person, whole games through the operations a click and a
// computer's brain use. Every decision a computer makes (what it keeps, where it places) is timed
// alone; the same decisions at a table of two (the player against the expert), in the same run,
// are the baseline. Each game's line in the file of games gives its size. Then each game read back
// from its line is reviewed once the player's table is loaded (review::analyse): the six-seat
// games, and as many tables of six people, every decision of theirs judged, against the review of
// the games of two in the same run.
//
// Usage: bench_table [games=20]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "advisor/Advisor.h"
#include "match/Match.h"
#include "match/Record.h"
#include "opponent/CpuRules.h"
#include "review/Analysis.h"

namespace {

using game::Brain;
using game::Category;
using game::Seat;

struct Timings
{
    std::vector<double> ms;
    double quantile(double q)
    {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[std::min(ms.size() - 1, size_t(q * double(ms.size())))];
    }
};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "bench_table: %s\n", what);
    std::exit(1);
}

// The scripted person: keeps the dice of its most frequent face, throws three times, and places in
// the open cell that scores most now.
void personTurn(match::Match &m)
{
    const Seat seat = m.playing();
    if (!m.throwDice(seat))
        fail("the person could not throw");
    for (int i = 1; i <= 5; ++i)
        m.land(seat, i);
    while (m.state().ThrowNo < 3) {
        const std::array<int, 5> dice = m.dice();
        std::array<int, 7> count{};
        for (int f : dice)
            ++count[size_t(f)];
        const int best = int(std::max_element(count.begin() + 1, count.end()) - count.begin());
        for (int i = 1; i <= 5; ++i)
            if (m.isKept(i) != (dice[size_t(i - 1)] == best))
                m.toggleKeep(seat, i);
        m.throwDice(seat);
        for (int i = 1; i <= 5; ++i)
            if (m.face(i) == 0)
                m.land(seat, i);
    }
    if (!m.gather())
        fail("the person's hand was not gathered");
    std::optional<Category> choice;
    int most = -1;
    for (Category c : game::kCategories)
        if (!m.isTaken(seat, c) && m.handPoints(c) > most) {
            most = m.handPoints(c);
            choice = c;
        }
    if (!choice || !m.place(seat, *choice))
        fail("the person could not place");
}

// The computer whose turn it is, every decision of its brain timed.
void computerTurn(match::Match &m, Timings &decisions)
{
    const Seat seat = m.state().Turn;
    m.beginTurn(seat);
    QElapsedTimer clock;
    for (;;) {
        if (!m.throwDice(seat))
            fail("a computer could not throw");
        for (int i = 1; i <= 5; ++i)
            if (!m.state().CpuDieArrived[i])
                m.land(seat, i);
        clock.start();
        const std::optional<std::array<bool, 5>> keep = m.brainKeeps(seat);
        decisions.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!keep)
            break;
        for (int i = 1; i <= 5; ++i)
            if (m.state().CpuKept[i] != (*keep)[size_t(i - 1)])
                m.toggleKeep(seat, i);
    }
    clock.start();
    const std::optional<Category> choice = m.brainPlaces(seat);
    decisions.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    if (!choice || !m.place(seat, *choice))
        fail("a computer could not place");
}

// Plays a whole game at that table; returns it as the file of games reads it back.
match::GameRecord playGame(const game::Roster &table, const std::shared_ptr<const advisor::Strategy> &expert, quint32 seed,
                           Timings &decisions)
{
    match::Match m;
    m.hooks().SeedSource = [seed]() mutable { return seed += 7919u; };
    m.setExpertTable(expert);
    m.newTable(table);
    m.newTurn();
    while (!m.finished()) {
        personTurn(m);
        bool ended = m.endTurn(m.playing());
        while (!ended && m.roster().isComputer(m.state().Turn)) {
            computerTurn(m, decisions);
            ended = m.endTurn(m.state().Turn);
        }
        m.newTurn();
    }
    const match::GameRecord record = match::recordOf(m, QDateTime::currentDateTime());
    const std::optional<match::GameRecord> read = match::fromLine(match::toLine(record));
    if (!read)
        fail("a game's line does not read back");
    return *read;
}

// Each game reviewed once, every review timed alone.
void timeReviews(const std::vector<match::GameRecord> &games, const advisor::Strategy &table, Timings &into)
{
    QElapsedTimer clock;
    for (const match::GameRecord &game : games) {
        clock.start();
        const review::GameReview reviewed = review::analyse(game, table);
        into.ms.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (reviewed.turns.size() != game::kCategoryCount)
            fail("a review without its fourteen turns");
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 20;
    if (games < 1)
        fail("the number of games must be positive");
    QElapsedTimer solve;
    solve.start();
    const auto expert = std::make_shared<const advisor::Strategy>(*advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Computer));
    std::printf("expert_solve_seconds=%.2f\n", double(solve.elapsed()) / 1000);

    const game::Roster six = game::Roster::table({Brain::Person, Brain::Classic, Brain::Expert, Brain::Classic,
                                                  Brain::Expert, Brain::Expert});
    const game::Roster two = game::Roster::table({Brain::Person, Brain::Expert});
    const game::Roster people = game::Roster::table(QList<Brain>(game::kMaxSeats, Brain::Person));
    Timings atSix, atTwo, atPeople;
    std::vector<match::GameRecord> sixGames, twoGames, peopleGames;
    // Alternated, so that the load of a shared machine falls on both alike.
    for (int g = 0; g < games; ++g) {
        sixGames.push_back(playGame(six, expert, quint32(1000 + g), atSix));
        twoGames.push_back(playGame(two, expert, quint32(1000 + g), atTwo));
        peopleGames.push_back(playGame(people, expert, quint32(1000 + g), atPeople));
    }
    qsizetype total = 0;
    for (const match::GameRecord &g : sixGames)
        total += match::toLine(g).size() + 2;   // with its CR LF
    std::printf("games=%d\n", games);
    std::printf("six_decisions=%zu\n", atSix.ms.size());
    std::printf("six_decision_ms_p50=%.4f\n", atSix.quantile(0.5));
    std::printf("six_decision_ms_p99=%.4f\n", atSix.quantile(0.99));
    std::printf("six_decision_ms_max=%.4f\n", atSix.quantile(1.0));
    std::printf("two_decisions=%zu\n", atTwo.ms.size());
    std::printf("two_decision_ms_p50=%.4f\n", atTwo.quantile(0.5));
    std::printf("two_decision_ms_p99=%.4f\n", atTwo.quantile(0.99));
    std::printf("decision_p99_ratio=%.2f\n", atSix.quantile(0.99) / std::max(1e-9, atTwo.quantile(0.99)));
    std::printf("parties_bytes_per_six_seat_game=%.0f\n", double(total) / double(sixGames.size()));
    std::printf("target: decision p99 <= 5 ms %s\n", atSix.quantile(0.99) <= 5 ? "met" : "not met");

    // The review, once the player's table is loaded: it is solved here, as the advice's cache
    // would hand it over.
    solve.start();
    const advisor::Strategy players = *advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Player);
    std::printf("player_solve_seconds=%.2f\n", double(solve.elapsed()) / 1000);
    constexpr int kRuns = 5;
    Timings reviewTwo, reviewSix, reviewPeople;
    // Alternated again, a run of each in turn.
    for (int run = 0; run < kRuns; ++run) {
        timeReviews(twoGames, players, reviewTwo);
        timeReviews(sixGames, players, reviewSix);
        timeReviews(peopleGames, players, reviewPeople);
    }
    std::printf("reviews=%zu\n", reviewSix.ms.size());
    std::printf("review_two_ms_p50=%.3f\n", reviewTwo.quantile(0.5));
    std::printf("review_two_ms_max=%.3f\n", reviewTwo.quantile(1.0));
    std::printf("review_six_ms_p50=%.3f\n", reviewSix.quantile(0.5));
    std::printf("review_six_ms_max=%.3f\n", reviewSix.quantile(1.0));
    std::printf("review_six_people_ms_p50=%.3f\n", reviewPeople.quantile(0.5));
    std::printf("review_six_people_ms_max=%.3f\n", reviewPeople.quantile(1.0));
    std::printf("review_six_ratio=%.2f\n", reviewSix.quantile(0.5) / std::max(1e-9, reviewTwo.quantile(0.5)));
    std::printf("review_six_people_ratio=%.2f\n", reviewPeople.quantile(0.5) / std::max(1e-9, reviewTwo.quantile(0.5)));
    const double slowest = std::max(reviewSix.quantile(1.0), reviewPeople.quantile(1.0));
    std::printf("target: a six-seat game's review <= 20 ms %s\n", slowest <= 20 ? "met" : "not met");
    return 0;
}
