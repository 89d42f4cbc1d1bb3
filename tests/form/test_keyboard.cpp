// The game played from the keyboard, on a real window offscreen: each key does what a click could
// do at that moment and nothing when it could not, the sheet's cursor, and a whole game by keys.
#include <QtTest>

#include "game/Sheet.h"
#include "tests/testsupport.h"

namespace {
namespace sheet = game::sheet;

// Where the game stands when the key is pressed.
enum class Moment { Start, Thrown, ThirdThrow, Evaluated, ComputerRolling, PanelOpen };

int placedCells(const TForm1 &f)
{
    int n = 0;
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row)
        n += sheet::isCategoryRow(row) && !f.SG->Cells(sheet::kPlayerColumn, row).isEmpty();
    return n;
}
} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aKeyActsOnlyWhenAClickCould_data();
    void aKeyActsOnlyWhenAClickCould();
    void arrowsSkipTakenRowsAndReturnPlacesAtTheCursor();
    void aWholeGameByKeysAlone();

private:
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void reach(Moment moment);

    FormFixture f;
    QList<QUrl> m_opened;
};

void TestKeyboard::init()
{
    f.open(kHeaderOnly);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->hooks().SeedSource = [] { return 2024u; };
    m_opened.clear();
    f->hooks().OpenUrl = [this](const QUrl &url) {
        m_opened << url;
        return true;
    };
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QTRY_VERIFY(f->activated());
}

void TestKeyboard::cleanup()
{
    f.reset();
}

void TestKeyboard::press(int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(f.get(), Qt::Key(key), modifiers);
}

void TestKeyboard::reach(Moment moment)
{
    switch (moment) {
    case Moment::Start: break;
    case Moment::PanelOpen: f->BitBtn1Click(); break;
    case Moment::Thrown:
        f->LanceDClick();
        landDice(*f);
        break;
    case Moment::ThirdThrow:
        for (int k = 0; k < 3; ++k) {
            f->LanceDClick();
            landDice(*f);
        }
        f->Timer6->stop();
        break;
    case Moment::Evaluated:
    case Moment::ComputerRolling:
        f->LanceDClick();
        landDice(*f);
        f->ValiderClick();
        f->Timer6Timer();
        if (moment == Moment::ComputerRolling) {
            const QPoint at = f->SG->CellRect(1, sheet::kRowPlus).center();
            f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        }
        break;
    }
}

void TestKeyboard::aKeyActsOnlyWhenAClickCould_data()
{
    QTest::addColumn<int>("moment");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("throwNo");
    QTest::addColumn<bool>("pending");      // a throw held for the end of the computer's turn
    QTest::addColumn<bool>("die3Kept");
    QTest::addColumn<int>("placed");        // "MOI" cells holding a score
    QTest::addColumn<bool>("panel");
    QTest::addColumn<bool>("window");
    QTest::addColumn<int>("pagesOpened");
    const int none = Qt::NoModifier;
    auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };
    const int start = int(Moment::Start), thrown = int(Moment::Thrown), third = int(Moment::ThirdThrow);
    const int evaluated = int(Moment::Evaluated), rolling = int(Moment::ComputerRolling), open = int(Moment::PanelOpen);

    row("Space throws") << start << int(Qt::Key_Space) << none << 1 << false << false << 0 << false << true << 0;
    row("Space after the third throw does nothing") << third << int(Qt::Key_Space) << none << 3 << false << false << 0 << false << true << 0;
    row("Space while the computer rolls is held") << rolling << int(Qt::Key_Space) << none << 0 << true << false << 1 << false << true << 0;
    row("3 keeps die 3") << thrown << int(Qt::Key_3) << none << 1 << false << true << 0 << false << true << 0;
    row("3 before any throw does nothing") << start << int(Qt::Key_3) << none << 0 << false << false << 0 << false << true << 0;
    row("Return before the first throw does nothing") << start << int(Qt::Key_Return) << none << 0 << false << false << 0 << false << true << 0;
    row("Return after a throw validates early") << thrown << int(Qt::Key_Return) << none << 3 << false << false << 0 << false << true << 0;
    row("Enter as Return") << thrown << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 3 << false << false << 0 << false << true << 0;
    // No arrow yet: Return is "Valider" again, never a placement.
    row("Return on the sheet without an arrow places nothing") << evaluated << int(Qt::Key_Return) << none << 3 << false << false << 0 << false << true << 0;
    row("S opens the history") << start << int(Qt::Key_S) << none << 0 << false << false << 0 << true << true << 0;
    row("S closes the history") << open << int(Qt::Key_S) << none << 0 << false << false << 0 << false << true << 0;
    row("Escape closes the history") << open << int(Qt::Key_Escape) << none << 0 << false << false << 0 << false << true << 0;
    row("Escape without the history does nothing") << start << int(Qt::Key_Escape) << none << 0 << false << false << 0 << false << true << 0;
    row("F1 opens the help page") << start << int(Qt::Key_F1) << none << 0 << false << false << 0 << false << true << 1;
    row("Q alone does nothing") << start << int(Qt::Key_Q) << none << 0 << false << false << 0 << false << true << 0;
    row("Ctrl+Space does not throw") << start << int(Qt::Key_Space) << int(Qt::ControlModifier) << 0 << false << false << 0 << false << true << 0;
    row("Ctrl+Q closes the game") << start << int(Qt::Key_Q) << int(Qt::ControlModifier) << 0 << false << false << 0 << false << false << 0;
}

