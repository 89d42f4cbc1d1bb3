// What a screen reader is told, made from a stand-in table of any number of seats: the speech
// reads the game through the table's queries alone, and names seats as the roster orders them.
#include <QtTest>

#include "speech/Sentences.h"
#include "tests/unit/fakeview.h"

using game::Brain;
using game::Category;

namespace {

// A table of `people` persons, the player then LÉA and PAUL, dice 1 to 5 lying with die 2 kept,
// `playing` to play.
void layTable(FakeTableView &t, int people, game::Seat playing)
{
    t.seats = game::Roster(QList<Brain>(people, Brain::Person), {{}, {"Test", "LÉA"}, {"Test", "PAUL"}});
    t.s.Playing = playing;
    for (int i = 1; i <= 5; ++i)
        t.lay(i, i, i == 2);
}

} // namespace

class TestSentences : public QObject
{
    Q_OBJECT
private slots:
    void aThrowIsSaidForWhoeverThrew_data();
    void aThrowIsSaidForWhoeverThrew();
    void theOtherCellIsTheNextSeats_data();
    void theOtherCellIsTheNextSeats();
    void aPlacementSaysItsBonusWhenItCameWithIt();
};

void TestSentences::aThrowIsSaidForWhoeverThrew_data()
{
    QTest::addColumn<int>("people");
    QTest::addColumn<int>("playing");
    QTest::addColumn<QString>("said");
    QTest::newRow("the player, against the computer") << 1 << 0 << "Dés : 1 2 gardé 3 4 5";
    QTest::newRow("the player, with a friend") << 2 << 0 << "MOI, dés : 1 2 gardé 3 4 5";
    QTest::newRow("the friend") << 2 << 1 << "LÉA, dés : 1 2 gardé 3 4 5";
    QTest::newRow("the third of three") << 3 << 2 << "PAUL, dés : 1 2 gardé 3 4 5";
}

void TestSentences::aThrowIsSaidForWhoeverThrew()
{
    QFETCH(int, people);
    QFETCH(int, playing);
    FakeTableView t;
    layTable(t, people, playing);
    if (people == 1)
        t.seats = game::Roster({Brain::Person, Brain::Classic});
    const game::AdviceShown none;
    QTEST(speech::Sentences(t, none).thrown(), "said");
}

void TestSentences::theOtherCellIsTheNextSeats_data()
{
    QTest::addColumn<int>("people");
    QTest::addColumn<int>("playing");
    QTest::addColumn<QString>("said");
    // Seat 1 holds 12 in Brelan, seat 2 nothing yet.
    QTest::newRow("the player, at two") << 2 << 0 << "LÉA, Brelan : 12";
    QTest::newRow("the friend, at two") << 2 << 1 << "MOI, Brelan : libre";
    QTest::newRow("the second of three") << 3 << 1 << "PAUL, Brelan : libre";
    QTest::newRow("the last of three, before the player") << 3 << 2 << "MOI, Brelan : libre";
}

void TestSentences::theOtherCellIsTheNextSeats()
{
    QFETCH(int, people);
    QFETCH(int, playing);
    FakeTableView t;
    layTable(t, people, playing);
    t.take(1, Category::Brelan, 12);
    const game::AdviceShown none;
    QTEST(speech::Sentences(t, none).otherCell(Category::Brelan), "said");
}

void TestSentences::aPlacementSaysItsBonusWhenItCameWithIt()
{
    FakeTableView t;
    layTable(t, 3, 2);
    t.take(2, Category::Cinq, 20);
    t.take(2, Category::Quatre, 16);
    t.take(2, Category::Six, 30);
    const game::AdviceShown none;
    const speech::Sentences say(t, none);
    QVERIFY(t.bonusCameWith(2, Category::Six));
    QCOMPARE(say.placement(2, Category::Six, t.bonusCameWith(2, Category::Six)),
             QStringLiteral("PAUL, Six 30, total 116, bonus de 50 gagné"));
    t.take(2, Category::Brelan, 15);
    QVERIFY(!t.bonusCameWith(2, Category::Brelan));
    QCOMPARE(say.placement(2, Category::Brelan, false), QStringLiteral("PAUL, Brelan 15, total 131"));
}

QTEST_GUILESS_MAIN(TestSentences)
#include "test_sentences.moc"
