// A new game at will, by the top strip's button or the key N: asked while a game is under way,
// at once on a fresh or finished sheet, nothing saved, and nothing while something moves.
#include <QtTest>

#include "app/Unit1.h"
#include "opponent/OpponentSwitch.h"
#include "tests/testsupport.h"

namespace {

namespace sheet = game::sheet;

// The sheet of a game about to start: labels, headers, the computed rows at 0.
QStringList freshSheet()
{
    QStringList fresh;
    for (int row = 0; row <= 17; ++row) {
        fresh << sheet::label(row);
        const bool computed = row == 7 || row == 8 || row == 17;
        fresh << (row == 0 ? "MOI" : computed ? "0" : "") << (row == 0 ? "CPU" : computed ? "0" : "");
    }
    return fresh;
}

} // namespace

class TestNewGame : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aNewGameAtWill_data();
    void aNewGameAtWill();
    void nothingHappensWhileDiceOrTheComputerMove();
    void theOpponentChosenOnABlankSheetPlaysAtOnce_data();
    void theOpponentChosenOnABlankSheetPlaysAtOnce();

private:
    // One whole turn: three throws, the hand in the first "MOI" cell, the computer's turn.
    void playOneTurn()
    {
        for (int i = 0; i < 3; ++i) {
            f->LanceDClick();
            landDice(*f);
        }
        f->Timer6Timer();
        const QPoint at = f->SG->CellRect(1, 1).center();
        f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        for (int guard = 0; guard < 100 && f->Timer7->isActive(); ++guard)
            f->Timer7Timer();
    }

    FormFixture f;
};

void TestNewGame::init()
{
    f.open(kHeaderOnly);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->hooks().SeedSource = [] { return 4242u; };
    f->FormActivate();
}

void TestNewGame::cleanup()
{
    f.reset();
}

void TestNewGame::aNewGameAtWill_data()
{
    QTest::addColumn<QString>("before");    // what was played: nothing, a throw, a turn, a finished game
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<int>("answer");        // the answer to the question, if one comes
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("fresh");        // a new game started
    QTest::newRow("fresh sheet, button: at once") << "nothing" << false << int(QMessageBox::NoButton) << false << true;
    QTest::newRow("after a throw, key, Non: the game goes on") << "throw" << true << int(QMessageBox::No) << true
                                                               << false;
    QTest::newRow("after a throw, key, Oui") << "throw" << true << int(QMessageBox::Yes) << true << true;
    QTest::newRow("after a whole turn, button, Oui") << "turn" << false << int(QMessageBox::Yes) << true << true;
    QTest::newRow("after a whole turn, button, Non") << "turn" << false << int(QMessageBox::No) << true << false;
    QTest::newRow("finished sheet, key: at once") << "finished" << true << int(QMessageBox::NoButton) << false
                                                  << true;
}

void TestNewGame::aNewGameAtWill()
{
    QFETCH(QString, before);
    QFETCH(bool, byKey);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, fresh);
    if (before == QLatin1String("throw")) {
        f->LanceDClick();
        landDice(*f);
    } else if (before == QLatin1String("turn")) {
        playOneTurn();
    } else if (before == QLatin1String("finished")) {
        // Non, then Non at the end: the finished sheet stays, the computer has played its 14 turns.
        for (int row = 1; row <= 16; ++row)
            fillCell(*f, 1, row, row);
        f->state().CpuTurnsPlayed = 14;
    }
    const QStringList sheetBefore = sheetCells(*f);
    const QStringList turnsBefore = f->state().List;
    const int throwBefore = f->state().ThrowNo;
    const QByteArray history = f.dir().readFile(QStringLiteral("Scores.txt"));
    f->Label5->setText(QStringLiteral("Vous avez un Brelan!"));

    BoxAnswerer answers(asked ? QList<QMessageBox::StandardButton>{QMessageBox::StandardButton(answer)}
                              : QList<QMessageBox::StandardButton>{});
    if (byKey)
        QTest::keyClick(f.get(), Qt::Key_N);
    else
        QTest::mouseClick(f->NewGameButton, Qt::LeftButton);

    QCOMPARE(answers.texts.size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(answers.texts.first(), QStringLiteral("Abandonner la partie en cours ?\nElle ne sera pas enregistrée."));
    QCOMPARE(f.dir().readFile(QStringLiteral("Scores.txt")), history);   // nothing saved, ever
    QVERIFY(!QFileInfo::exists(f.dir().file(QStringLiteral("Parties.txt"))));   // nor its moves kept
    QVERIFY(!f->Scores->isVisible());
    if (fresh) {
        QCOMPARE(sheetCells(*f), freshSheet());
        QCOMPARE(f->state().ThrowNo, 0);
        QCOMPARE(f->state().CpuTurnsPlayed, 0);
        QCOMPARE(f->state().CpuTurn, 0);
        QCOMPARE(f->state().List.size(), 14);
        // As at start-up: an empty line, the throw on, nothing to validate or place.
        QCOMPARE(f->Label5->text(), QString());
        QVERIFY(f->LanceD->isEnabled());
        QVERIFY(!f->Valider->isEnabled());
        QVERIFY(!f->SG->isEnabled());
        for (int i = 1; i <= 5; ++i)   // the dice off the tray, as before a first throw
            QVERIFY(!f->die(i)->geometry().intersects(f->rect()));
    } else {
        QCOMPARE(sheetCells(*f), sheetBefore);
        QCOMPARE(f->state().List, turnsBefore);
        QCOMPARE(f->state().ThrowNo, throwBefore);
        QCOMPARE(f->Label5->text(), QStringLiteral("Vous avez un Brelan!"));
    }
}

