// The end of a game as plain values: padding of the grand totals and the verdict.
#include <QtTest>

#include "game/Sheet.h"
#include "opponent/EndOfGame.h"

using namespace opponent;

// QtTest pairs each slot with the slot of the same name plus _data and runs it once per row, so
// the two must be renamed together.
class TestEndOfGame : public QObject
{
    Q_OBJECT
private slots:
    void verdictNamesTheWinnerWithPaddedTotals_data();
    void verdictNamesTheWinnerWithPaddedTotals();
    void theRankingOfATableSaysEachTotalAndTiesAsTies_data();
    void theRankingOfATableSaysEachTotalAndTiesAsTies();
};

void TestEndOfGame::verdictNamesTheWinnerWithPaddedTotals_data()
{
    // Column names and types must match the QFETCH calls in the test, which look them up at run
    // time.
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("player wins") << "203" << "198" << "Vous gagnez avec 203 Points contre: 198";
    // The loser's 87 is filled with a leading zero to three digits, giving 087.
    QTest::newRow("computer wins, player padded") << "87" << "245" << "Votre <CPU> gagne avec 245 Points contre: 087";
    QTest::newRow("draw") << "180" << "180" << "Vous faites match-nul avec le CPU pour: 180 Points chacun.";
    // Compared as numbers, not as texts: "99" < "100" only numerically.
    QTest::newRow("two digits against three") << "99" << "100" << "Votre <CPU> gagne avec 100 Points contre: 099";
    // Two empty totals both pad to 000, so they count as equal and give a draw.
    QTest::newRow("both empty") << "" << "" << "Vous faites match-nul avec le CPU pour: 000 Points chacun.";
}

void TestEndOfGame::verdictNamesTheWinnerWithPaddedTotals()
{
    QFETCH(QString, player);
    QFETCH(QString, cpu);
    QFETCH(QString, verdict);
    // Both totals go through padTotal first, so each row checks the padding and the sentence
    // together.
    QCOMPARE(verdictText(game::sheet::padTotal(player), game::sheet::padTotal(cpu)), verdict);
}

// Expected sentences put totals in descending order. A total follows a name bare, as in "MOI 26",
// but in brackets where the name ends in a digit, as in "Paul2 (31)".
void TestEndOfGame::theRankingOfATableSaysEachTotalAndTiesAsTies_data()
{
    QTest::addColumn<QStringList>("names");     // in playing order, the player's first
    QTest::addColumn<QList<int>>("totals");
    QTest::addColumn<QString>("ranking");
    const QStringList four{"MOI", "Léa", "l'Expert", "Paul"};
    QTest::newRow("one winner, the others best first")
        << four << QList<int>{212, 231, 198, 176} << "Léa gagne avec 231 points, devant MOI 212, l'Expert 198 et Paul 176";
    QTest::newRow("the player wins") << four << QList<int>{240, 231, 198, 176}
                                     << "Vous gagnez avec 240 points, devant Léa 231, l'Expert 198 et Paul 176";
    // Only the sentence's first letter is raised: l'Expert keeps its small l when listed behind a
    // winner.
    QTest::newRow("a computer wins: the sentence begins upper case")
        << four << QList<int>{212, 176, 250, 198} << "L'Expert gagne avec 250 points, devant MOI 212, Paul 198 et Léa 176";
    // Joint winners are named in playing order with a plural verb, and their total is given once.
    QTest::newRow("two share the win") << four << QList<int>{212, 231, 198, 231}
                                       << "Léa et Paul gagnent ex aequo avec 231 points, devant MOI 212 et l'Expert 198";
    // Seats level behind the winner form one group: 198 comes first, then MOI and Paul share a
    // single 176.
    QTest::newRow("two share a place behind") << four << QList<int>{176, 231, 198, 176}
                                              << "Léa gagne avec 231 points, devant l'Expert 198 et MOI et Paul ex aequo à 176";
    // With nobody behind there is no "devant" part, and the player is called MOI, not Vous.
    QTest::newRow("all level") << QStringList{"MOI", "l'Ordinateur", "Zoé"} << QList<int>{180, 180, 180}
                               << "MOI, l'Ordinateur et Zoé font match nul avec 180 points chacun";
    QTest::newRow("two seats") << QStringList{"MOI", "l'Expert"} << QList<int>{150, 262}
                               << "L'Expert gagne avec 262 points, devant MOI 150";
    // A total never runs into a name's own number.
    QTest::newRow("numbered computers") << QStringList{"MOI", "l'Expert 1", "l'Expert 2", "Paul2"} << QList<int>{26, 303, 165, 31}
                                        << "L'Expert 1 gagne avec 303 points, devant l'Expert 2 (165), Paul2 (31) et MOI 26";
    // A name is put in as typed: a placeholder in it is no placeholder.
    QTest::newRow("a name like a placeholder") << QStringList{"MOI", "%2", "%1"} << QList<int>{100, 300, 200}
                                               << "%2 gagne avec 300 points, devant %1 (200) et MOI 100";
}

void TestEndOfGame::theRankingOfATableSaysEachTotalAndTiesAsTies()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, totals);
    QFETCH(QString, ranking);
    QList<Ranked> seats;
    // Names and totals pair up by index, so a row needs a total for each name. Only seat 0 is
    // flagged as the player, and seats are passed unsorted, leaving the ordering to rankingText.
    for (int i = 0; i < names.size(); ++i)
        seats << Ranked{names[i], totals[i], i == 0};
    QCOMPARE(rankingText(seats), ranking);
}

// The guiless main starts a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestEndOfGame)
#include "test_endofgame.moc"
