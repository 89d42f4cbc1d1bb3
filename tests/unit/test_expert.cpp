// The expert computer without a window: its table counts the computer's bonus at 62, it keeps and
// places as that table says on plays whose best choice is plain, it words its moves as the
// original computer does, and its dice land on free spots.
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "advisor/Advisor.h"
#include "opponent/CpuRules.h"
#include "opponent/Expert.h"
#include "scoring/Hand.h"
#include "tests/unit/categories.h"

using advisor::Position;
using advisor::Rules;
using advisor::Strategy;
using game::Category;

namespace {

opponent::TakenCategories allTakenBut(const QString &names)
{
    opponent::TakenCategories taken;
    for (int n = 1; n <= game::kCategoryCount; ++n)
        taken.set(n);
    for (const QString &name : names.split(' ', Qt::SkipEmptyParts))
        taken.reset(categoryOf(name));
    return taken;
}

QString keepText(const std::array<bool, 5> &keep)
{
    QString s;
    for (bool k : keep)
        s += k ? QLatin1Char('1') : QLatin1Char('0');
    return s;
}

// A random source that gives the values listed, in order, then fails the test.
struct Scripted
{
    QList<int> values;
    int operator()(int n)
    {
        if (values.isEmpty()) {
            qWarning("the script ran out");
            return 0;
        }
        const int v = values.takeFirst();
        if (v < 0 || v >= n)
            qWarning("scripted %d is out of 0..%d", v, n - 1);
        return v;
    }
};

} // namespace

class TestExpert : public QObject
{
    Q_OBJECT
private slots:
    void theComputersTableCountsItsBonusAtSixtyTwo_data();
    void theComputersTableCountsItsBonusAtSixtyTwo();
    void obviousPlays_data();
    void obviousPlays();
    void theBonusAtSixtyTwoChangesTheMove();
    void movesAreWordedAsTheComputersLists_data();
    void movesAreWordedAsTheComputersLists();
    void theListsOddWordingsAreNotCopied_data();
    void theListsOddWordingsAreNotCopied();
    void eachColumnsCacheServesItsOwnRulesOnly_data();
    void eachColumnsCacheServesItsOwnRulesOnly();
    void freeDiceLandOnSpotsNoDieHolds();
    void aTurnStopsOnceItKeepsAllFive();
    void wholeGamesAverageWhatTheTableExpects();
};

// Only the twos open, 60 in the face rows: keeping every two is best, so each die ends a two with
// p = 1 - (5/6)^3. The computer needs one two for its bonus, the player two of them.
void TestExpert::theComputersTableCountsItsBonusAtSixtyTwo_data()
{
    QTest::addColumn<int>("rules");
    QTest::addColumn<double>("future");
    const double p = 1 - std::pow(5.0 / 6, 3);
    const double none = std::pow(1 - p, 5), one = 5 * p * std::pow(1 - p, 4);
    QTest::newRow("computer: one two earns the bonus") << int(Rules::Computer) << 10 * p + 50 * (1 - none);
    QTest::newRow("player: two twos") << int(Rules::Player) << 10 * p + 50 * (1 - none - one);
}

void TestExpert::theComputersTableCountsItsBonusAtSixtyTwo()
{
    QFETCH(int, rules);
    QFETCH(double, future);
    Position start;
    start.taken = quint16(0x3FFF & ~(1u << 1));
    start.upper = 60;
    const Strategy table = Strategy::solveFrom(start, 1, Rules(rules));
    QVERIFY2(qAbs(table.expectedFuture(start.taken, start.upper) - future) < 1e-4,
             qPrintable(QString::number(table.expectedFuture(start.taken, start.upper), 'f', 6)));
}

