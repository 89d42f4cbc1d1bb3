// The end of a game as plain values: padding of the grand totals and the verdict.
#include <QtTest>

#include "opponent/EndOfGame.h"

using namespace opponent;

class TestEndOfGame : public QObject
{
    Q_OBJECT
private slots:
    void verdictNamesTheWinnerWithPaddedTotals_data();
    void verdictNamesTheWinnerWithPaddedTotals();
    void grandTotalsArePaddedToThreeDigits_data();
    void grandTotalsArePaddedToThreeDigits();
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
    QCOMPARE(verdictText(padGrandTotal(player), padGrandTotal(cpu)), verdict);
}

void TestEndOfGame::grandTotalsArePaddedToThreeDigits_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("padded");
    QTest::newRow("7") << "7" << "007";
    QTest::newRow("57") << "57" << "057";
    QTest::newRow("empty") << "" << "000";
    QTest::newRow("123") << "123" << "123";
    QTest::newRow("0") << "0" << "000";
    QTest::newRow("four digits") << "1234" << "1234";
}

void TestEndOfGame::grandTotalsArePaddedToThreeDigits()
{
    QFETCH(QString, total);
    QFETCH(QString, padded);
    QCOMPARE(padGrandTotal(total), padded);
}

QTEST_GUILESS_MAIN(TestEndOfGame)
#include "test_endofgame.moc"