void TestNewGame::theOpponentChosenOnABlankSheetPlaysAtOnce_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("atOnce");
    QTest::newRow("a blank sheet: at once") << "nothing" << true;
    QTest::newRow("the blank sheet of a new game after a turn: at once") << "turn, N" << true;
    QTest::newRow("after a throw: from the next game") << "throw" << false;
    QTest::newRow("after a whole turn: from the next game") << "turn" << false;
    QTest::newRow("a finished sheet: from the next game") << "finished" << false;
}

void TestNewGame::theOpponentChosenOnABlankSheetPlaysAtOnce()
{
    QFETCH(QString, before);
    QFETCH(bool, atOnce);
    // Passing over the expert starts no solve of its table here.
    f->opponentSwitch()->setSolver(
        [](const std::function<void(int)> &, const std::atomic<bool> *) { return std::optional<advisor::Strategy>(); });
    if (before == QLatin1String("throw")) {
        f->LanceDClick();
        landDice(*f);
    } else if (before.startsWith(QLatin1String("turn"))) {
        playOneTurn();
        if (before.endsWith(QLatin1String("N"))) {
            BoxAnswerer answers({QMessageBox::Yes});
            QTest::keyClick(f.get(), Qt::Key_N);
        }
    } else if (before == QLatin1String("finished")) {
        for (int row = 1; row <= 16; ++row)
            fillCell(*f, 1, row, row);
        f->state().CpuTurnsPlayed = 14;
    }
    const QStringList sheetBefore = sheetCells(*f);
    QTest::keyClick(f.get(), Qt::Key_A);   // the expert
    QTest::keyClick(f.get(), Qt::Key_A);   // a friend
    QCOMPARE(f->opponentSwitch()->chosen(), game::Adversary::Friend);
    QCOMPARE(f->opponentSwitch()->current(), atOnce ? game::Adversary::Friend : game::Adversary::Computer);
    QCOMPARE(f->state().Opponent, f->opponentSwitch()->current());
    QCOMPARE(f->SG->Cells(2, 0), QString::fromLatin1(atOnce ? "AMI" : "CPU"));
    QCOMPARE(f->Adversaire->text().contains(QStringLiteral("Prochaine partie")), !atOnce);
    if (atOnce) {
        QStringList fresh = freshSheet();
        fresh[2] = QStringLiteral("AMI");
        QCOMPARE(sheetCells(*f), fresh);
        QVERIFY(f->LanceD->isEnabled());
        QCOMPARE(f->Label5->text(), QStringLiteral("À vous de jouer !"));
    } else {
        QCOMPARE(sheetCells(*f), sheetBefore);
    }
}

void TestNewGame::nothingHappensWhileDiceOrTheComputerMove()
{
    f->LanceDClick();
    QVERIFY(f->Timer1->isActive());
    BoxAnswerer answers({QMessageBox::Yes});
    QTest::keyClick(f.get(), Qt::Key_N);
    QCOMPARE(answers.texts, QStringList());
    QCOMPARE(f->state().ThrowNo, 1);
    landDice(*f);

    // The computer's turn, under way after the player's placement.
    for (int i = 0; i < 2; ++i) {
        f->LanceDClick();
        landDice(*f);
    }
    f->Timer6Timer();
    const QPoint at = f->SG->CellRect(1, 1).center();
    f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    QVERIFY(f->Timer7->isActive());
    QTest::mouseClick(f->NewGameButton, Qt::LeftButton);
    QCOMPARE(answers.texts, QStringList());
    QVERIFY(!f->SG->Cells(1, 1).isEmpty());
}

QTEST_MAIN(TestNewGame)
#include "test_newgame.moc"