void TestExpert::obviousPlays_data()
{
    QTest::addColumn<QString>("open");      // the computer's open categories
    QTest::addColumn<int>("upper");         // its face rows so far
    QTest::addColumn<QString>("dice");
    QTest::addColumn<int>("throwNo");       // 1, 2: which dice it keeps; 3: its move
    QTest::addColumn<QString>("expected");  // kept dice, or the move's sentence

    QTest::newRow("only the Yam open: the four sixes") << "YAM" << 0 << "66661" << 1 << "11110";
    QTest::newRow("only Suite+ open: the run of four, one six") << "+SUITE" << 0 << "23466" << 2 << "11110";
    QTest::newRow("a full with only the Full open: it stops") << "FULL" << 0 << "33355" << 1 << "11111";
    QTest::newRow("only the fours: every four") << "4" << 0 << "41424" << 1 << "10101";
    QTest::newRow("only the sixes: every six") << "6" << 0 << "61626" << 2 << "10101";
    QTest::newRow("five sixes: the Yam, not the sixes") << "6 YAM" << 0 << "66666" << 3
                                                        << "Le CPU marque: 50 Points au Yam";
    QTest::newRow("the small straight") << "-SUITE MOINS" << 0 << "12345" << 3
                                        << "Le CPU marque: 25 Points à la Suite-";
    QTest::newRow("a brelan of fives") << "BRELAN" << 0 << "55512" << 3 << "Le CPU marque: 15 Points au Brelan";
    QTest::newRow("three fours") << "4" << 0 << "44412" << 3 << "Le CPU marque: 12 Points au 4";
    QTest::newRow("a high sum") << "PLUS" << 0 << "66655" << 3 << "Le CPU marque: 28 Points au Plus";
    QTest::newRow("nothing fits the Carré: crossed out") << "CARRE" << 0 << "12346" << 3
                                                         << "Le CPU marque: 0 Point au Carré";
    // The bonus is 50: a crossed-out Carré costs less than the two that reaches 62.
    QTest::newRow("the two that reaches 62 before the Carré") << "2 CARRE" << 60 << "12346" << 3
                                                             << "Le CPU marque: 2 Points au 2";
}

void TestExpert::obviousPlays()
{
    QFETCH(QString, open);
    QFETCH(int, upper);
    QFETCH(QString, dice);
    QFETCH(int, throwNo);
    QFETCH(QString, expected);
    const Position position = opponent::expertPosition(allTakenBut(open), upper, upper);
    const Strategy table = Strategy::solveFrom(position, 1, Rules::Computer);
    const scoring::Hand hand = scoring::handFromText(dice);
    if (throwNo < 3) {
        QCOMPARE(keepText(opponent::expertKeep(table, position, hand, throwNo)), expected);
    } else {
        const std::optional<opponent::Move> move = opponent::expertMove(table, position, hand);
        QVERIFY(move.has_value());
        QCOMPARE(opponent::moveText(*move), expected);
    }
}

// Twos now reach 62 and the computer's bonus; the player's table, which needs 63, takes the sum.
void TestExpert::theBonusAtSixtyTwoChangesTheMove()
{
    const Position position = opponent::expertPosition(allTakenBut(QStringLiteral("2 PLUS")), 58, 120);
    const scoring::Hand hand = scoring::handFromText(u"22566");
    const std::optional<opponent::Move> expert =
        opponent::expertMove(Strategy::solveFrom(position, 1, Rules::Computer), position, hand);
    QVERIFY(expert.has_value());
    QCOMPARE(expert->category, Category::Deux);
    QCOMPARE(expert->value, 4);
    const std::vector<advisor::CellAdvice> player =
        advisor::cellAdvice(Strategy::solveFrom(position, 1, Rules::Player), position, hand);
    QVERIFY(!player.empty());
    QCOMPARE(player.front().category, game::number(Category::Plus));
}

