// The exact strategy: against the published optimum of the standard rules, against plain
// exhaustive play on small sheets, on plays whose best choice is plain, and its cache file.
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>
#include <csignal>
#include <cstring>
#include <algorithm>
#include <map>
#include <sys/resource.h>
#ifdef Q_OS_LINUX
#include <sched.h>
#endif
#include <tuple>

#include "advisor/Advisor.h"
#include "advisor/Engine.h"
#include "game/Category.h"
#include "scoring/Hand.h"
#include "tests/fifo.h"

using namespace advisor;

namespace {

using Dice = std::array<int, 5>;

// Sheet categories 1..14 (or standard boxes 0..12 + 1) left open, all others taken.
quint16 takenAllBut(std::initializer_list<int> open, int categories = kCategoryCount)
{
    quint16 taken = quint16((1u << categories) - 1);
    for (int c : open)
        taken &= quint16(~(1u << (c - 1)));
    return taken;
}

// Every way n fresh dice can land, sorted, with its probability.
const std::vector<std::pair<std::vector<int>, double>> &landings(int n)
{
    static const auto all = [] {
        std::array<std::vector<std::pair<std::vector<int>, double>>, 6> out;
        for (int dice = 0; dice <= 5; ++dice) {
            int sequences = 1;
            for (int i = 0; i < dice; ++i)
                sequences *= 6;
            std::map<std::vector<int>, double> merged;
            for (int s = 0; s < sequences; ++s) {
                std::vector<int> faces;
                for (int i = 0, x = s; i < dice; ++i, x /= 6)
                    faces.push_back(x % 6 + 1);
                std::sort(faces.begin(), faces.end());
                merged[faces] += 1.0 / sequences;
            }
            out[size_t(dice)].assign(merged.begin(), merged.end());
        }
        return out;
    }();
    return all[size_t(n)];
}

int handCode(Dice d)
{
    std::sort(d.begin(), d.end());
    int code = 0;
    for (int f : d)
        code = code * 6 + f - 1;
    return code;
}

// Plays every turn out the long way: every landing with its probability, every keep of the
// five dice, every placement; each sheet's value is remembered once worked out.
class Exhaustive
{
public:
    enum Rules { Yams, Standard };
    explicit Exhaustive(Rules rules) : m_rules(rules) {}

    // Expected points still to come, the bonus included unless already earned.
    double future(int taken, int upper, bool holds50)
    {
        return sheetValue(taken, upper, holds50) - (upper >= 63 ? bonus() : 0);
    }

private:
    int categories() const { return m_rules == Yams ? 14 : 13; }
    int bonus() const { return m_rules == Yams ? scoring::kBonus : 35; }

    double sheetValue(int taken, int upper, bool holds50)
    {
        if (taken == (1 << categories()) - 1)
            return upper >= 63 ? bonus() : 0;
        const auto key = std::make_tuple(taken, upper, holds50);
        if (auto it = m_sheets.find(key); it != m_sheets.end())
            return it->second;
        std::vector<double> placed(7776), oneLeft(7776), twoLeft(7776);
        for (const auto &[faces, p] : landings(5)) {
            const Dice d{faces[0], faces[1], faces[2], faces[3], faces[4]};
            placed[size_t(handCode(d))] = bestPlacement(taken, upper, holds50, d);
        }
        for (const auto &[faces, p] : landings(5))
            oneLeft[size_t(handCode({faces[0], faces[1], faces[2], faces[3], faces[4]}))] =
                bestKeep({faces[0], faces[1], faces[2], faces[3], faces[4]}, placed);
        for (const auto &[faces, p] : landings(5))
            twoLeft[size_t(handCode({faces[0], faces[1], faces[2], faces[3], faces[4]}))] =
                bestKeep({faces[0], faces[1], faces[2], faces[3], faces[4]}, oneLeft);
        double value = 0;
        for (const auto &[faces, p] : landings(5))
            value += p * twoLeft[size_t(handCode({faces[0], faces[1], faces[2], faces[3], faces[4]}))];
        return m_sheets[key] = value;
    }

