// The review of finished games: the time to weigh a whole game's decisions once the table is
// loaded (median over games and runs), the size of a game's line in the file of games for each
// opponent, and the file of games read back at 10,000 games against an empty one in the same run.
//
// Usage: bench_review [runs=7] [games per opponent=3] [games in the file=10000]
//        bench_review --write-parties FILE GAMES [TABLE]
//   The second form writes a file of GAMES games for bench/review.sh: games played on the model
//   (three of each opponent) over and over, each line dated a minute after the one before, every
//   line checked to read back; with TABLE, the player's whole-game table saved there too, as the
//   advice's cache holds it.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "advisor/Advisor.h"
#include "history/GamesFile.h"
#include "match/Match.h"
#include "match/Record.h"
#include "review/Analysis.h"

namespace {

using game::Adversary;
using game::Category;
using game::Seat;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "bench_review: %s\n", what);
    std::exit(1);
}

// A player of the table's seat as a careless person plays: keeps the dice of its most frequent
// face, sometimes stops early, takes a cell that scores something.
void playTableTurn(match::Match &m, QRandomGenerator &choices)
{
    const game::Seat me = m.playing();
    m.throwDice(me);
    while (m.state().ThrowNo < 3) {
        if (choices.bounded(4) == 0) {
            m.validate();
            break;
        }
        const std::array<int, 5> dice = m.dice();
        std::array<int, 7> count{};
        for (int f : dice)
            ++count[size_t(f)];
        const int best = int(std::max_element(count.begin() + 1, count.end()) - count.begin());
        for (int i = 1; i <= 5; ++i)
            if (m.isKept(i) != (dice[size_t(i - 1)] == best))
                m.toggleKeep(me, i);
        m.throwDice(me);
    }
    if (!m.gather())
        fail("a hand that does not gather");
    std::optional<Category> choice;
    int most = -1;
    for (Category c : game::kCategories)
        if (!m.isTaken(m.playing(), c)) {
            const int p = int(choices.bounded(3));
            if (p > most) {
                most = p;
                choice = c;
            }
        }
    if (!choice || !m.place(me, *choice))
        fail("a placement refused");
}

// The computer whose turn it is plays it through the operations a click uses, as its brain decides.
void playComputerTurn(match::Match &m)
{
    const game::Seat seat = m.state().Turn;
    m.beginTurn(seat);
    while (m.throwDice(seat)) {
        for (int i = 1; i <= 5; ++i)
            if (!m.state().CpuDieArrived[i])
                m.land(seat, i);
        const std::optional<std::array<bool, 5>> keep = m.brainKeeps(seat);
        if (!keep)
            break;
        for (int i = 1; i <= 5; ++i)
            if (m.state().CpuKept[i] != (*keep)[size_t(i - 1)])
                m.toggleKeep(seat, i);
    }
    const std::optional<Category> choice = m.brainPlaces(seat);
    if (!choice || !m.place(seat, *choice))
        fail("a computer's placement refused");
}

match::GameRecord playWholeGame(Adversary opponent, quint32 seed, const std::shared_ptr<const advisor::Strategy> &expert)
{
    match::Match m;
    QRandomGenerator choices(seed);
    m.hooks().SeedSource = [s = seed * 7919u]() mutable { return s++; };
    m.setExpertTable(expert);
    m.newGame(opponent);
    m.newTurn();
    for (int turn = 0; turn < 2 * opponent::kTurns && !m.finished(); ++turn) {
        playTableTurn(m, choices);
        if (!m.endTurn(m.playing()) && m.roster().isComputer(m.state().Turn)) {
            playComputerTurn(m);
            m.endTurn(m.state().Turn);
        }
        m.newTurn();
    }
    if (!m.finished())
        fail("a game that does not end");
    return match::recordOf(m, QDateTime(QDate(2026, 12, 14), QTime(21, 30, 0)));
}

// How many games the reader gave back.
qsizetype countOf(const history::GamesRead &read)
{
    return !read.failure.isEmpty() ? -1 : qsizetype(read.games.size());
}

// Milliseconds to read the file of games at `path`, the median of `runs`.
double openMs(const QString &path, int runs, qsizetype expected)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const auto games = history::readGames(path);
        times.push_back(clock.nsecsElapsed() / 1e6);
        if (countOf(games) != expected)
            fail("the file of games read back short");
    }
    return median(times);
}

} // namespace