// A hand and the one category left open make the original computer write a move; the expert,
// making the same move, writes the same sentence.
void TestExpert::movesAreWordedAsTheComputersLists_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("open");
    QTest::newRow("a pair of ones") << "11234" << "1";
    QTest::newRow("three sixes") << "66612" << "6";
    QTest::newRow("four fives in the fives") << "55552" << "5";
    QTest::newRow("a crossed-out one") << "23456" << "1";
    QTest::newRow("a crossed-out six") << "12345" << "6";
    QTest::newRow("Plus") << "66655" << "PLUS";
    QTest::newRow("Moins") << "11234" << "MOINS";
    QTest::newRow("crossed-out Plus") << "11234" << "PLUS";
    QTest::newRow("crossed-out Moins") << "66655" << "MOINS";
    QTest::newRow("Suite-") << "12345" << "-SUITE";
    QTest::newRow("crossed-out Suite-") << "66655" << "-SUITE";
    QTest::newRow("Suite+") << "23456" << "+SUITE";
    QTest::newRow("crossed-out Suite+") << "12345" << "+SUITE";
    QTest::newRow("Brelan") << "55512" << "BRELAN";
    QTest::newRow("crossed-out Brelan") << "12345" << "BRELAN";
    QTest::newRow("Full") << "33355" << "FULL";
    QTest::newRow("crossed-out Full") << "12346" << "FULL";
    QTest::newRow("Carré") << "44441" << "CARRE";
    QTest::newRow("crossed-out Carré") << "12346" << "CARRE";
    QTest::newRow("Yam") << "33333" << "YAM";
    QTest::newRow("crossed-out Yam") << "12346" << "YAM";
}

void TestExpert::movesAreWordedAsTheComputersLists()
{
    QFETCH(QString, hand);
    QFETCH(QString, open);
    const std::optional<opponent::Move> classic = opponent::chooseMove(hand.toStdString(), allTakenBut(open));
    QVERIFY(classic.has_value());
    QCOMPARE(game::number(classic->category), categoryOf(open));
    const opponent::Move expert = opponent::movePlayed(classic->category, classic->value);
    QCOMPARE(opponent::moveText(expert), opponent::moveText(*classic));
}

// A few entries of the lists say a move oddly; the expert says it the usual way.
void TestExpert::theListsOddWordingsAreNotCopied_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QString>("expert");
    QTest::newRow("Moins crossed out from a pair")
        << "22566" << "MOINS" << "Le CPU marque: 0 Points au Moins" << "Le CPU marque: 0 Point au Moins";
    QTest::newRow("the fives crossed out from a carré")
        << "66662" << "5" << "Le CPU marque: 0 Points au 5" << "Le CPU marque: 0 Point au 5";
    QTest::newRow("a five from a hand of nothing")
        << "12356" << "5" << "Le CPU marque: 5 Points au 51" << "Le CPU marque: 5 Points au 5";
}

void TestExpert::theListsOddWordingsAreNotCopied()
{
    QFETCH(QString, hand);
    QFETCH(QString, open);
    QFETCH(QString, classic);
    QFETCH(QString, expert);
    const std::optional<opponent::Move> move = opponent::chooseMove(hand.toStdString(), allTakenBut(open));
    QVERIFY(move.has_value());
    QCOMPARE(opponent::moveText(*move), classic);
    QCOMPARE(opponent::moveText(opponent::movePlayed(move->category, move->value)), expert);
}

// The expert's table has a cache of its own beside the advice's, in the same format: read back
// under the rules it was solved for, refused under the other column's, so each is solved again
// rather than advising with the wrong bonus.
void TestExpert::eachColumnsCacheServesItsOwnRulesOnly_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("read");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("computer's read as the computer's") << int(Rules::Computer) << int(Rules::Computer) << true;
    QTest::newRow("computer's read as the player's") << int(Rules::Computer) << int(Rules::Player) << false;
    QTest::newRow("player's read as the computer's") << int(Rules::Player) << int(Rules::Computer) << false;
}

void TestExpert::eachColumnsCacheServesItsOwnRulesOnly()
{
    QFETCH(int, saved);
    QFETCH(int, read);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("expert.bin"));
    // Two twos short of 62 with the twos and the Yam open: the two columns' values differ.
    Position start;
    start.taken = quint16(0x3FFF & ~(1u << 1) & ~(1u << 13));
    start.upper = 58;
    const Strategy table = Strategy::solveFrom(start, 1, Rules(saved));
    QVERIFY(table.save(path));
    const std::optional<Strategy> back = Strategy::load(path, Rules(read));
    QCOMPARE(back.has_value(), accepted);
    if (back) {
        QCOMPARE(back->rules(), Rules(read));
        QCOMPARE(back->expectedFuture(start.taken, start.upper), table.expectedFuture(start.taken, start.upper));
    }
}