    static double bestKeep(const Dice &d, const std::vector<double> &next)
    {
        double best = -1e9;
        for (int kept = 0; kept < 32; ++kept) {
            Dice hand{};
            size_t n = 0;
            for (size_t i = 0; i < 5; ++i)
                if (kept >> i & 1)
                    hand[n++] = d[i];
            double value = 0;
            for (const auto &[faces, p] : landings(5 - int(n))) {
                std::copy(faces.begin(), faces.end(), hand.begin() + qsizetype(n));
                value += p * next[size_t(handCode(hand))];
            }
            best = std::max(best, value);
        }
        return best;
    }

    double bestPlacement(int taken, int upper, bool holds50, const Dice &d)
    {
        double best = -1e9;
        for (int c = 0; c < categories(); ++c) {
            if (taken >> c & 1)
                continue;
            bool nextHolds50 = holds50;
            int extra = 0;
            const int points = m_rules == Yams ? scoring::points(game::categoryNumbered(c + 1), scoring::evaluateHand(d))
                                               : standardPoints(taken, holds50, d, c, nextHolds50, extra);
            const int nextUpper = upper + (c < 6 ? points : 0);
            best = std::max(best, extra + points + sheetValue(taken | 1 << c, nextUpper, nextHolds50));
        }
        return best;
    }

    // Aces..Sixes, 3K, 4K, full house, small and large straight, Yahtzee, chance.
    static int standardPoints(int taken, bool holds50, const Dice &d, int c, bool &nextHolds50, int &extra)
    {
        int count[7] = {}, sum = 0, most = 0;
        for (int f : d) {
            ++count[f];
            sum += f;
            most = std::max(most, count[f]);
        }
        auto run = [&](int from, int to) {
            for (int f = from; f <= to; ++f)
                if (!count[f])
                    return false;
            return true;
        };
        const bool yahtzee = most == 5, yahtzeeTaken = taken >> Yahtzee & 1;
        const bool joker = yahtzee && yahtzeeTaken && (taken >> (d[0] - 1) & 1);
        extra = yahtzee && holds50 ? 100 : 0;
        const bool fullHouse = std::count(count + 1, count + 7, 3) == 1 && std::count(count + 1, count + 7, 2) == 1;
        switch (c) {
        case ThreeOfAKind: return most >= 3 ? sum : 0;
        case FourOfAKind: return most >= 4 ? sum : 0;
        case FullHouse: return fullHouse || joker ? 25 : 0;
        case SmallStraight: return run(1, 4) || run(2, 5) || run(3, 6) || joker ? 30 : 0;
        case LargeStraight: return run(1, 5) || run(2, 6) || joker ? 40 : 0;
        case Yahtzee: nextHolds50 = yahtzee; return yahtzee ? 50 : 0;
        case Chance: return sum;
        default: return (c + 1) * count[c + 1];
        }
    }

