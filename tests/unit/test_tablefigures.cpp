// The tables' figures without a window: each name's games across tables, the chart's seats at
// each game, the rows a section keeps, and a read cancelled.
#include <QTemporaryDir>
#include <QtTest>

#include "history/TablesFile.h"
#include "stats/TableFigures.h"

using game::Brain;
using history::TableGame;
using stats::TableFigures;

namespace {

// "MOI=200 Léa=210 expert=250": each seat's word and total; a word the game knows is a computer.
TableGame gameOf(const QString &seats)
{
    // Built once and shared by all calls. The lookup takes the whole word in its exact case, so
    // "fort" is a computer and "Fortune" falls to the default, a person.
    static const QHash<QString, Brain> computers{{"ordinateur", Brain::Classic}, {"expert", Brain::Expert}, {"fort", Brain::Strong}};
    TableGame game;
    // All games carry the same date, so only their place in the list tells which one came last.
    game.date = QDateTime(QDate(2027, 1, 1), QTime(10, 15), Qt::UTC);
    // Each part must hold a word, "=" and a total, since both halves are indexed without a check.
    for (const QString &seat : seats.split(QLatin1Char(' '))) {
        const QStringList wordAndTotal = seat.split(QLatin1Char('='));
        game.seats << TableGame::Seat{computers.value(wordAndTotal[0], Brain::Person), wordAndTotal[0], wordAndTotal[1].toInt()};
    }
    return game;
}

QList<TableGame> gamesOf(const QStringList &games)
{
    QList<TableGame> out;
    for (const QString &g : games)
        out << gameOf(g);
    return out;
}

// The chart's games as "200 250 -": each seat's total, a dash where it did not sit.
QStringList chartOf(const TableFigures &f)
{
    QStringList rows;
    for (const auto &totals : f.totals) {
        QStringList seats;
        // f.seats says how many of a row's totals count, and only those are read.
        for (int s = 0; s < f.seats.size(); ++s)
            seats << (totals[size_t(s)] == TableFigures::kAbsent ? QStringLiteral("-") : QString::number(totals[size_t(s)]));
        rows << seats.join(QLatin1Char(' '));
    }
    return rows;
}

QStringList namesOf(const QList<stats::NameFigures> &rows)
{
    QStringList names;
    for (const stats::NameFigures &n : rows)
        names << QStringLiteral("%1:%2/%3").arg(n.who.name).arg(n.played).arg(n.won);
    return names;
}

} // namespace

class TestTableFigures : public QObject
{
    Q_OBJECT
private slots:
    void theChartTakesEachSeatWhereItSat_data();
    void theChartTakesEachSeatWhereItSat();
    void theRowsKeepThePlayerAndTheTableThenTheMostPlayed_data();
    void theRowsKeepThePlayerAndTheTableThenTheMostPlayed();
    void aReadCancelledStopsAndTheFileIsReadWhole();
};

void TestTableFigures::theChartTakesEachSeatWhereItSat_data()
{
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<QString>("table");         // empty: the last game's
    QTest::addColumn<QStringList>("chart");
    // With no table given, the columns are the last game's MOI, Léa and Paul. The first game had
    // no Paul, so its third place is a dash.
    QTest::newRow("the last game's table, a seat missing from a game")
        << QStringList{"MOI=200 Léa=210", "MOI=180 Paul=190", "MOI=220 Léa=150 Paul=230"} << ""
        << QStringList{"200 210 -", "180 - 190", "220 150 230"};
    // The player sits in every game, so sharing only MOI does not make a game the table's: Paul's
    // game gives no row.
    QTest::newRow("games with none of the table's others are not the table's")
        << QStringList{"MOI=200 Léa=210", "MOI=180 Paul=190", "MOI=170 Léa=160"} << "MOI,Léa"
        << QStringList{"200 210", "170 160"};
    // The second game has one expert, who fills the first expert's column and leaves the other a
    // dash. Jo, who is not of the table, is passed over in the third.
    QTest::newRow("the nth expert of the table is the nth of each game")
        << QStringList{"MOI=200 expert=250 expert=270", "MOI=210 expert=240", "MOI=190 Jo=200 expert=230 expert=220"}
        << "MOI,expert,expert" << QStringList{"200 250 270", "210 240 -", "190 230 220"};
    QTest::newRow("a table none of whose others ever sat") << QStringList{"MOI=200 Léa=210"} << "MOI,Zoé" << QStringList{};
    // Column two must take the computer's 230, not the 210 of Fortune, a person.
    QTest::newRow("a person and a computer of the same word are two names")
        << QStringList{"MOI=200 Fortune=210 fort=230"} << "MOI,fort" << QStringList{"200 230"};
}

