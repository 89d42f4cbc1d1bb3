// A friend at the same table, on a real window offscreen: the two sides take turns on one sheet,
// each in its own column under the player's rules, by mouse and by keys; the verdict, the friend's
// history "ScoresAmi.txt", the switch's third choice, and the advice for whoever plays.
#include <QtTest>

#include "advisor/Coach.h"
#include "app/Unit1.h"
#include "game/Settings.h"
#include "opponent/OpponentSwitch.h"
#include "stats/StatisticsWindow.h"
#include "tests/testsupport.h"

using game::Adversary;
using game::Seat;
namespace sheet = game::sheet;

namespace {

const QString kPlayersTurn = QStringLiteral("À vous de jouer !");
const QString kFriendsTurn = QStringLiteral("À toi de jouer, AMI !");

// The category rows in sheet order: faces 1 to 6, then PLUS to YAM.
const int kCategoryRows[14] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};

// A throw showing `hand`, stopped there with "Valider" and gathered: the sheet takes it.
void throwHand(TForm1 &f, const QString &hand)
{
    f.LanceDClick(f.LanceD);
    for (int i = 0; i < 5; ++i)
        f.state().Tir3[i] = hand.mid(i, 1);
    landDice(f);
    f.ValiderClick(f.Valider);
    f.Timer6Timer();
}

void clickCell(TForm1 &f, int col, int row)
{
    const QPoint at = f.SG->CellRect(col, row).center();
    f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
}

int filledCells(const TForm1 &f, int col)
{
    int n = 0;
    for (int row : kCategoryRows)
        n += f.SG->Cells(col, row).isEmpty() ? 0 : 1;
    return n;
}