    Rules m_rules;
    std::map<std::tuple<int, int, bool>, double> m_sheets;
};

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A header field changed, the checksum made right again, so that only that field is wrong.
QByteArray withField(QByteArray bytes, int offset, quint32 value)
{
    qToLittleEndian(value, bytes.data() + offset);
    qToLittleEndian(detail::crc32(bytes.constData(), size_t(bytes.size() - 4)), bytes.data() + bytes.size() - 4);
    return bytes;
}

// Files in this process cannot grow past `bytes` for its lifetime: a disk that takes no more. A write
// beyond fails with EFBIG instead of the signal that would end the test.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, m_old.rlim_max};
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

// Everything in dir, links and FIFOs included.
QStringList entries(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestAdvisor : public QObject
{
    Q_OBJECT
private slots:
    void standardRulesReachThePublishedOptimum();
    void smallSheetsMatchExhaustivePlay_data();
    void smallSheetsMatchExhaustivePlay();

    void plainKeeps_data();
    void plainKeeps();
    void theAdvisedKeepFallsOnTheDiceAlreadyKept_data();
    void theAdvisedKeepFallsOnTheDiceAlreadyKept();
    void cellsForTheFinalDice_data();
    void cellsForTheFinalDice();

    void wholeGameSolveReportsProgressAndCancels();
    void cacheRoundTrip_data();
    void cacheRoundTrip();
    void damagedCacheIsRefused_data();
    void damagedCacheIsRefused();
    void aCacheThatIsNoFileIsNeitherReadNorReplaced_data();
    void aCacheThatIsNoFileIsNeitherReadNorReplaced();
    void aCacheThatCannotBeWrittenWholeIsNotKept_data();
    void aCacheThatCannotBeWrittenWholeIsNotKept();
    void onlyOurOwnLeftoversAreRemoved_data();
    void onlyOurOwnLeftoversAreRemoved();

    void theSolveUsesTheProcessorsItMayRunOn();
};

void TestAdvisor::standardRulesReachThePublishedOptimum()
{
#ifdef YAMS_OPTIMISED_BUILD
    QCOMPARE(QString::number(solveStandardRulesOptimum(), 'f', 4), QStringLiteral("254.5896"));
#else
    QSKIP("A whole standard game takes minutes unoptimised; the small sheets check the same machinery.");
#endif
}

void TestAdvisor::smallSheetsMatchExhaustivePlay_data()
{
    QTest::addColumn<int>("rules");
    QTest::addColumn<quint16>("taken");
    QTest::addColumn<int>("upper");
    QTest::addColumn<bool>("holds50");

    const int yams = Exhaustive::Yams, standard = Exhaustive::Standard;
    QTest::newRow("yam, full, carre") << yams << takenAllBut({14, 12, 13}) << 0 << false;
    QTest::newRow("sixes, plus, yam, bonus within reach") << yams << takenAllBut({6, 7, 14}) << 45 << false;
    QTest::newRow("ones, moins, -suite at 60") << yams << takenAllBut({1, 8, 9}) << 60 << false;
    QTest::newRow("brelan, +suite, bonus earned") << yams << takenAllBut({11, 10}) << 70 << false;
    // The joker: a further Yahtzee whose upper box is filled scores full value in the straights.
    QTest::newRow("standard: full house, straights, Yahtzee holds 50")
        << standard << takenAllBut({FullHouse + 1, SmallStraight + 1, LargeStraight + 1}, 13) << 30 << true;
    QTest::newRow("standard: Yahtzee, full house, sixes")
        << standard << takenAllBut({Yahtzee + 1, FullHouse + 1, 6}, 13) << 50 << false;
    QTest::newRow("standard: three of a kind, chance, fives, Yahtzee holds 0")
        << standard << takenAllBut({ThreeOfAKind + 1, Chance + 1, 5}, 13) << 55 << false;
}

void TestAdvisor::smallSheetsMatchExhaustivePlay()
{
    QFETCH(int, rules);
    QFETCH(quint16, taken);
    QFETCH(int, upper);
    QFETCH(bool, holds50);

    const double exhaustive = Exhaustive(Exhaustive::Rules(rules)).future(taken, upper, holds50);
    const double solved = rules == Exhaustive::Yams
                              ? Strategy::solveFrom({taken, upper, 0}).expectedFuture(taken, upper)
                              : solveStandardFrom(taken, upper, holds50);
    // The tables hold floats.
    QVERIFY2(qAbs(solved - exhaustive) < 1e-4, qPrintable(QStringLiteral("solved %1, exhaustive %2")
                                                               .arg(solved, 0, 'f', 6)
                                                               .arg(exhaustive, 0, 'f', 6)));
}

void TestAdvisor::plainKeeps_data()
{
    QTest::addColumn<quint16>("taken");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<int>("throwsLeft");
    QTest::addColumn<QString>("keep");      // per die, in the order thrown
    QTest::addColumn<double>("gain");       // expected points the turn still brings

    // A die kept back for a sixth face comes up within two throws with chance 11/36.
    const double twoThrows = 11.0 / 36;
    QTest::newRow("yam only: the four sixes") << takenAllBut({14}) << 0 << "66661" << 2 << "11110" << 50 * twoThrows;
    QTest::newRow("yam only: the four sixes, in any order") << takenAllBut({14}) << 0 << "16666" << 2 << "01111"
                                                            << 50 * twoThrows;
    QTest::newRow("-suite only: 1-2-3-4") << takenAllBut({9}) << 0 << "12346" << 2 << "11110" << 25 * twoThrows;
    QTest::newRow("-suite only, last throw: 1-2-3-4") << takenAllBut({9}) << 0 << "61234" << 1 << "01111"
                                                      << 25.0 / 6;
    QTest::newRow("sixes only: the two sixes") << takenAllBut({6}) << 0 << "66123" << 2 << "11000"
                                               << 6 * (2 + 3 * twoThrows);
    QTest::newRow("full only, last turn: all of 3-3-3-5-5") << takenAllBut({12}) << 0 << "33355" << 2 << "11111"
                                                            << 30.0;
}

void TestAdvisor::plainKeeps()
{
    QFETCH(quint16, taken);
    QFETCH(int, upper);
    QFETCH(QString, dice);
    QFETCH(int, throwsLeft);
    QFETCH(QString, keep);
    QFETCH(double, gain);

    const Position position{taken, upper, 120};
    const Strategy strategy = Strategy::solveFrom(position);
    const scoring::Hand hand = scoring::handFromText(dice);
    const KeepAdvice advice = bestKeep(strategy, position, hand, throwsLeft);
    QString kept;
    for (bool k : advice.keep)
        kept += k ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(kept, keep);
    QVERIFY2(qAbs(advice.expectedTotal - (120 + gain)) < 1e-4, qPrintable(QString::number(advice.expectedTotal, 'f', 6)));
    QCOMPARE(keepExpectedTotal(strategy, position, hand, advice.keep, throwsLeft), advice.expectedTotal);
    // Anything else is worth no more.
    for (unsigned other = 0; other < 32; ++other) {
        std::array<bool, 5> k{};
        for (int i = 0; i < 5; ++i)
            k[size_t(i)] = other >> i & 1;
        QVERIFY(keepExpectedTotal(strategy, position, hand, k, throwsLeft) <= advice.expectedTotal);
    }
}

void TestAdvisor::theAdvisedKeepFallsOnTheDiceAlreadyKept_data()
{
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("keep");      // the best keep as found, per die
    QTest::addColumn<QString>("kept");      // by the player
    QTest::addColumn<QString>("marked");    // the keep told on the dice
    QTest::newRow("nothing kept: as found") << "11234" << "10111" << "00000" << "10111";
    QTest::newRow("the other 1 kept: it takes the advice") << "11234" << "10111" << "01000" << "01111";
    QTest::newRow("both 1s kept: the first stays") << "11234" << "10111" << "11000" << "10111";
    QTest::newRow("two of three sixes wanted, the last two kept") << "66612" << "11000" << "01100" << "01100";
    QTest::newRow("kept dice of a face not wanted stay unmarked") << "66612" << "11000" << "00011" << "11000";
    QTest::newRow("faces apart: nothing moves") << "12345" << "01110" << "10001" << "01110";
}

void TestAdvisor::theAdvisedKeepFallsOnTheDiceAlreadyKept()
{
    QFETCH(QString, dice);
    QFETCH(QString, keep);
    QFETCH(QString, kept);
    QFETCH(QString, marked);
    auto bits = [](const QString &s) {
        std::array<bool, 5> b{};
        for (int i = 0; i < 5; ++i)
            b[size_t(i)] = s[i] == QLatin1Char('1');
        return b;
    };
    const std::array<bool, 5> out = onKeptDice(scoring::handFromText(dice), bits(keep), bits(kept));
    QString got;
    for (bool k : out)
        got += k ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(got, marked);
}

void TestAdvisor::cellsForTheFinalDice_data()
{
    QTest::addColumn<quint16>("taken");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<int>("bestCategory");
    QTest::addColumn<double>("bestGain");   // expected points from now on, bonus included

    QTest::newRow("last turn: the sixes cross 63") << takenAllBut({6}) << 50 << "66612" << 6 << 18.0 + scoring::kBonus;
    QTest::newRow("last turn: yam, bonus already earned") << takenAllBut({14}) << 70 << "22222" << 14 << 50.0;
    // Full now, then a whole turn at the threes alone: 5 dice x 3 points x (1 - (5/6)^3).
    QTest::newRow("full now, threes next") << takenAllBut({3, 12}) << 0 << "35353" << 12 << 30 + 15 * 91.0 / 216;
}

void TestAdvisor::cellsForTheFinalDice()
{
    QFETCH(quint16, taken);
    QFETCH(int, upper);
    QFETCH(QString, dice);
    QFETCH(int, bestCategory);
    QFETCH(double, bestGain);

    const Position position{taken, upper, 150};
    const Strategy strategy = Strategy::solveFrom(position);
    const scoring::Hand hand = scoring::handFromText(dice);
    const std::vector<CellAdvice> cells = cellAdvice(strategy, position, hand);

    QCOMPARE(int(cells.size()), kCategoryCount - std::popcount(taken));
    QCOMPARE(cells.front().category, bestCategory);
    const double bonusNow = upper >= scoring::kBonusFrom ? scoring::kBonus : 0;
    QVERIFY2(qAbs(cells.front().expectedTotal - (150 + bonusNow + bestGain)) < 1e-4,
             qPrintable(QString::number(cells.front().expectedTotal, 'f', 6)));
    for (size_t i = 0; i < cells.size(); ++i) {
        QVERIFY(!(taken >> (cells[i].category - 1) & 1));
        QCOMPARE(cells[i].points, scoring::points(game::categoryNumbered(cells[i].category),
                                                         scoring::evaluateHand(hand)));
        if (i > 0)
            QVERIFY(cells[i].expectedTotal <= cells[i - 1].expectedTotal);
    }
    // Stopping with one throw left is placing the best cell now.
    QVERIFY(qAbs(keepExpectedTotal(strategy, position, hand, {true, true, true, true, true}, 1)
                 - cells.front().expectedTotal) < 1e-4);
}

void TestAdvisor::wholeGameSolveReportsProgressAndCancels()
{
    const std::atomic<bool> cancelled{true};
    QVERIFY(!Strategy::solve({}, &cancelled));
#ifdef YAMS_OPTIMISED_BUILD
    std::vector<int> reported;
    const std::optional<Strategy> strategy = Strategy::solve([&](int percent) { reported.push_back(percent); });
    QVERIFY(strategy && strategy->coversWholeGame());
    QVERIFY(!reported.empty());
    QVERIFY(std::is_sorted(reported.begin(), reported.end()));
    QCOMPARE(reported.back(), 100);
    QVERIFY(strategy->optimum() > 200 && strategy->optimum() < 300);
#else
    QSKIP("A whole game takes over a minute in a Debug build with sanitizers.");
#endif
}

void TestAdvisor::cacheRoundTrip_data()
{
    QTest::addColumn<bool>("wholeGame");
    QTest::newRow("small sheet") << false;
    QTest::newRow("whole game") << true;
}

void TestAdvisor::cacheRoundTrip()
{
    QFETCH(bool, wholeGame);
#ifndef YAMS_OPTIMISED_BUILD
    if (wholeGame)
        QSKIP("A whole game takes over a minute in a Debug build with sanitizers.");
#endif
    const Position start{takenAllBut({1, 12, 14}), 10, 0};
    const Strategy strategy = wholeGame ? *Strategy::solve() : Strategy::solveFrom(start);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("advisor-v1.bin"));
    QVERIFY(strategy.save(path));
    QCOMPARE(readAll(path).size(), 28 + strategy.states() * 4 + 4);

    const std::optional<Strategy> loaded = Strategy::load(path);
    QVERIFY(loaded);
    QCOMPARE(loaded->coversWholeGame(), wholeGame);
    QCOMPARE(loaded->states(), strategy.states());
    QVERIFY(loaded->values() == strategy.values());
}

void TestAdvisor::damagedCacheIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    for (const char *damage : {"flipped byte", "truncated", "extended", "other version", "other rules", "other count",
                               "empty", "missing", "not a number", "out of reach"})
        QTest::newRow(damage) << QString::fromLatin1(damage);
}

