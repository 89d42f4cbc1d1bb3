// The end of a game as plain values: padding of the grand totals and the verdict.
#include <QtTest>

#include "game/Sheet.h"
#include "opponent/EndOfGame.h"

using namespace opponent;

// Two totals, given as the texts a sheet would hold, are padded and turned into the closing
// sentence, which must match letter for letter. The rows cover a win for each side, a draw and
// totals of unequal length.
class TestEndOfGame : public QObject
{
    Q_OBJECT
private slots:
    void verdictNamesTheWinnerWithPaddedTotals_data();
    void verdictNamesTheWinnerWithPaddedTotals();
};

void TestEndOfGame::verdictNamesTheWinnerWithPaddedTotals_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("cpu");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("player wins") << "203" << "198" << "Vous gagnez avec 203 Points contre: 198";
    QTest::newRow("computer wins, player padded") << "87" << "245" << "Votre <CPU> gagne avec 245 Points contre: 087";
    QTest::newRow("draw") << "180" << "180" << "Vous faites match-nul avec le CPU pour: 180 Points chacun.";
    // Compared as numbers, not as texts: "99" < "100" only numerically.
    QTest::newRow("two digits against three") << "99" << "100" << "Votre <CPU> gagne avec 100 Points contre: 099";
    QTest::newRow("both empty") << "" << "" << "Vous faites match-nul avec le CPU pour: 000 Points chacun.";
}

void TestEndOfGame::verdictNamesTheWinnerWithPaddedTotals()
{
    QFETCH(QString, player);
    QFETCH(QString, cpu);
    QFETCH(QString, verdict);
    // The player's total goes first and the computer's second; swapping them would name the wrong
    // winner. For "87" and "245" the padding gives "087" and "245", and the sentence puts the
    // winner's 245 before the loser's 087.
    QCOMPARE(verdictText(game::sheet::padTotal(player), game::sheet::padTotal(cpu)), verdict);
}

QTEST_GUILESS_MAIN(TestEndOfGame)
#include "test_endofgame.moc"
