// The table's seats and their columns: who sits where, whose turn comes next, and what a column's
// cells add up to under its seat's rules. What each opponent's table of two holds is
// test_opponentinfo's.
#include <QtTest>

#include "game/Seats.h"

using game::Brain;
using game::Category;
using game::Roster;

Q_DECLARE_METATYPE(Brain)

namespace {

// A column's points from "category=points" pairs, such as {{6, 30}, {14, 50}}.
struct Points
{
    int cells[game::kCategoryCount + 1] = {};
    Points(std::initializer_list<std::pair<int, int>> filled)
    {
        for (const auto &[c, p] : filled)
            cells[c] = p;
    }
};

} // namespace

class TestSeats : public QObject
{
    Q_OBJECT
private slots:
    void turnsGoRoundInOrder();
    void thePlayerAlwaysSitsFirstAndSixAtMost();
    void aColumnAddsUpByItsSeatsRules_data();
    void aColumnAddsUpByItsSeatsRules();
    void theBonusComesWithTheCellThatReachesIt_data();
    void theBonusComesWithTheCellThatReachesIt();
};

void TestSeats::turnsGoRoundInOrder()
{
    const Roster six({Brain::Person, Brain::Expert, Brain::Person, Brain::Classic, Brain::Person, Brain::Expert});
    QList<int> order;
    for (game::Seat s = game::kPlayerSeat, n = 0; n < 7; ++n, s = six.next(s))
        order << s;
    QCOMPARE(order, (QList<int>{0, 1, 2, 3, 4, 5, 0}));
    QCOMPARE(six.seatOf(Brain::Classic), 3);
    QCOMPARE(six.seatOf(Brain::Expert), 1);
    QVERIFY(six.sharesTheKeys());
    QVERIFY(!Roster({Brain::Person, Brain::Expert, Brain::Classic}).sharesTheKeys());
}

void TestSeats::thePlayerAlwaysSitsFirstAndSixAtMost()
{
    QCOMPARE(Roster({Brain::Expert, Brain::Person}).brain(game::kPlayerSeat), Brain::Person);
    QCOMPARE(Roster(QList<Brain>(9, Brain::Classic)).count(), game::kMaxSeats);
    QCOMPARE(Roster(QList<Brain>{}).count(), 1);
    QVERIFY(!Roster().holds(2) && Roster().holds(1) && !Roster().holds(-1));
    // Each seat heads its column by its name; the player's is always the sheet's "MOI".
    const Roster named({Brain::Person, Brain::Person, Brain::Expert}, {{"Test", "ZOÉ"}, {"Test", "LÉA"}});
    QCOMPARE(named.name(0), QStringLiteral("MOI"));
    QCOMPARE(named.name(1), QStringLiteral("LÉA"));
    QCOMPARE(named.name(2), QStringLiteral("CPU"));
}

void TestSeats::aColumnAddsUpByItsSeatsRules_data()
{
    QTest::addColumn<Brain>("brain");
    QTest::addColumn<int>("sixes");   // beside 1, 6, 9, 12 and 10 in the ones to the fives: 38 + sixes
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("grandTotal");   // with a Yam of 50 below
    QTest::newRow("a person at 56") << Brain::Person << 18 << 0 << 56 << 106;
    // 62: a computer's bonus, not yet a person's.
    QTest::newRow("a person at 62") << Brain::Person << 24 << 0 << 62 << 112;
    QTest::newRow("the original computer at 62") << Brain::Classic << 24 << 50 << 112 << 162;
    QTest::newRow("the expert at 62") << Brain::Expert << 24 << 50 << 112 << 162;
    QTest::newRow("a person at 68") << Brain::Person << 30 << 50 << 118 << 168;
}

void TestSeats::aColumnAddsUpByItsSeatsRules()
{
    QFETCH(Brain, brain);
    QFETCH(int, sixes);
    const Points column{{1, 1}, {2, 6}, {3, 9}, {4, 12}, {5, 10}, {6, sixes}, {14, 50}};
    const game::ColumnTotals t = game::columnTotals(column.cells, game::columnRulesOf(brain));
    QCOMPARE(t.upper, 38 + sixes);
    QTEST(t.bonus, "bonus");
    QTEST(t.total, "total");
    QTEST(t.grandTotal, "grandTotal");
}

void TestSeats::theBonusComesWithTheCellThatReachesIt_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("points");   // of that cell, with 36 in the fours and fives already
    QTest::addColumn<bool>("cameWith");
    QTest::newRow("sixes reaching 66") << 6 << 30 << true;
    QTest::newRow("sixes reaching 60 only") << 6 << 24 << false;
    QTest::newRow("a Yam, whatever the face rows") << 14 << 50 << false;
}

void TestSeats::theBonusComesWithTheCellThatReachesIt()
{
    QFETCH(int, category);
    QFETCH(int, points);
    Points column{{4, 16}, {5, 20}};
    column.cells[category] = points;
    QTEST(game::bonusCameWith(game::categoryNumbered(category), column.cells, game::columnRulesOf(Brain::Person)), "cameWith");
    // Once over the line, a later face cell brings nothing new.
    const Points over{{4, 16}, {5, 20}, {6, 30}, {1, 3}};
    QVERIFY(!game::bonusCameWith(Category::Un, over.cells, game::columnRulesOf(Brain::Person)));
}

QTEST_GUILESS_MAIN(TestSeats)
#include "test_seats.moc"