void TestAdvisor::damagedCacheIsRefused()
{
    QFETCH(QString, damage);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("advisor-v1.bin"));
    QVERIFY(Strategy::solveFrom({takenAllBut({2, 11}), 0, 0}).save(path));
    QByteArray bytes = readAll(path);
    QVERIFY(Strategy::load(path));

    if (damage == QLatin1String("flipped byte"))
        bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x10);
    else if (damage == QLatin1String("truncated"))
        bytes.chop(4);
    else if (damage == QLatin1String("extended"))
        bytes.append(4, '\0');
    else if (damage == QLatin1String("other version"))
        bytes = withField(bytes, 8, 0);
    else if (damage == QLatin1String("other rules"))
        bytes = withField(bytes, 12, qFromLittleEndian<quint32>(bytes.constData() + 12) ^ 1);
    else if (damage == QLatin1String("other count"))
        bytes = withField(bytes, 24, qFromLittleEndian<quint32>(bytes.constData() + 24) - 1);
    else if (damage == QLatin1String("empty"))
        bytes.clear();
    else if (damage == QLatin1String("not a number") || damage == QLatin1String("out of reach")) {
        // A sound checksum over values no game can have.
        const float value = damage == QLatin1String("not a number") ? std::nanf("") : 5000.0f;
        std::memcpy(bytes.data() + 28, &value, 4);
        bytes = withField(bytes, bytes.size() - 4, detail::crc32(bytes.constData(), size_t(bytes.size() - 4)));
    }
    if (damage == QLatin1String("missing"))
        QVERIFY(QFile::remove(path));
    else
        writeAll(path, bytes);
    QVERIFY(!Strategy::load(path));

