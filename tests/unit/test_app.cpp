// The window's pure pieces, without a window: the score sheet's rows and padding, and the game
// state's resets for a new turn, a new game and the end of a game.
#include <QtTest>

#include "app/GameState.h"
#include "app/Sheet.h"

using namespace app;

class TestApp : public QObject
{
    Q_OBJECT
private slots:
    void rowsAndCategoriesMatch();
    void totalsArePaddedToThreeCharacters_data();
    void totalsArePaddedToThreeCharacters();
    void newTurnClearsTheTurnAndKeepsTheRest();
    void newGameResetsScoresAndTheComputersTurns();
};

void TestApp::rowsAndCategoriesMatch()
{
    // Rows 7, 8 and 17 are computed; the header and anything off the sheet is no category.
    const QList<int> categories = {0, 1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0};
    for (int row = 0; row < categories.size(); ++row)
        QCOMPARE(sheet::categoryOfRow(row), categories[row]);
    QCOMPARE(sheet::categoryOfRow(-1), 0);
    for (int category = 1; category <= sheet::kCategoryCount; ++category)
        QCOMPARE(sheet::categoryOfRow(sheet::rowOfCategory(category)), category);
    QCOMPARE(sheet::text(sheet::kLabels[sheet::kRowBrelan]), QStringLiteral(" BRELAN"));
    QCOMPARE(sheet::text(sheet::kLabels[sheet::kRowTotaux]), QStringLiteral("TOTAUX"));
}

void TestApp::totalsArePaddedToThreeCharacters_data()
{
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("padded");
    QTest::newRow("one digit") << "7" << "007";
    QTest::newRow("zero") << "0" << "000";
    QTest::newRow("two digits") << "57" << "057";
    QTest::newRow("three digits") << "123" << "123";
    QTest::newRow("already padded") << "087" << "087";
    QTest::newRow("four digits stay whole") << "1234" << "1234";
    // Saved or compared, an empty cell never gives a short history line.
    QTest::newRow("empty") << "" << "000";
}

void TestApp::totalsArePaddedToThreeCharacters()
{
    QFETCH(QString, total);
    QFETCH(QString, padded);
    QCOMPARE(sheet::padTotal(total), padded);
}

void TestApp::newTurnClearsTheTurnAndKeepsTheRest()
{
    GameState s;
    s.Tir3 = s.Cleft = s.Ctop = QStringList(15, QStringLiteral("3"));
    s.Res = {"1", "2", "3", "4", "5"};
    s.SumOffer = 15;
    s.PetiteSuiteOffer = s.GrandeSuiteOffer = s.BrelanOffer = s.FullOffer = s.CarreOffer = s.YamOffer = 7;
    for (int f = 1; f <= 6; ++f)
        s.FacePoints[f] = f;
    s.ThrowNo = 3;
    s.ThrowBase = 10;
    for (int spot = 1; spot <= 29; spot += 2)
        s.SpotTaken[spot] = 1;
    for (int i = 1; i <= 5; ++i)
        s.DieFrame[i] = i;
    s.PlayerScore[4] = 12;
    s.CpuTurn = 5;
    s.List = {QStringLiteral("turn")};

    s.newTurn();

    QVERIFY(s.Tir3.isEmpty() && s.Cleft.isEmpty() && s.Ctop.isEmpty() && s.Res.isEmpty());
    QCOMPARE(s.SumOffer + s.PetiteSuiteOffer + s.GrandeSuiteOffer + s.BrelanOffer + s.FullOffer + s.CarreOffer
                 + s.YamOffer,
             0);
    QCOMPARE(QList<int>(s.FacePoints + 1, s.FacePoints + 7), QList<int>(6, 0));
    QCOMPARE(s.ThrowNo, 0);
    QCOMPARE(s.ThrowBase, 0);
    QCOMPARE(std::count(std::begin(s.SpotTaken), std::end(s.SpotTaken), 1), 0);
    // The tumbling frames, the scores and the computer's turns belong to longer than a turn.
    QCOMPARE(QList<int>(s.DieFrame + 1, s.DieFrame + 6), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(s.PlayerScore[4], 12);
    QCOMPARE(s.CpuTurn, 5);
    QCOMPARE(s.List.size(), 1);
}

void TestApp::newGameResetsScoresAndTheComputersTurns()
{
    GameState s;
    for (int k = 1; k <= 14; ++k)
        s.PlayerScore[k] = k;
    s.List = QStringList(14, QStringLiteral("turn"));
    s.CpuTurn = 14;
    s.CpuTurnsPlayed = 14;
    s.CpuTotal = 230;
    s.CpuUpper = 70;
    s.Tir3 = {QStringLiteral("4")};

    // The end of a game without a new one leaves the finished sheet's scores and turn count.
    GameState ended = s;
    ended.endGame();
    QCOMPARE(ended.CpuTurn, 0);
    QCOMPARE(ended.CpuTotal, 0);
    QCOMPARE(ended.CpuUpper, 0);
    QCOMPARE(ended.CpuTurnsPlayed, 14);
    QCOMPARE(ended.PlayerScore[14], 14);
    QCOMPARE(ended.List.size(), 14);

    s.newGame();
    QCOMPARE(std::count(std::begin(s.PlayerScore), std::end(s.PlayerScore), 0), 15);
    QVERIFY(s.List.isEmpty());
    QCOMPARE(s.CpuTurn, 0);
    QCOMPARE(s.CpuTurnsPlayed, 0);
    QCOMPARE(s.CpuTotal, 0);
    QCOMPARE(s.CpuUpper, 0);
    QCOMPARE(s.Tir3.size(), 1);
}

QTEST_GUILESS_MAIN(TestApp)
#include "test_app.moc"
