// The player's throw without a window: spot table, turn pre-draw, last-landing search.
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include "dice/Throw.h"

using namespace dice;

namespace {
// The array is read from 1, since spots are numbered from 1 and index 0 stands for no spot. Any
// nonzero value counts as taken.
QSet<int> takenSpots(const int (&taken)[kSpotCount + 1])
{
    QSet<int> s;
    for (int k = 1; k <= kSpotCount; ++k)
        if (taken[k])
            s << k;
    return s;
}
} // namespace

// These tests check the table of spots, then the draw of a whole turn from it, then the search
// that finds which landing a die lies on. The draw is fed first by seeded generators, where only
// its rules can be checked, then by a script of fixed numbers, where its exact order of requests
// shows.
class TestDice : public QObject
{
    Q_OBJECT
private slots:
    void everySpotLiesOnTheSlidePath();
    void firstThrowDrawsFifteenDifferentSpotsFromTheTable();
    void drawTakesFaceThenSpotAndRedrawsTakenSpots();

    void landedEntryFindsTheDiesOwnEarlierLanding_data();
    void landedEntryFindsTheDiesOwnEarlierLanding();
};

void TestDice::everySpotLiesOnTheSlidePath()
{
    QSet<QPair<int, int>> seen;
    for (int s = 1; s <= kSpotCount; ++s) {
        const int k = (kSpots[s].left - kParkedLeft) / kStep;
        // Integer division drops a remainder, so multiplying back proves that the spot is a whole
        // number of steps from the parked position.
        QCOMPARE(kParkedLeft + k * kStep, kSpots[s].left);
        QVERIFY2(k >= 3 && k <= 9, qPrintable(QStringLiteral("spot %1").arg(s)));
        seen.insert({kSpots[s].left, kSpots[s].top});
    }
    // The set merges equal positions, so a full count means that no two spots coincide.
    QCOMPARE(seen.size(), kSpotCount);
}

void TestDice::firstThrowDrawsFifteenDifferentSpotsFromTheTable()
{
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator rng(seed);
        // The array starts at zero for each seed, so only this turn's spots can be marked in it.
        int taken[kSpotCount + 1] = {};
        const auto landings = drawTurn([&rng](int n) { return int(rng.bounded(n)); }, taken);
        QSet<int> spots;
        for (const Landing &l : landings) {
            QVERIFY(l.face >= 1 && l.face <= 6);
            QVERIFY(l.spot >= 1 && l.spot <= kSpotCount);
            spots << l.spot;
        }
        // A spot drawn twice would leave the set smaller than the number of landings.
        QCOMPARE(spots.size(), kLandingsPerTurn);
        QCOMPARE(takenSpots(taken), spots);
    }
}

void TestDice::drawTakesFaceThenSpotAndRedrawsTakenSpots()
{
    // Spot 3 is taken before the draw; entry 1 then draws spot 7 again, already taken by entry 0.
    QList<int> script = {0, 6, 5, 2, 6, 9};
    QList<int> asked;
    int next = 0;   // after the script: every value in turn, so the draw can finish
    int taken[kSpotCount + 1] = {};
    taken[3] = 1;
    const auto landings = drawTurn(
        [&](int n) {
            asked << n;
            // Counting up reaches a free spot in the end, where a constant would hit the same
            // taken spot for ever.
            return script.isEmpty() ? next++ % n : script.takeFirst();
        },
        taken);
    QCOMPARE(landings[0].face, 1);
    QCOMPARE(landings[0].spot, 7);
    QCOMPARE(landings[1].face, 6);
    QCOMPARE(landings[1].spot, 10);     // 3 and 7 were taken
    QCOMPARE(asked.mid(0, 6), (QList<int>{6, 29, 6, 29, 29, 29}));
    QVERIFY(taken[3] && taken[7] && taken[10]);
    // The extra one is spot 3, marked before the draw.
    QCOMPARE(takenSpots(taken).size(), kLandingsPerTurn + 1);
}

void TestDice::landedEntryFindsTheDiesOwnEarlierLanding_data()
{
    QTest::addColumn<int>("die");
    QTest::addColumn<int>("throwBase");
    QTest::addColumn<int>("atEntry");   // the die lies on this entry's spot; -1: on no spot of the turn
    QTest::addColumn<int>("expected");

    // Entries run five to a throw, so die 2 owns entries 1, 6 and 11, and throwBase 10 means the
    // third throw. Entry 7 belongs to die 3. With throwBase 0, entry 6 is still to come.
    QTest::newRow("die 2 landed on the first throw, third throw made") << 2 << 10 << 1 << 1;
    QTest::newRow("die 2 landed on the second throw") << 2 << 10 << 6 << 6;
    QTest::newRow("die 2 on this throw's own spot") << 2 << 10 << 11 << 11;
    QTest::newRow("another die's spot is not this die's") << 2 << 10 << 7 << -1;
    QTest::newRow("a later throw's spot is not a landing yet") << 2 << 0 << 6 << -1;
    QTest::newRow("on no spot of the turn") << 2 << 5 << -1 << -1;
}

void TestDice::landedEntryFindsTheDiesOwnEarlierLanding()
{
    QFETCH(int, die);
    QFETCH(int, throwBase);
    QFETCH(int, atEntry);
    QFETCH(int, expected);

    QStringList cleft, ctop;
    // Entry j lies on spot j + 1, so every entry has a position of its own and a match is
    // unambiguous.
    for (int j = 0; j < kLandingsPerTurn; ++j) {
        cleft << QString::number(kSpots[j + 1].left);
        ctop << QString::number(kSpots[j + 1].top);
    }
    const int left = atEntry >= 0 ? cleft[atEntry].toInt() : 100;
    const int top = atEntry >= 0 ? ctop[atEntry].toInt() : 300;
    QCOMPARE(landedEntry(cleft, ctop, die, throwBase, left, top), expected);
    QCOMPARE(landedEntry({}, {}, die, throwBase, left, top), -1);
}

QTEST_GUILESS_MAIN(TestDice)
#include "test_dice.moc"