#ifdef YAMS_OPTIMISED_BUILD
    // The caller solves again and puts a sound file in its place.
    const std::optional<Strategy> fresh = Strategy::loadOrSolve(path);
    QVERIFY(fresh && fresh->coversWholeGame());
    const std::optional<Strategy> reread = Strategy::load(path);
    QVERIFY(reread && reread->values() == fresh->values());
#endif
}

void TestAdvisor::aCacheThatIsNoFileIsNeitherReadNorReplaced_data()
{
    QTest::addColumn<bool>("linked");   // the cache a link to the FIFO
    QTest::newRow("FIFO") << false;
    // A save follows links: through one to a device it would write to, or replace, the device.
    QTest::newRow("link to a FIFO") << true;
}

// A cache that is a FIFO would hold the loading thread, and the game's close that joins it.
void TestAdvisor::aCacheThatIsNoFileIsNeitherReadNorReplaced()
{
    QFETCH(bool, linked);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("conseil.bin"));
    const QString fifo = linked ? dir.filePath(QStringLiteral("device")) : path;
    QVERIFY(makeFifo(fifo));
    if (linked)
        QVERIFY(QFile::link(fifo, path));
    QVERIFY(!openedFifo(fifo, [&] { QVERIFY(!Strategy::load(path)); }));
    QVERIFY(!openedFifo(fifo, [&] { QVERIFY(!Strategy::solveFrom({takenAllBut({2, 11}), 0, 0}).save(path)); }));
    QVERIFY(isFifo(fifo));
    QCOMPARE(QFileInfo(path).isSymLink(), linked);
    QCOMPARE(QFileInfo(path).symLinkTarget(), linked ? fifo : QString());
    QCOMPARE(entries(dir).size(), linked ? 2 : 1);
}

