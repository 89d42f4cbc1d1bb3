// A whole game on a real form, from the first throw to the line saved in the history, and its
// moves kept in the file of games.
#include <QtTest>

#include "app/Unit1.h"
#include "history/GamesFile.h"
#include "tests/testsupport.h"

class TestWholeGame : public QObject
{
    Q_OBJECT
private slots:
    void wholeGameEndsWithItsTotalsSavedInTheHistory_data();
    void wholeGameEndsWithItsTotalsSavedInTheHistory();
};

void TestWholeGame::wholeGameEndsWithItsTotalsSavedInTheHistory_data()
{
    QTest::addColumn<bool>("gamesFileInTheWay");
    QTest::addColumn<bool>("saved");    // the answer to "Voulez-vous sauver les résultats ?"
    QTest::newRow("its moves kept in Parties.txt") << false << true;
    // A folder where the file of games goes: the game is not kept, and the player is told so,
    // after the questions; the history is saved all the same.
    QTest::newRow("Parties.txt a folder") << true << true;
    // Not saved: nothing of the game is kept, its moves neither.
    QTest::newRow("not saved: nothing kept") << false << false;
}

void TestWholeGame::wholeGameEndsWithItsTotalsSavedInTheHistory()
{
    QFETCH(bool, gamesFileInTheWay);
    QFETCH(bool, saved);
    TempWorkDir dir(kHeaderOnly);
    if (gamesFileInTheWay)
        QVERIFY(QDir(dir.path()).mkdir(history::kGamesFile));
    TForm1 f;
    quint32 seed = 1000;
    f.hooks().SeedSource = [&seed] { return seed++; };
    f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
    f.FormShow();
    f.FormActivate();
    f.show();
    // No new game, then save: the window closes on the finished sheet; or not: it stays on it.
    BoxAnswerer answers({QMessageBox::No, saved ? QMessageBox::Yes : QMessageBox::No, QMessageBox::Ok});

    const int openRows[14] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int turn = 0; turn < 14; ++turn) {
        const int throws = turn % 3 + 1;   // early validation on two turns out of three
        for (int t = 1; t <= throws; ++t) {
            QVERIFY(f.LanceD->isEnabled());
            f.LanceDClick(f.LanceD);
            QTRY_VERIFY(diceStill(f));
        }
        if (throws < 3)
            f.ValiderClick(f.Valider);
        QTRY_VERIFY(!f.Timer6->isActive() && f.state().Res.size() == 5);
        QVERIFY(f.SG->isEnabled());

        // Place the hand in the first open category, as a click on the sheet would.
        const int row = openRows[turn];
        const QPoint at = f.SG->CellRect(1, row).center();
        QVERIFY(at.x() >= 0);
        f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        QVERIFY2(!f.SG->Cells(1, row).isEmpty(), qPrintable(QString::number(row)));
        waitUntil([&] { return !f.Timer7->isActive(); });
    }

    QCOMPARE(answers.texts.size(), gamesFileInTheWay ? 3 : 2);
    if (gamesFileInTheWay)
        QVERIFY2(answers.texts[2].startsWith(QStringLiteral("Les coups de la partie n'ont pas pu être ajoutés au "
                                                             "fichier Parties.txt : elle ne pourra pas être revue.\n(")),
                 qPrintable(answers.texts[2]));
    QVERIFY(answers.texts[0].endsWith(QStringLiteral("\nDésirez-vous commencer une nouvelle partie ?")));
    QCOMPARE(f.isVisible(), !saved);
    for (int row : openRows)
        QVERIFY2(!f.SG->Cells(2, row).isEmpty(), qPrintable(QString::number(row)));

    // The player's grand total is the sum of the placed points, with the bonus at 63 or more.
    int upper = 0, all = 0;
    for (int k = 1; k <= 14; ++k) {
        all += f.state().PlayerScore[k];
        if (k <= 6)
            upper += f.state().PlayerScore[k];
    }
    const QString player = f.SG->Cells(1, 17), cpu = f.SG->Cells(2, 17);
    QCOMPARE(player.toInt(), all + (upper >= 63 ? 50 : 0));
    QCOMPARE(player.size(), 3);
    QCOMPARE(cpu.size(), 3);
    QVERIFY(answers.texts[0].contains(player) && answers.texts[0].contains(cpu));

    if (!saved) {
        QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), kHeaderOnly);
        QVERIFY(!QFileInfo::exists(dir.file(history::kGamesFile)));
        return;
    }
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), kHeaderOnly + (player + cpu).toLatin1() + "\r\n");
    if (gamesFileInTheWay)
        return;
    // One line, the whole game: its totals, its fourteen placements a side, in the game's order.
    const history::GamesRead kept = history::readGames(dir.file(history::kGamesFile));
    QCOMPARE(kept.skipped, 0);
    QCOMPARE(kept.games.size(), 1);
    const match::GameRecord &game = kept.games.first();
    QCOMPARE(game.opponent, QStringLiteral("computer"));
    QCOMPARE(game.totals, (std::array<int, 2>{player.toInt(), cpu.toInt()}));
    QCOMPARE(game.moves, match::recordOf(*f.match(), game.date).moves);
    QVERIFY(qAbs(game.date.secsTo(QDateTime(QDate::currentDate(), QTime::currentTime(), Qt::UTC))) < 120);
}

QTEST_MAIN(TestWholeGame)
#include "test_wholegame.moc"