QString settingsText()
{
    QFile file(game::settingsFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The hands of a side, one per category in sheet order. The face rows make 63 (three of each
// face: the bonus, just) or 62 (two ones: none for a player, though the computer's rule would give
// it); the lower rows the same for both: 28 + 7 + 25 + 25 + 12 + 30 + 40 + 50 = 217.
QStringList handsWithUpper(int upper)
{
    return {upper == 63 ? "11123" : "11234", "22213", "33312", "44412", "55512", "66612",
            "66655", "11122", "12345", "23456", "44412", "22333", "66661", "55555"};
}

} // namespace

class TestFriend : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aWholeGameOfTwoPlayers_data();
    void aWholeGameOfTwoPlayers();
    void aClickInTheOtherSidesColumnIsRefused_data();
    void aClickInTheOtherSidesColumnIsRefused();
    void theKeysPlayForWhoeverPlays();
    void theSwitchOffersAFriend_data();
    void theSwitchOffersAFriend();
    void theHistoryAndStatisticsShowTheFriendsGames();
    void theAdviceIsForWhoeverPlays();

private:
    // A game against a friend, started on a shown window (the sheet's second column then takes
    // clicks): the player's first turn is ready.
    void startFriendsGame()
    {
        f->opponentSwitch()->choose(Adversary::Friend);
        f->FormShow();
        f->FormActivate();
        f->show();
    }

    FormFixture f;
};

void TestFriend::init()
{
    f.open(kHeaderOnly);
    f->hooks().SeedSource = [seed = 2024u]() mutable { return seed++; };
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    // A switch passing over the expert starts no solve of its table here.
    f->opponentSwitch()->setSolver(
        [](const std::function<void(int)> &, const std::atomic<bool> *) { return std::optional<advisor::Strategy>(); });
}

void TestFriend::cleanup()
{
    f.reset();
}

void TestFriend::aWholeGameOfTwoPlayers_data()
{
    QTest::addColumn<int>("playerUpper");
    QTest::addColumn<int>("friendUpper");
    QTest::addColumn<QStringList>("playerTotals");   // BONUS, TOTAL, TOTAUX
    QTest::addColumn<QStringList>("friendTotals");
    QTest::addColumn<QString>("verdict");
    QTest::newRow("the player wins; 62 earns the friend no bonus")
        << 63 << 62 << QStringList{"50", "113", "330"} << QStringList{"0", "62", "279"}
        << "Vous gagnez avec 330 Points contre: 279";
    QTest::newRow("the friend wins with the bonus at 63")
        << 62 << 63 << QStringList{"0", "62", "279"} << QStringList{"50", "113", "330"}
        << "Votre AMI gagne avec 330 Points contre: 279";
    QTest::newRow("a draw") << 63 << 63 << QStringList{"50", "113", "330"} << QStringList{"50", "113", "330"}
                            << "Vous faites match-nul avec votre AMI pour: 330 Points chacun.";
}

// Fourteen rounds of the player then the friend, by the mouse: each turn has the whole throw,
// each side writes its own column alone, both follow the player's totals, the verdict names the
// winner, and the game goes to ScoresAmi.txt alone.
void TestFriend::aWholeGameOfTwoPlayers()
{
    QFETCH(int, playerUpper);
    QFETCH(int, friendUpper);
    QFETCH(QStringList, playerTotals);
    QFETCH(QStringList, friendTotals);
    QFETCH(QString, verdict);
    startFriendsGame();
    QCOMPARE(f->state().Opponent, Adversary::Friend);
    QCOMPARE(f->SG->Cells(sheet::kCpuColumn, sheet::kRowHeader), QStringLiteral("AMI"));
    QCOMPARE(f->state().List.size(), 0);   // no computer's hands drawn
    QCOMPARE(f.dir().readFile(QStringLiteral("ScoresAmi.txt")), kHeaderOnly);   // made silently

    const QStringList hands[2] = {handsWithUpper(playerUpper), handsWithUpper(friendUpper)};
    // No new game, then save: the window closes on the finished sheet.
    BoxAnswerer answers({QMessageBox::No, QMessageBox::Yes});
    for (int turn = 0; turn < 14; ++turn) {
        for (Seat side : {game::kPlayerSeat, game::kSecondSeat}) {
            const bool player = side == game::kPlayerSeat;
            const int col = sheet::columnOf(side), otherCol = player ? sheet::kCpuColumn : sheet::kPlayerColumn;
            QCOMPARE(f->state().Playing, side);
            QCOMPARE(f->Label5->text(), player ? kPlayersTurn : kFriendsTurn);
            // The dice are off the tray and the throw is open, as at a new turn.
            QVERIFY(f->LanceD->isEnabled());
            QVERIFY(!f->SG->isEnabled());
            for (int i = 1; i <= 5; ++i)
                QVERIFY(f->die(i)->Left() < 0);
            throwHand(*f, hands[player ? 0 : 1][turn]);
            QVERIFY(f->Label5->text().startsWith(player ? QStringLiteral("MOI : ") : QStringLiteral("AMI : ")));
            const int otherBefore = filledCells(*f, otherCol);
            clickCell(*f, col, kCategoryRows[turn]);
            QCOMPARE(filledCells(*f, col), turn + 1);
            QCOMPARE(filledCells(*f, otherCol), otherBefore);
            QVERIFY(!f->Timer7->isActive());   // no computer's turn
            if (turn == 13 && !player)
                break;
        }
    }

    QCOMPARE(answers.texts.size(), 2);
    QCOMPARE(answers.texts[0], verdict + QStringLiteral("\nDésirez-vous commencer une nouvelle partie ?"));
    for (int side = 0; side < 2; ++side) {
        const int col = side == 0 ? sheet::kPlayerColumn : sheet::kCpuColumn;
        const QStringList &totals = side == 0 ? playerTotals : friendTotals;
        QCOMPARE((QStringList{f->SG->Cells(col, sheet::kRowBonus), f->SG->Cells(col, sheet::kRowTotal),
                              f->SG->Cells(col, sheet::kRowTotaux)}),
                 totals);
    }
    const QString line = playerTotals[2] + friendTotals[2];
    QCOMPARE(f.dir().readFile(QStringLiteral("ScoresAmi.txt")), kHeaderOnly + line.toLatin1() + "\r\n");
    QCOMPARE(f.dir().readFile(QStringLiteral("Scores.txt")), kHeaderOnly);
    QCOMPARE(f.dir().readFile(QStringLiteral("ScoresExpert.txt")), QByteArray("<missing>"));
    QCOMPARE(itemsOf(f->Lcpu).constLast(), friendTotals[2]);
    QVERIFY(!f->isVisible());
}

void TestFriend::aClickInTheOtherSidesColumnIsRefused_data()
{
    QTest::addColumn<bool>("friendsTurn");
    QTest::newRow("the player's turn, on the AMI column") << false;
    QTest::newRow("the friend's turn, on the MOI column") << true;
}

// A hand is placed only in the column of the side playing; the refused click changes nothing and
// the turn goes on.
void TestFriend::aClickInTheOtherSidesColumnIsRefused()
{
    QFETCH(bool, friendsTurn);
    startFriendsGame();
    if (friendsTurn) {
        throwHand(*f, QStringLiteral("12345"));
        clickCell(*f, sheet::kPlayerColumn, sheet::kRowYam);
    }
    const Seat side = friendsTurn ? game::kSecondSeat : game::kPlayerSeat;
    const int own = sheet::columnOf(side), other = friendsTurn ? sheet::kPlayerColumn : sheet::kCpuColumn;
    throwHand(*f, QStringLiteral("66666"));
    const QStringList before = sheetCells(*f);
    clickCell(*f, other, sheet::kRowBrelan);
    QCOMPARE(sheetCells(*f), before);
    QCOMPARE(f->state().Playing, side);
    QVERIFY(f->SG->isEnabled());
    clickCell(*f, own, sheet::kRowBrelan);
    QCOMPARE(f->SG->Cells(own, sheet::kRowBrelan), QStringLiteral("18"));
    // A screen reader names the cell by its side: "AMI", not "CPU", for the friend's.
    QCOMPARE(f->SG->item(sheet::kRowBrelan, own)->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("%1, Brelan : 18").arg(friendsTurn ? QStringLiteral("AMI") : QStringLiteral("MOI")));
    QCOMPARE(f->state().Playing, friendsTurn ? game::kPlayerSeat : game::kSecondSeat);
}

// Space throws, Return validates, the arrows move the frame over the open cells of whoever plays
// and Return places there: the same keys for both sides.
void TestFriend::theKeysPlayForWhoeverPlays()
{
    startFriendsGame();
    // The player fills "2", the friend "2", then the player "3": the frame starts on the first
    // open cell of whoever plays and Down moves it to the next.
    const std::pair<Seat, int> turns[] = {{game::kPlayerSeat, 2}, {game::kSecondSeat, 2}, {game::kPlayerSeat, 3}};
    for (const auto &[side, row] : turns) {
        const int col = sheet::columnOf(side);
        const QStringList before = sheetCells(*f);
        QTest::keyClick(f.get(), Qt::Key_Space);
        landDice(*f);
        QTest::keyClick(f.get(), Qt::Key_Return);   // stops after the first throw
        f->Timer6Timer();
        QCOMPARE(f->SG->cursorCol(), col);
        QCOMPARE(f->SG->cursorRow(), 1);
        QTest::keyClick(f.get(), Qt::Key_Down);
        QCOMPARE(f->SG->cursorRow(), row);
        QTest::keyClick(f.get(), Qt::Key_Return);
        // That cell alone, and the computed ones of its column, changed.
        const QStringList after = sheetCells(*f);
        for (int r = 0; r < sheet::kRowCount; ++r)
            for (int c = 0; c < sheet::kColumnCount; ++c) {
                const int i = r * sheet::kColumnCount + c;
                const bool mayChange = c == col && (r == row || !sheet::isCategoryRow(r));
                QVERIFY2(mayChange || after[i] == before[i], qPrintable(QStringLiteral("%1,%2").arg(c).arg(r)));
            }
        QVERIFY(!f->SG->Cells(col, row).isEmpty());
    }
    QCOMPARE(f->state().Playing, game::kSecondSeat);
    QCOMPARE(f->Label5->text(), kFriendsTurn);
}

void TestFriend::theSwitchOffersAFriend_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("next");
    QTest::newRow("two clicks: the third choice") << "click click" << int(Adversary::Friend);
    QTest::newRow("three clicks: past the friend, the first level") << "click click click" << int(Adversary::Beginner);
    QTest::newRow("six clicks: round to the computer, past the table") << "click click click click click click" << int(Adversary::Computer);
    QTest::newRow("A twice: the third choice") << "a a" << int(Adversary::Friend);
    QTest::newRow("A six times: round to the computer, past the table") << "a a a a a a" << int(Adversary::Computer);
    QTest::newRow("a click, then A") << "click a" << int(Adversary::Friend);
}