void TestTableFigures::theChartTakesEachSeatWhereItSat()
{
    QFETCH(QStringList, games);
    QFETCH(QString, table);
    QFETCH(QStringList, chart);
    // An empty list of names asks for the last game's table. Otherwise the words must make a valid
    // table, as the result is dereferenced at once.
    const TableFigures f = stats::tableFiguresOf(gamesOf(games), table.isEmpty() ? QList<stats::TableName>{}
                                                                                  : stats::tableNamesOf(*game::readTable(table).table));
    QCOMPARE(chartOf(f), chart);
    // Counts all the games given, even those the chart left out.
    QCOMPARE(f.games, games.size());
}

void TestTableFigures::theRowsKeepThePlayerAndTheTableThenTheMostPlayed_data()
{
    QTest::addColumn<QStringList>("games");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("most");
    QTest::addColumn<QStringList>("rows");      // name:played/won
    QTest::addColumn<int>("left");
    // Wins by game: Ana with 120, MOI with 130, MOI and Cid level at 100, Dan with 95. That makes
    // MOI 4 played and 2 won, Ana 3 and 1.
    const QStringList games{"MOI=100 Ana=120 Bob=90", "MOI=130 Ana=120", "MOI=100 Cid=100", "MOI=90 Dan=95 Ana=80"};
    QTest::newRow("all of them") << games << "" << 8 << QStringList{"MOI:4/2", "Ana:3/1", "Cid:1/1", "Dan:1/1", "Bob:1/0"} << 0;
    // Ana's three games before the others' one; Cid's tie for first is a win, and Cid sat before Dan.
    QTest::newRow("three rows: the last game's table first") << games << "" << 3
                                                            << QStringList{"MOI:4/2", "Ana:3/1", "Dan:1/1"} << 2;
    // Three of the four rows go to the chosen names, Zoé's with no game at all. The last goes to
    // Ana, the most played of the others, leaving Dan and Bob out.
    QTest::newRow("a table chosen keeps its names, the others fill the rest")
        << games << "MOI,Cid,Zoé" << 4 << QStringList{"MOI:4/2", "Ana:3/1", "Cid:1/1", "Zoé:0/0"} << 2;
    // The limit of 2 does not cut the table's own names: all three stay, and Ana, Dan and Bob are
    // counted as left.
    QTest::newRow("the table's names alone when they fill the rows")
        << games << "MOI,Cid,Zoé" << 2 << QStringList{"MOI:4/2", "Cid:1/1", "Zoé:0/0"} << 3;
}

void TestTableFigures::theRowsKeepThePlayerAndTheTableThenTheMostPlayed()
{
    QFETCH(QStringList, games);
    QFETCH(QString, table);
    QFETCH(int, most);
    QFETCH(QStringList, rows);
    QFETCH(int, left);
    const TableFigures f = stats::tableFiguresOf(gamesOf(games), table.isEmpty() ? QList<stats::TableName>{}
                                                                                  : stats::tableNamesOf(*game::readTable(table).table));
    const stats::NameRows shown = stats::nameRows(f, most);
    QCOMPARE(namesOf(shown.rows), rows);
    QCOMPARE(shown.left, left);
}

void TestTableFigures::aReadCancelledStopsAndTheFileIsReadWhole()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Tables.txt"));
    for (const char *g : {"MOI=200 Léa=210", "MOI=180 expert=190"})
        QVERIFY(history::appendTable(path, gameOf(QString::fromUtf8(g))));
    const TableFigures whole = stats::readTableFigures(path);
    QCOMPARE(whole.games, 2);
    // MOI loses both games, 200 to 210 and 180 to 190. Léa and the expert are level at one win in
    // one game, and Léa, who sat first, comes first.
    QCOMPARE(namesOf(whole.names), (QStringList{"MOI:2/0", "Léa:1/1", "expert:1/1"}));
    // The flag is raised before the read begins, so no game is counted, though the same file has
    // just given two.
    const std::atomic<bool> cancelled{true};
    QCOMPARE(stats::readTableFigures(path, {}, &cancelled).games, 0);
}

QTEST_GUILESS_MAIN(TestTableFigures)
#include "test_tablefigures.moc"