void TestExpert::freeDiceLandOnSpotsNoDieHolds()
{
    // Dice 1 and 3 are kept on spots 7 and 12. Die 2 draws spot 7, then 12, then 20; die 4 draws
    // 20 (just taken by die 2), then 1; die 5 gets 29 at once.
    std::array<opponent::ExpertDie, 5> dice{};
    dice[0] = {6, 7};
    dice[2] = {6, 12};
    int taken[game::kSpotCount + 1] = {};
    taken[7] = taken[12] = 1;
    Scripted random{{2, 6, 11, 19, 4, 19, 0, 0, 28}};
    opponent::throwFreeDice(std::ref(random), {true, false, true, false, false}, dice, taken);
    QVERIFY(random.values.isEmpty());
    const int faces[5] = {6, 3, 6, 5, 1}, spots[5] = {7, 20, 12, 1, 29};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(dice[size_t(i)].face, faces[i]);
        QCOMPARE(dice[size_t(i)].spot, spots[i]);
        QVERIFY(taken[spots[i]]);
    }
}

void TestExpert::aTurnStopsOnceItKeepsAllFive()
{
    const Position position = opponent::expertPosition(allTakenBut(QStringLiteral("YAM")), 0, 0);
    const Strategy table = Strategy::solveFrom(position, 1, Rules::Computer);
    // Five fours at the first throw; spots 1..5.
    Scripted random{{3, 0, 3, 1, 3, 2, 3, 3, 3, 4}};
    const std::optional<opponent::ExpertTurn> turn = opponent::playExpertTurn(table, position, std::ref(random));
    QVERIFY(turn.has_value());
    QCOMPARE(turn->throws, 1);
    QCOMPARE(opponent::moveText(turn->move), QStringLiteral("Le CPU marque: 50 Points au Yam"));
    QVERIFY(random.values.isEmpty());
}

// The whole chain (keeps between throws, the move, the column's totals) plays as well as the
// table says it does: a keep or a cell read the wrong way round loses tens of points a game.
void TestExpert::wholeGamesAverageWhatTheTableExpects()
{
    const std::optional<Strategy> table = Strategy::solve({}, nullptr, 0, Rules::Computer);
    QVERIFY(table.has_value());
    QVERIFY(table->optimum() > 250 && table->optimum() < 280);
    QRandomGenerator generator(2024);
    const auto random = [&generator](int n) { return int(generator.bounded(n)); };
    constexpr int kGames = 400;
    double sum = 0, squares = 0;
    for (int game = 0; game < kGames; ++game) {
        opponent::TakenCategories taken;
        int upper = 0, total = 0;
        for (int turn = 0; turn < opponent::kTurns; ++turn) {
            const std::optional<opponent::ExpertTurn> played =
                opponent::playExpertTurn(*table, opponent::expertPosition(taken, upper, total), random);
            QVERIFY(played.has_value());
            const int n = game::number(played->move.category);
            QVERIFY(!taken.test(n));
            QCOMPARE(played->move.value,
                     scoring::points(played->move.category, scoring::evaluateHand(played->hand)));
            taken.set(n);
            total += played->move.value;
            if (game::isFace(played->move.category))
                upper += played->move.value;
        }
        const double final = opponent::sheetTotals(upper, total).totaux;
        sum += final;
        squares += final * final;
    }
    const double mean = sum / kGames;
    const double error = std::sqrt((squares / kGames - mean * mean) / kGames);
    QVERIFY2(qAbs(mean - table->optimum()) < 4 * error,
             qPrintable(QStringLiteral("mean %1, table %2, standard error %3").arg(mean).arg(table->optimum()).arg(error)));
}

QTEST_GUILESS_MAIN(TestExpert)
#include "test_expert.moc"