// Once a game is under way, the switch's third choice waits for the next game like the others and
// is remembered; that game is the friend's: its column headed "AMI", no hands drawn, the player's
// turn first.
void TestFriend::theSwitchOffersAFriend()
{
    QFETCH(QString, how);
    QFETCH(int, next);
    f->FormShow();
    f->FormActivate();
    f->LanceDClick(f->LanceD);
    landDice(*f);
    // The sixth of a round opens the table window, which is left without a table.
    TableWindowAnswerer passBy;
    for (const QString &step : how.split(QLatin1Char(' '))) {
        if (step == QLatin1String("click"))
            f->Adversaire->click();
        else
            QTest::keyClick(f.get(), Qt::Key_A);
    }
    QCOMPARE(f->opponentSwitch()->chosen(), Adversary(next));
    QCOMPARE(passBy.answered, how.count(QLatin1Char(' ')) == 5 ? 1 : 0);
    QCOMPARE(f->state().Opponent, Adversary::Computer);
    const bool friendNext = Adversary(next) == Adversary::Friend;
    QCOMPARE(settingsText().contains(QStringLiteral("choix=ami")), friendNext);
    if (friendNext)
        QCOMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Ordinateur\nProchaine partie : Un ami"));

    BoxAnswerer abandon({QMessageBox::Yes});
    QTest::keyClick(f.get(), Qt::Key_N);
    QCOMPARE(abandon.texts.size(), 1);
    QCOMPARE(f->state().Opponent, Adversary(next));
    QCOMPARE(f->SG->Cells(sheet::kCpuColumn, sheet::kRowHeader),
             friendNext ? QStringLiteral("AMI") : QStringLiteral("CPU"));
    QCOMPARE(f->Label5->text(), friendNext ? kPlayersTurn : QString());
    if (!friendNext)
        return;
    QCOMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Un ami"));
    QCOMPARE(f->state().List.size(), 0);
    // A new window on the same settings plays against the friend from its first game.
    f->close();
    TForm1 again;
    QCOMPARE(again.opponentSwitch()->chosen(), Adversary::Friend);
    again.FormActivate();
    QCOMPARE(again.state().Opponent, Adversary::Friend);
}