// The file of games for the review's opening: `count` lines, the played games' in turn, each
// dated a minute after the one before so that no two lines are alike.
static int writeParties(const QString &path, int count, const QList<match::GameRecord> &games)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail("could not write the file of games");
    const QDateTime first(QDate(2001, 1, 1), QTime(8, 0, 0), Qt::UTC);
    QByteArray block;
    for (int g = 0; g < count; ++g) {
        match::GameRecord record = games[g % games.size()];
        record.date = first.addSecs(60LL * g);
        const QByteArray line = match::toLine(record);
        if (g < games.size() && !match::fromLine(line))
            fail("a written line that does not read back");
        block += line + "\r\n";
        if (block.size() > (1 << 20) || g + 1 == count) {
            if (file.write(block) != block.size())
                fail("could not write the file of games");
            block.clear();
        }
    }
    if (!file.flush())
        fail("could not write the file of games");
    std::printf("parties_file=%s games=%d bytes=%lld\n", qPrintable(path), count, static_cast<long long>(file.size()));
    return 0;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--write-parties") == 0) {
        if (argc < 4)
            fail("usage: bench_review --write-parties FILE GAMES [TABLE]");
        const auto expert = std::make_shared<const advisor::Strategy>(
            *advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Computer));
        QList<match::GameRecord> games;
        for (Adversary opponent : {Adversary::Computer, Adversary::Expert, Adversary::Friend})
            for (int g = 0; g < 3; ++g)
                games << playWholeGame(opponent, quint32(1000 * int(opponent) + g + 1), expert);
        if (argc > 4) {
            const std::optional<advisor::Strategy> table = advisor::Strategy::solve();
            if (!table || !table->save(QString::fromLocal8Bit(argv[4])))
                fail("could not save the player's table");
        }
        return writeParties(QString::fromLocal8Bit(argv[2]), std::max(0, atoi(argv[3])), games);
    }
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const int perOpponent = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    const int fileGames = argc > 3 ? std::max(1, atoi(argv[3])) : 10000;

    const std::optional<advisor::Strategy> table = advisor::Strategy::solve();
    const auto expert = std::make_shared<const advisor::Strategy>(
        *advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Computer));
    if (!table)
        fail("no table");

    struct Played
    {
        const char *name;
        Adversary opponent;
    };
    const Played opponents[] = {{"computer", Adversary::Computer}, {"expert", Adversary::Expert}, {"friend", Adversary::Friend}};
    QList<match::GameRecord> games;
    std::vector<double> reviewMs;
    double slowest = 0;
    for (const Played &o : opponents) {
        std::vector<double> bytes;
        for (int g = 0; g < perOpponent; ++g) {
            const match::GameRecord record = playWholeGame(o.opponent, quint32(1000 * int(o.opponent) + g + 1), expert);
            bytes.push_back(double(match::toLine(record).size() + 2));   // the line and its CRLF
            games << record;
            for (int run = 0; run < runs; ++run) {
                QElapsedTimer clock;
                clock.start();
                const review::GameReview review = review::analyse(record, *table);
                const double ms = clock.nsecsElapsed() / 1e6;
                if (review.turns.size() != opponent::kTurns)
                    fail("a review without its fourteen turns");
                reviewMs.push_back(ms);
                slowest = std::max(slowest, ms);
            }
        }
        std::printf("journal_bytes_per_game_%s=%.0f\n", o.name, median(bytes));
    }
    std::vector<double> allBytes;
    for (const match::GameRecord &g : games)
        allBytes.push_back(double(match::toLine(g).size() + 2));
    std::printf("journal_bytes_per_game=%.0f\n", median(allBytes));
    std::printf("games_reviewed=%lld runs=%d\n", static_cast<long long>(games.size()), runs);
    std::printf("review_ms_median=%.2f\n", median(reviewMs));
    std::printf("review_ms_max=%.2f\n", slowest);

    // The file of games: the played games' lines over and over, as a long-time player's file.
    QTemporaryDir dir;
    if (!dir.isValid())
        fail("no temporary directory");
    const QString empty = dir.filePath(QStringLiteral("empty/Parties.txt"));
    const QString full = dir.filePath(QStringLiteral("full/Parties.txt"));
    QDir(dir.path()).mkpath(QStringLiteral("empty"));
    QDir(dir.path()).mkpath(QStringLiteral("full"));
    QByteArray bytes;
    for (int g = 0; g < fileGames; ++g)
        bytes += match::toLine(games[g % games.size()]) + "\r\n";
    QFile e(empty), f(full);
    if (!e.open(QIODevice::WriteOnly) || !f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        fail("could not write the file of games");
    e.close();
    f.close();
    const double emptyMs = openMs(empty, runs, 0);
    const double fullMs = openMs(full, runs, fileGames);
    std::printf("parties_games=%d parties_bytes=%lld\n", fileGames, static_cast<long long>(bytes.size()));
    std::printf("parties_open_ms=%.2f\n", fullMs);
    std::printf("parties_open_empty_ms=%.3f\n", emptyMs);
    std::printf("parties_open_ratio=%.1f\n", emptyMs > 0 ? fullMs / emptyMs : 0.0);
    return 0;
}
