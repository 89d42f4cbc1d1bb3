// The history's figures, from the lines of Scores.txt, without a window.
#include <QtTest>

#include "stats/Figures.h"

using namespace stats;

namespace {
// "won lost drawn unreadable" as one text, to read a row at a glance.
QString outcomes(const Figures &f)
{
    return QStringLiteral("%1 %2 %3 %4").arg(f.won).arg(f.lost).arg(f.drawn).arg(f.unreadable);
}

QStringList thousandGames()
{
    // The player's totals run 100..299 five times over against the computer's 200: 500 lost
    // (100..199), 5 drawn (200), 495 won (201..299), the last 99 games in a row won.
    QStringList lines{QStringLiteral("000000")};
    for (int i = 0; i < 1000; ++i)
        lines << QString::number(100 + i % 200) + QStringLiteral("200");
    return lines;
}
} // namespace

class TestStats : public QObject
{
    Q_OBJECT
private slots:
    void figuresOfAHistory_data();
    void figuresOfAHistory();
    void averagesExtremesAndStreaks();
    void histogramOfThePlayersTotals();
    void aFewGamesAreSpreadOverTheLeastBands_data();
    void aFewGamesAreSpreadOverTheLeastBands();
};

void TestStats::figuresOfAHistory_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("outcomes");      // won lost drawn unreadable
    QTest::addColumn<int>("currentStreak");
    QTest::addColumn<int>("longestStreak");

    QTest::newRow("empty file") << QStringList{} << 0 << "0 0 0 0" << 0 << 0;
    QTest::newRow("header only") << QStringList{"000000"} << 0 << "0 0 0 0" << 0 << 0;
    QTest::newRow("one game") << QStringList{"000000", "112087"} << 1 << "1 0 0 0" << 1 << 1;
    QTest::newRow("a draw") << QStringList{"000000", "180180"} << 1 << "0 0 1 0" << 0 << 0;
    // Written when no history could be read: its first line is a game, not a header.
    QTest::newRow("no header") << QStringList{"112087", "087112"} << 2 << "1 1 0 0" << 0 << 1;
    QTest::newRow("odd lines are unreadable")
        << QStringList{"000000", "1120", "12", "", "ab1x2z", "1234567890", "200100"} << 2 << "1 1 0 4" << 1 << 1;
    QTest::newRow("a draw ends a streak")
        << QStringList{"000000", "200100", "201100", "150150", "210100"} << 4 << "3 0 1 0" << 1 << 2;
    QTest::newRow("1,000 games") << thousandGames() << 1000 << "495 500 5 0" << 99 << 99;
}

void TestStats::figuresOfAHistory()
{
    QFETCH(QStringList, lines);
    QFETCH(int, games);
    QFETCH(QString, outcomes);
    QFETCH(int, currentStreak);
    QFETCH(int, longestStreak);
    const Figures f = figuresOf(lines);
    QCOMPARE(f.played(), games);
    QCOMPARE(::outcomes(f), outcomes);
    QCOMPARE(f.currentStreak, currentStreak);
    QCOMPARE(f.longestStreak, longestStreak);
    QCOMPARE(f.winRate, games ? double(f.won) / games : 0.0);
}

void TestStats::averagesExtremesAndStreaks()
{
    const Figures f = figuresOf({"000000", "100250", "300150", "200200"});
    QCOMPARE(f.moiAverage, 200.0);
    QCOMPARE(f.cpuAverage, 200.0);
    QCOMPARE(f.moiBest, 300);
    QCOMPARE(f.moiWorst, 100);
    QCOMPARE(f.cpuBest, 250);
    QCOMPARE(f.cpuWorst, 150);
    QVERIFY(qAbs(f.moiDeviation - std::sqrt(20000.0 / 3)) < 1e-9);
    QVERIFY(qAbs(f.cpuDeviation - std::sqrt(5000.0 / 3)) < 1e-9);
    QCOMPARE(f.games.at(1).moi, 300);
    QCOMPARE(f.games.at(1).cpu, 150);
}

void TestStats::histogramOfThePlayersTotals()
{
    const Figures f = figuresOf({"000000", "007100", "024100", "025100", "099100", "100100"});
    QCOMPARE(histogram(f, 25).from, 0);
    QCOMPARE(histogram(f, 25).counts, (std::vector<int>{2, 1, 0, 1, 1}));
    // The bands start at the worst total's.
    const Histogram later = histogram(figuresOf({"000000", "130100", "180100", "149100"}), 25);
    QCOMPARE(later.from, 125);
    QCOMPARE(later.counts, (std::vector<int>{2, 0, 1}));
    QVERIFY(histogram(figuresOf({"000000"}), 25).counts.empty());
}

void TestStats::aFewGamesAreSpreadOverTheLeastBands_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("from");
    QTest::addColumn<std::vector<int>>("counts");      // bands of 25 points, at least 8 of them

    // A single game is one band among others, not the whole chart.
    QTest::newRow("one game") << QStringList{"000000", "225187"} << 150 << std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0};
    // Widened evenly; what would fall below 0 goes to the top instead.
    QTest::newRow("one low game") << QStringList{"000000", "010187"} << 0 << std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("two bands")
        << QStringList{"000000", "100187", "149187"} << 25 << std::vector<int>{0, 0, 0, 1, 1, 0, 0, 0};
    // Enough bands already: the worst total's band to the best's.
    QTest::newRow("nine bands")
        << QStringList{"000000", "100187", "300187"} << 100 << std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 1};
    QTest::newRow("no game") << QStringList{"000000"} << 0 << std::vector<int>{};
}

void TestStats::aFewGamesAreSpreadOverTheLeastBands()
{
    QFETCH(QStringList, lines);
    QFETCH(int, from);
    QFETCH(std::vector<int>, counts);
    const Histogram h = histogram(figuresOf(lines), 25, 8);
    QCOMPARE(h.counts, counts);
    QCOMPARE(h.from, from);
}

QTEST_GUILESS_MAIN(TestStats)
#include "test_stats.moc"