// The panel and the statistics show the friend's games under "AMI", from ScoresAmi.txt alone,
// and the erase asks about them.
void TestFriend::theHistoryAndStatisticsShowTheFriendsGames()
{
    QVERIFY(f.dir().writeFile(QStringLiteral("ScoresAmi.txt"), "000000\r\n150230\r\n201160\r\n"));
    startFriendsGame();
    QCOMPARE(f->Label1->text(), QStringLiteral("AMI"));
    QVERIFY(f->Label1->geometry().right() < f->PanelStatsButton->x());
    QCOMPARE(itemsOf(f->Lmoi), (QStringList{"000", "150", "201"}));
    QCOMPARE(itemsOf(f->Lcpu), (QStringList{"000", "230", "160"}));
    QCOMPARE(f->Scores->accessibleDescription(), QStringLiteral("Parties contre un ami (ScoresAmi.txt)"));

    f->showStatistics();
    QCOMPARE(f->statistics()->windowTitle(), QStringLiteral("Statistiques contre un ami"));
    QCOMPARE(f->statistics()->figures().played(), 2);
    QCOMPARE(f->statistics()->figures().cpuBest, 230);
    QStringList headings;
    for (const QLabel *label : f->statistics()->findChildren<QLabel *>())
        headings << label->text();
    QVERIFY2(headings.contains(QStringLiteral("MOI")) && headings.contains(QStringLiteral("AMI"))
                 && !headings.contains(QStringLiteral("CPU")),
             qPrintable(headings.join(QLatin1Char('|'))));

    BoxAnswerer answers({QMessageBox::Yes});
    f->SpeedButton2Click();
    QCOMPARE(answers.texts, QStringList{"Voulez-vous EFFACER les résultats contre votre AMI ?"});
    QCOMPARE(f.dir().readFile(QStringLiteral("ScoresAmi.txt")), kHeaderOnly);
    QCOMPARE(f.dir().readFile(QStringLiteral("Scores.txt")), kHeaderOnly);
    QCOMPARE(f->statistics()->figures().played(), 0);
    f->statistics()->close();
}

// "Conseil" on the friend's turn reads the friend's column: it marks the friend's best open cell
// there, one the player has already filled.
void TestFriend::theAdviceIsForWhoeverPlays()
{
    startFriendsGame();
    // Both columns open on "BRELAN" and "YAM" alone: a small table covers both sides.
    for (int col : {sheet::kPlayerColumn, sheet::kCpuColumn})
        for (int row : kCategoryRows)
            if (row != sheet::kRowBrelan && row != sheet::kRowYam)
                fillCell(*f, col, row, 0);
    advisor::Position from;
    from.taken = quint16(((1u << 14) - 1) & ~(1u << 10) & ~(1u << 13));
    f->coach()->setSolver([from](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<advisor::Strategy>(advisor::Strategy::solveFrom(from));
    });
    f->coach()->setOn(true);
    waitUntil([&] { return f->coach()->ready(); });

    throwHand(*f, QStringLiteral("55555"));
    QCOMPARE(f->SG->adviceCol(), sheet::kPlayerColumn);
    QCOMPARE(f->SG->adviceRow(), sheet::kRowYam);
    clickCell(*f, sheet::kPlayerColumn, sheet::kRowYam);

    throwHand(*f, QStringLiteral("55555"));
    QCOMPARE(f->state().Playing, game::kSecondSeat);
    QCOMPARE(f->SG->adviceCol(), sheet::kCpuColumn);
    QCOMPARE(f->SG->adviceRow(), sheet::kRowYam);
    QVERIFY(!f->SG->cellTip(sheet::kCpuColumn, sheet::kRowBrelan).isEmpty());
    QVERIFY(f->SG->cellTip(sheet::kPlayerColumn, sheet::kRowBrelan).isEmpty());
}

QTEST_MAIN(TestFriend)
#include "test_friend.moc"
