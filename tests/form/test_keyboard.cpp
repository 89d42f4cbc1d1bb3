// The game played from the keyboard, on a real window offscreen: each key does what a click could
// do at that moment and nothing when it could not, the keys shown on the dice, the sheet's cursor,
// and a whole game by keys.
#include <QPainter>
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

QWidget *keyCap(const TForm1 &f, int i)
{
    return f.findChild<QWidget *>(QStringLiteral("Touche%1").arg(i));
}

// The key caps shown, die by die ("10100": on dice 1 and 3).
QString capsShown(const TForm1 &f)
{
    QString shown;
    for (int i = 1; i <= 5; ++i)
        shown += keyCap(f, i) && keyCap(f, i)->isVisible() ? QLatin1Char('1') : QLatin1Char('0');
    return shown;
}

// What the window shows where die i lies, against the die alone painted on the bare tray.
QImage windowOverDie(TForm1 &f, int i)
{
    return f.grab(f.die(i)->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage dieOnBareTray(TForm1 &f, int i, const QImage &bareWindow)
{
    const QRect at = f.die(i)->geometry();
    QImage out = bareWindow.copy(at).convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    f.die(i)->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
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
    void theDiceShowTheirKeysOnceTheDiceArePlayedByKeys_data();
    void theDiceShowTheirKeysOnceTheDiceArePlayedByKeys();
    void theKeysGoWithThePlayersDiceAtRestOnly();
    void arrowsSkipTakenRowsAndReturnPlacesAtTheCursor();
    void theCursorGoesRoundTheOpenCells_data();
    void theCursorGoesRoundTheOpenCells();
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
    // The announced hand names the cursor's cell, where the sheet opens: Return places it there.
    row("Return on the sheet places on the cursor's cell") << evaluated << int(Qt::Key_Return) << none << 0 << false << false << 1 << false << true << 0;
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

void TestKeyboard::theDiceShowTheirKeysOnceTheDiceArePlayedByKeys_data()
{
    QTest::addColumn<int>("key");       // pressed once the first throw, made by a click, has landed
    QTest::addColumn<bool>("shown");
    QTest::newRow("clicks only") << 0 << false;
    QTest::newRow("3 keeps a die") << int(Qt::Key_3) << true;
    QTest::newRow("Space throws again") << int(Qt::Key_Space) << true;
    // Shortcuts of buttons and of the sheet: a mouse player may use them, and the tray stays his.
    QTest::newRow("Return validates") << int(Qt::Key_Return) << false;
    QTest::newRow("an arrow") << int(Qt::Key_Down) << false;
    QTest::newRow("F1 opens the help") << int(Qt::Key_F1) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
}

void TestKeyboard::theDiceShowTheirKeysOnceTheDiceArePlayedByKeys()
{
    QFETCH(int, key);
    QFETCH(bool, shown);
    const QImage bare = f->grab().toImage();
    f->LanceDClick();
    landDice(*f);
    if (key)
        press(key);
    landDice(*f);
    QCOMPARE(capsShown(*f), shown ? QStringLiteral("11111") : QStringLiteral("00000"));
    for (int i = 1; i <= 5; ++i) {
        const QImage seen = windowOverDie(*f, i);
        if (!shown) {
            // Pixel for pixel the die alone, as a mouse player has always seen it.
            QCOMPARE(seen, dieOnBareTray(*f, i, bare));
            continue;
        }
        // On die i: a click there still reaches the die, and the cap is drawn where it lies.
        QWidget *cap = keyCap(*f, i);
        QVERIFY(f->die(i)->geometry().contains(cap->geometry()));
        QCOMPARE(f->childAt(cap->geometry().center()), f->die(i));
        const QRect inDie = cap->geometry().translated(-f->die(i)->pos());
        QVERIFY(seen.copy(inDie) != dieOnBareTray(*f, i, bare).copy(inDie));
        QCOMPARE(cap->accessibleName(), QStringLiteral("Touche %1 : garder ou relâcher le dé %1").arg(i));
    }
}

void TestKeyboard::theKeysGoWithThePlayersDiceAtRestOnly()
{
    press(Qt::Key_Space);
    QCOMPARE(capsShown(*f), QStringLiteral("00000"));   // rolling
    landDice(*f);
    QCOMPARE(capsShown(*f), QStringLiteral("11111"));
    press(Qt::Key_2);
    press(Qt::Key_Space);
    QCOMPARE(capsShown(*f), QStringLiteral("01000"));   // the kept die sits out the throw
    landDice(*f);
    QCOMPARE(capsShown(*f), QStringLiteral("11111"));
    // Once the mouse is back, the keys stay: the keyboard may come back too.
    f->Img4Click();
    QCOMPARE(capsShown(*f), QStringLiteral("11111"));
    press(Qt::Key_Return);
    f->Timer6Timer();
    const QPoint at = f->SG->CellRect(1, sheet::kRowPlus).center();
    f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    // The computer's dice roll onto the same pictures: its dice take no key.
    QCOMPARE(capsShown(*f), QStringLiteral("00000"));
    for (int tick = 0; tick < 14; ++tick)
        f->Timer7Timer();
    QVERIFY(f->Img1->Left() > 0 && f->Img1->Shows > 0);
    QCOMPARE(capsShown(*f), QStringLiteral("00000"));
    f->Timer7->stop();
    // The next throw, made by a click, shows them again.
    f->LanceDClick();
    landDice(*f);
    QCOMPARE(capsShown(*f), QStringLiteral("11111"));
}

void TestKeyboard::arrowsSkipTakenRowsAndReturnPlacesAtTheCursor()
{
    fillCell(*f, 1, 1, 3);
    fillCell(*f, 1, 2, 0);
    fillCell(*f, 1, sheet::kRowPlus, 22);
    QCOMPARE(f->SG->cursorRow(), -1);
    reach(Moment::Evaluated);
    // The cursor opens on the first open category, top down.
    QCOMPARE(f->SG->cursorCol(), 1);
    QCOMPARE(f->SG->cursorRow(), 3);
    const QList<std::pair<int, int>> moves = {{Qt::Key_Down, 4}, {Qt::Key_Right, 5}, {Qt::Key_Down, 6},
                                              {Qt::Key_Down, sheet::kRowMoins}, {Qt::Key_Left, 6},
                                              {Qt::Key_Down, sheet::kRowMoins}};
    for (const auto &[key, row] : moves) {
        press(key);
        QCOMPARE(f->SG->cursorRow(), row);
    }
    press(Qt::Key_Return);
    QVERIFY(!f->SG->Cells(1, sheet::kRowMoins).isEmpty());
    QVERIFY(f->Timer7->isActive());
    QVERIFY(!f->SG->isEnabled());
    f->Timer7->stop();
    // The next turn's cursor opens on the first open cell again, the one the hand's announcement
    // names: Return places it there.
    reach(Moment::Evaluated);
    QCOMPARE(f->SG->cursorRow(), 3);
    press(Qt::Key_Return);
    QVERIFY(!f->SG->Cells(1, 3).isEmpty());
    QCOMPARE(placedCells(*f), 5);
}

void TestKeyboard::theCursorGoesRoundTheOpenCells_data()
{
    QTest::addColumn<QList<int>>("taken");      // "MOI" rows already holding a score
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("rows");       // where the cursor is after each key
    const int up = Qt::Key_Up, down = Qt::Key_Down, left = Qt::Key_Left, right = Qt::Key_Right;
    QTest::newRow("up from the first cell to YAM and back") << QList<int>{} << QList<int>{up, down, right}
                                                            << QList<int>{sheet::kRowYam, 1, 2};
    QTest::newRow("round past taken cells at both ends")
        << QList<int>{1, 2, sheet::kRowYam} << QList<int>{left, right, up}
        << QList<int>{sheet::kRowCarre, 3, sheet::kRowCarre};
    QTest::newRow("down from the last open cell to the first")
        << QList<int>{1, sheet::kRowCarre, sheet::kRowYam} << QList<int>{up, down, down}
        << QList<int>{sheet::kRowFull, 2, 3};
    QList<int> allButFull;
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row)
        if (sheet::isCategoryRow(row) && row != sheet::kRowFull)
            allButFull << row;
    QTest::newRow("one open cell: the cursor stays") << allButFull << QList<int>{up, down} << QList<int>{sheet::kRowFull, sheet::kRowFull};
}

void TestKeyboard::theCursorGoesRoundTheOpenCells()
{
    QFETCH(QList<int>, taken);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, rows);
    for (int row : taken)
        fillCell(*f, sheet::kPlayerColumn, row, 0);
    reach(Moment::Evaluated);
    for (int k = 0; k < keys.size(); ++k) {
        press(keys[k]);
        QCOMPARE(f->SG->cursorRow(), rows[k]);
    }
    // Return places where the cursor came round to.
    press(Qt::Key_Return);
    QVERIFY(!f->SG->Cells(sheet::kPlayerColumn, rows.last()).isEmpty());
    QCOMPARE(placedCells(*f), taken.size() + 1);
    f->Timer7->stop();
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
        waitUntil([&] { return !f->Timer7->isActive(); });
    }
    QCOMPARE(answers.texts.size(), 2);
    QCOMPARE(f->state().CpuTurnsPlayed, 14);
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row)
        if (sheet::isCategoryRow(row))
            QVERIFY(!f->SG->Cells(sheet::kCpuColumn, row).isEmpty());
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