void TestAdvisor::aCacheThatCannotBeWrittenWholeIsNotKept_data()
{
    QTest::addColumn<bool>("before");   // a cache of an older version already there
    QTest::newRow("no cache yet") << false;
    QTest::newRow("an older cache") << true;
}

// A cut cache put in place would be refused at every start, solved and written again, and keep
// the disk full for the player's history.
void TestAdvisor::aCacheThatCannotBeWrittenWholeIsNotKept()
{
    QFETCH(bool, before);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("conseil.bin"));
    const Strategy strategy = Strategy::solveFrom({takenAllBut({1, 12, 14}), 10, 0});
    const qint64 size = 28 + strategy.states() * 4 + 4;
    QByteArray older;
    if (before) {
        QVERIFY(strategy.save(path));
        older = withField(readAll(path), 8, 0);
        writeAll(path, older);
    }
    {
        const FileSizeLimit full(rlim_t(size / 2));
        QVERIFY(full.set());
        QVERIFY(!strategy.save(path));
    }
    QCOMPARE(entries(dir), before ? QStringList{QStringLiteral("conseil.bin")} : QStringList());
    QCOMPARE(readAll(path), older);

    // With room again, the same table is kept whole.
    QVERIFY(strategy.save(path));
    QCOMPARE(readAll(path).size(), size);
    QVERIFY(Strategy::load(path));