void TestKeyboard::aKeyActsOnlyWhenAClickCould()
{
    QFETCH(int, moment);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, throwNo);
    QFETCH(bool, pending);
    QFETCH(bool, die3Kept);
    QFETCH(int, placed);
    QFETCH(bool, panel);
    QFETCH(bool, window);
    QFETCH(int, pagesOpened);

    reach(Moment(moment));
    press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f->state().ThrowNo, throwNo);
    QCOMPARE(f->state().ThrowPending, pending);
    QCOMPARE(f->mark(3)->Left() != -60, die3Kept);
    QCOMPARE(placedCells(*f), placed);
    QCOMPARE(f->Scores->isVisible(), panel);
    QCOMPARE(f->isVisible(), window);
    QCOMPARE(m_opened.size(), pagesOpened);
}

void TestKeyboard::arrowsSkipTakenRowsAndReturnPlacesAtTheCursor()
{
    f->SG->setCells(1, 1, QStringLiteral("3"));
    f->SG->setCells(1, 2, QStringLiteral("0"));
    f->SG->setCells(1, sheet::kRowPlus, QStringLiteral("22"));
    QCOMPARE(f->SG->cursorRow(), -1);
    reach(Moment::Evaluated);
    // The cursor opens on the first open category, top down.
    QCOMPARE(f->SG->cursorCol(), 1);
    QCOMPARE(f->SG->cursorRow(), 3);
    const QList<std::pair<int, int>> moves = {{Qt::Key_Up, 3},    {Qt::Key_Down, 4}, {Qt::Key_Right, 5},
                                              {Qt::Key_Down, 6},  {Qt::Key_Down, sheet::kRowMoins},
                                              {Qt::Key_Left, 6}, {Qt::Key_Down, sheet::kRowMoins}};
    for (const auto &[key, row] : moves) {
        press(key);
        QCOMPARE(f->SG->cursorRow(), row);
    }
    press(Qt::Key_Return);
    QVERIFY(!f->SG->Cells(1, sheet::kRowMoins).isEmpty());
    QVERIFY(f->Timer7->isActive());
    QVERIFY(!f->SG->isEnabled());
    f->Timer7->stop();
    // The next turn's cursor waits for an arrow again.
    reach(Moment::Evaluated);
    QCOMPARE(f->SG->cursorRow(), 3);
    press(Qt::Key_Return);
    QCOMPARE(placedCells(*f), 4);
}

void TestKeyboard::aWholeGameByKeysAlone()
{
    BoxAnswerer answers({QMessageBox::No, QMessageBox::No});
    auto diceStill = [this] {
        for (int i = 1; i <= 5; ++i)
            if (f->dieTimer(i)->isActive())
                return false;
        return true;
    };
    for (int turn = 0; turn < 14; ++turn) {
        for (int k = 0; k < 3; ++k) {
            press(Qt::Key_Space);
            QTRY_VERIFY(diceStill());
        }
        QTRY_VERIFY(f->SG->isEnabled() && f->state().Res.size() == 5);
        // Onto the first open category and back: the cursor has been moved, so Return places.
        press(Qt::Key_Down);
        press(Qt::Key_Up);
        press(Qt::Key_Return);
        QCOMPARE(placedCells(*f), turn + 1);
        QTRY_VERIFY_WITH_TIMEOUT(!f->Timer7->isActive(), 10000);
    }
    QCOMPARE(answers.texts.size(), 2);
    QCOMPARE(f->state().CpuTurnsPlayed, 14);
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row)
        if (sheet::isCategoryRow(row))
            QVERIFY(!f->SG->Cells(sheet::kCpuColumn, row).isEmpty());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