#ifdef YAMS_OPTIMISED_BUILD
    // The game goes on: the table is solved and given though it could not be kept.
    QVERIFY(QFile::remove(path));
    const FileSizeLimit full(1024 * 1024);
    QVERIFY(full.set());
    const std::optional<Strategy> solved = Strategy::loadOrSolve(path);
    QVERIFY(solved && solved->coversWholeGame());
    QCOMPARE(entries(dir), QStringList());
#endif
}

void TestAdvisor::onlyOurOwnLeftoversAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("removed");
    const QString ours = QStringLiteral("conseil.bin.kQzTwe");
    QTest::newRow("a save cut short") << ours << "cut" << 3600 << true;
    QTest::newRow("a whole save never put in place") << QStringLiteral("conseil.bin.AbCdEf") << "whole" << 3600 << true;
    QTest::newRow("another game's save under way") << ours << "cut" << 0 << false;
    QTest::newRow("the player's file, so named") << QStringLiteral("conseil.bin.Copies") << "player's" << 3600 << false;
    // Nothing in it says whose it is.
    QTest::newRow("empty") << ours << "empty" << 3600 << false;
    QTest::newRow("digits: no name of QSaveFile's") << QStringLiteral("conseil.bin.kQz7we") << "cut" << 3600 << false;
    QTest::newRow("seven letters") << QStringLiteral("conseil.bin.kQzTweX") << "cut" << 3600 << false;
    QTest::newRow("beside another file") << QStringLiteral("Scores.txt.kQzTwe") << "cut" << 3600 << false;
    QTest::newRow("a link to a leftover") << ours << "link" << 3600 << false;
    QTest::newRow("a FIFO") << ours << "FIFO" << 3600 << false;
    QTest::newRow("a folder") << ours << "folder" << 3600 << false;
}

// A save cut short (the game stopped mid-write) leaves QSaveFile's temporary file for good: 2.9 MB
// of a whole game's cache.
void TestAdvisor::onlyOurOwnLeftoversAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("conseil.bin"));
    QVERIFY(Strategy::solveFrom({takenAllBut({2, 11}), 0, 0}).save(cache));
    const QByteArray sound = readAll(cache);
    const QString path = dir.filePath(name);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    const QString written = kind == QLatin1String("link") ? elsewhere : path;

    QByteArray bytes = sound;
    if (kind == QLatin1String("cut"))
        bytes.truncate(bytes.size() / 3);
    else if (kind == QLatin1String("player's"))
        bytes = "mes copies";
    else if (kind == QLatin1String("empty"))
        bytes.clear();
    if (kind == QLatin1String("FIFO")) {
        QVERIFY(makeFifo(path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        writeAll(written, bytes);
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime));
    }
    if (written != path)
        QVERIFY(QFile::link(written, path));

    QVERIFY(!openedFifo(path, [&] { Strategy::removeLeftovers(cache); }));
    QCOMPARE(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !removed);
    QCOMPARE(readAll(cache), sound);
    if (!removed && kind != QLatin1String("FIFO") && kind != QLatin1String("folder"))
        QCOMPARE(readAll(written), bytes);
    QCOMPARE(isFifo(path), kind == QLatin1String("FIFO"));
}

// Pinned to fewer processors than the machine has (taskset, a container), the solve starts one
// thread for each processor it may use, not one for each the machine holds.
void TestAdvisor::theSolveUsesTheProcessorsItMayRunOn()
{
#ifndef Q_OS_LINUX
    QVERIFY(detail::usableProcessors() >= 1);
#else
    cpu_set_t all;
    CPU_ZERO(&all);
    QCOMPARE(::sched_getaffinity(0, sizeof all, &all), 0);
    QCOMPARE(detail::usableProcessors(), CPU_COUNT(&all));
    int first = 0;
    while (!CPU_ISSET(first, &all))
        ++first;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    QCOMPARE(::sched_setaffinity(0, sizeof one, &one), 0);
    const int pinned = detail::usableProcessors();
    const int threads = detail::solveThreads();
    QCOMPARE(::sched_setaffinity(0, sizeof all, &all), 0);
    QCOMPARE(pinned, 1);
    QCOMPARE(threads, 2);
#endif
}

QTEST_GUILESS_MAIN(TestAdvisor)
#include "test_advisor.moc"
