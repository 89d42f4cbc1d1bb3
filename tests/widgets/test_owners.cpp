// The views of the match: the score sheet shows its columns by side and category, keeping the rows
// to itself; the tray shows a kept die under its mark.
#include <QtTest>

#include "game/Sheet.h"
#include "game/TrayGeometry.h"
#include "match/Match.h"
#include "match/SheetModel.h"
#include "widgets/ScoreSheet.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"
#include "tests/fifo.h"

using game::Category;
using game::Seat;
namespace sheet = game::sheet;

Q_DECLARE_METATYPE(Category)

class TestOwners : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this before each test function and before each data row, so m_match gets a
    // newGame() every time although the object itself stays.
    void init();
    void cleanup();

    void aPlacementShowsOnItsSidesRow_data();
    void aPlacementShowsOnItsSidesRow();
    void aClickFindsItsCategoryOnlyOverCategoryCells();
    void theNextOpenCategorySkipsTakenOnesAndTheComputedRows();
    void totalsGoToTheirRowsAndArePadded();
    void aKeptDieShowsItsMarkOverIt();
    void aPictureFileThatIsNoFileIsNeverOpened();
    void aBitmapCutShortIsNeverShown_data();
    void aBitmapCutShortIsNeverShown();

private:
    // A cell filled in the match, as a placement fills it.
    void take(Seat side, Category category, int points)
    {
        game::GameState &s = m_match.state();
        s.Taken[side][game::number(category)] = true;
        s.Points[side][game::number(category)] = points;
    }

    // Declared before m_model, which takes a reference to it and so has to be built later and
    // destroyed sooner.
    match::Match m_match;
    match::SheetModel m_model{m_match};
    std::unique_ptr<QWidget> m_window;
    // Owned by m_window as its Qt child; it dangles after cleanup() until the next init().
    TStringGrid *m_grid = nullptr;
    std::unique_ptr<widgets::ScoreSheet> m_sheet;
};

void TestOwners::init()
{
    m_window = std::make_unique<QWidget>();
    m_window->resize(816, 568);
    m_grid = new TStringGrid(sheet::kColumnCount, sheet::kRowCount, m_window.get());
    // The click test needs the centre of each category cell inside this rectangle, because
    // MouseToCell() refuses a point outside the viewport.
    m_grid->setGeometry(673, 29, 137, 470);
    m_match.newGame(game::Adversary::Computer);
    // The constructor only connects the sheet to the model. The cells stay empty until reset()
    // writes them.
    m_sheet = std::make_unique<widgets::ScoreSheet>(m_grid, m_model);
    m_sheet->setPlayWidths();
    m_sheet->reset();
}

void TestOwners::cleanup()
{
    // The sheet keeps a plain pointer to the grid, and the window deletes the grid, so the sheet
    // goes first.
    m_sheet.reset();
    m_window.reset();
}

void TestOwners::aPlacementShowsOnItsSidesRow_data()
{
    QTest::addColumn<Seat>("side");
    QTest::addColumn<Category>("category");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");

    QTest::newRow("player's ones") << game::kPlayerSeat << Category::Un << 1 << 1;
    QTest::newRow("player's sixes, above BONUS") << game::kPlayerSeat << Category::Six << 1 << 6;
    QTest::newRow("player's PLUS, below TOTAL") << game::kPlayerSeat << Category::Plus << 1 << sheet::kRowPlus;
    QTest::newRow("computer's BRELAN") << game::kSecondSeat << Category::Brelan << 2 << sheet::kRowBrelan;
    QTest::newRow("computer's YAM, above TOTAUX") << game::kSecondSeat << Category::Yam << 2 << sheet::kRowYam;
}

void TestOwners::aPlacementShowsOnItsSidesRow()
{
    QFETCH(Seat, side);
    QFETCH(Category, category);
    QFETCH(int, col);
    QFETCH(int, row);
    const int otherCol = col == 1 ? 2 : 1;

    m_sheet->refresh();
    QCOMPARE(m_grid->Cells(col, row), QString());
    // A crossed-out category is taken: its cell shows "0".
    take(side, category, 0);
    m_sheet->refresh();
    QCOMPARE(m_grid->Cells(col, row), QStringLiteral("0"));
    QCOMPARE(m_grid->Cells(otherCol, row), QString());
    take(side, category, 25);
    m_sheet->refresh();
    QCOMPARE(m_grid->Cells(col, row), QStringLiteral("25"));
    QCOMPARE(m_grid->Cells(otherCol, row), QString());
    // Every other row of the column is left as the match has it.
    for (int r = 1; r < sheet::kRowCount; ++r)
        if (r != row && sheet::categoryAtRow(r))
            QCOMPARE(m_grid->Cells(col, r), QString());
}

void TestOwners::aClickFindsItsCategoryOnlyOverCategoryCells()
{
    for (int row = 0; row < sheet::kRowCount; ++row) {
        for (int col = 0; col < sheet::kColumnCount; ++col) {
            const QPoint at = m_grid->CellRect(col, row).center();
            Seat side = col == 1 ? game::kSecondSeat : game::kPlayerSeat;   // the opposite of what is expected
            const std::optional<Category> found = m_sheet->categoryAt(at.x(), at.y(), &side);
            const bool isCategoryCell = col != sheet::kLabelColumn && sheet::categoryAtRow(row).has_value();
            QCOMPARE(found.has_value(), isCategoryCell);
            if (!found)
                continue;
            QCOMPARE(sheet::rowOf(*found), row);
            QCOMPARE(side, col == sheet::kPlayerColumn ? game::kPlayerSeat : game::kSecondSeat);
        }
    }
    QVERIFY(!m_sheet->categoryAt(-5, -5, nullptr).has_value());
}

void TestOwners::theNextOpenCategorySkipsTakenOnesAndTheComputedRows()
{
    const match::Match &m = m_match;
    QCOMPARE(m.nextOpen(game::kPlayerSeat, std::nullopt, 1), std::optional(Category::Un));
    take(game::kPlayerSeat, Category::Un, 3);
    QCOMPARE(m.nextOpen(game::kPlayerSeat, std::nullopt, 1), std::optional(Category::Deux));
    // From the sixes down: over BONUS and TOTAL to PLUS, and back up again.
    QCOMPARE(m.nextOpen(game::kPlayerSeat, Category::Six, 1), std::optional(Category::Plus));
    QCOMPARE(m.nextOpen(game::kPlayerSeat, Category::Plus, -1), std::optional(Category::Six));
    QCOMPARE(m.nextOpen(game::kPlayerSeat, Category::Deux, -1), std::nullopt);
    QCOMPARE(m.nextOpen(game::kPlayerSeat, Category::Yam, 1), std::nullopt);
    // From none going up: the bottom's first open cell, where the cursor comes round to.
    QCOMPARE(m.nextOpen(game::kPlayerSeat, std::nullopt, -1), std::optional(Category::Yam));
    take(game::kPlayerSeat, Category::Yam, 0);
    QCOMPARE(m.nextOpen(game::kPlayerSeat, std::nullopt, -1), std::optional(Category::Carre));
    // The other side's cells do not count.
    take(game::kSecondSeat, Category::Deux, 4);
    QCOMPARE(m.nextOpen(game::kPlayerSeat, Category::Un, 1), std::optional(Category::Deux));

    m_sheet->setCursor(Category::Plus);
    QCOMPARE(m_grid->cursorRow(), sheet::kRowPlus);
    QCOMPARE(m_sheet->cursor(), std::optional(Category::Plus));
    m_sheet->setCursor(std::nullopt);
    QCOMPARE(m_sheet->cursor(), std::nullopt);
}

void TestOwners::totalsGoToTheirRowsAndArePadded()
{
    game::GameState &s = m_match.state();
    // Index 1 is the computer, shown in column 2. The figures do not add up on purpose of the
    // test: the sheet must show what the match holds and compute nothing.
    s.Bonus[1] = 50;
    s.Total[1] = 112;
    s.GrandTotal[1] = 7;
    s.GrandTotal[0] = 245;
    m_sheet->refresh();
    QCOMPARE(m_grid->Cells(2, sheet::kRowBonus), QStringLiteral("50"));
    QCOMPARE(m_grid->Cells(2, sheet::kRowTotal), QStringLiteral("112"));
    // A bonus nobody has touched reads "0", where an open category would be blank.
    QCOMPARE(m_grid->Cells(1, sheet::kRowBonus), QStringLiteral("0"));
    QCOMPARE(m_grid->Cells(2, sheet::kRowTotaux), QStringLiteral("7"));
    // Padding changes how the match's grand totals read, and the grid follows only at the next
    // refresh(). 7 becomes "007" beside 245, which already has three digits.
    m_match.padTotals();
    m_sheet->refresh();
    QCOMPARE(m_grid->Cells(2, sheet::kRowTotaux), QStringLiteral("007"));
    QCOMPARE(m_grid->Cells(1, sheet::kRowTotaux), QStringLiteral("245"));
}

void TestOwners::aKeptDieShowsItsMarkOverIt()
{
    // Six places for five dice: the tray counts from 1 and element 0 stays null.
    std::array<TImage *, 6> dice{};
    std::array<TLabel *, 6> marks{};
    for (int i = 1; i <= 5; ++i) {
        dice[i] = new TImage(m_window.get());
        dice[i]->setGeometry(game::kParkedLeft, 0, 58, 62);
        marks[i] = new TLabel(QStringLiteral("GARDER"), m_window.get());
        marks[i]->move(game::kMarkParkedLeft, 552);
    }
    auto *mem = new TLabel(QStringLiteral("0"), m_window.get());
    // The tray makes its key caps as children of the dice's parent, so the dice need their window
    // by now.
    widgets::Tray tray(dice, marks, mem);

    tray.keep(3, 274, 105, 6);
    // The face is kept on the die's Tag, and 0 there means released.
    QCOMPARE(dice[3]->Tag, 6);
    QCOMPARE(marks[3]->pos(), QPoint(274, 105 - game::kMarkAbove));
    QCOMPARE(marks[2]->x(), game::kMarkParkedLeft);
    tray.release(3);
    QCOMPARE(dice[3]->Tag, 0);
    QCOMPARE(marks[3]->x(), game::kMarkParkedLeft);

    // A die slides one width a tick until it snaps onto its spot.
    QVERIFY(!tray.isOnWindow(1));
    int ticks = 0;
    while (!tray.slideTowards(1, 274, 43))
        ++ticks;
    // The call that lands returns true and is not counted, so ticks holds only the steps before
    // it.
    QCOMPARE(ticks, (274 - game::kParkedLeft) / game::kStep);
    QCOMPARE(tray.position(1), QPoint(274, 43));
    QVERIFY(tray.isOnWindow(1));
    // A die's key lies on the die's side, and goes when the die moves or leaves the tray.
    tray.showKey(1);
    // isKeyShown() asks whether the key itself is hidden, so it works although the window is never
    // shown.
    QVERIFY(tray.isKeyShown(1));
    auto *key = m_window->findChild<QWidget *>(QStringLiteral("Touche1"));
    QVERIFY(key);
    QVERIFY(dice[1]->geometry().contains(key->geometry()));
    // The die already lies on this spot, yet the key goes: slideTowards() hides it before it moves
    // anything.
    tray.slideTowards(1, 274, 43);
    QVERIFY(!tray.isKeyShown(1));
    tray.showKey(1);
    tray.parkDice();
    QVERIFY(!tray.isOnWindow(1));
    QVERIFY(!tray.isKeyShown(1));

    tray.setThrowIndex(10);
    QCOMPARE(mem->text(), QStringLiteral("10"));
}

// A die face that is a FIFO would hold the window for good when that face lands.
void TestOwners::aPictureFileThatIsNoFileIsNeverOpened()
{
    QTemporaryDir dir;
    const QString face = dir.filePath(QStringLiteral("6.BMP"));
    QVERIFY(makeFifo(face));
    TImage die(m_window.get());
    // The inner QVERIFY leaves only the lambda when it fails. The outer one checks that nobody
    // opened the FIFO.
    QVERIFY(!openedFifo(face, [&] { QVERIFY(!die.loadFromFile(face)); }));
    QVERIFY(die.picture().isNull());
}

// Qt loads a bitmap cut short without an error, drawing grey rows where its pixels are missing.
void TestOwners::aBitmapCutShortIsNeverShown_data()
{
    QImage face(58, 62, QImage::Format_RGB32);
    face.fill(qRgb(30, 120, 60));
    QByteArray bmp, png;
    QBuffer bmpBuffer(&bmp), pngBuffer(&png);
    QVERIFY(face.save(&bmpBuffer, "BMP") && face.save(&pngBuffer, "PNG"));
    QByteArray rewritten = bmp.chopped(1000);
    const quint32 size = quint32(rewritten.size());
    for (int k = 0; k < 4; ++k)
        rewritten[2 + k] = char(size >> (8 * k) & 0xff);

    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("shown");
    QTest::newRow("whole") << "6.BMP" << bmp << true;
    QTest::newRow("cut short") << "6.BMP" << bmp.chopped(1000) << false;
    QTest::newRow("cut short, its size field rewritten to the cut") << "6.BMP" << rewritten << false;
    QTest::newRow("cut short under another name") << "six" << bmp.chopped(1000) << false;
    QTest::newRow("a PNG picture") << "6.png" << png << true;
    // A player's own picture under a face's name is shown for what it is.
    QTest::newRow("a PNG picture named as a bitmap") << "6.BMP" << png << true;
    // No face is this big: it is neither read whole nor decoded (a 30000 pixels square bitmap
    // froze every start for 19 s and took 2.6 GB).
    QImage huge(1000, 1000, QImage::Format_RGB32);
    huge.fill(qRgb(30, 120, 60));
    QByteArray hugeBmp, hugePng;
    QBuffer hugeBmpBuffer(&hugeBmp), hugePngBuffer(&hugePng);
    QVERIFY(huge.save(&hugeBmpBuffer, "BMP") && huge.save(&hugePngBuffer, "PNG"));
    QVERIFY(hugePng.size() < 100 * 1024);   // small as a file, huge as a picture
    QTest::newRow("a whole bitmap of 1000 pixels a side") << "6.BMP" << hugeBmp << false;
    QTest::newRow("a small PNG of 1000 pixels a side") << "6.BMP" << hugePng << false;
}

void TestOwners::aBitmapCutShortIsNeverShown()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing flushes the buffered bytes, so the load below reads the complete test file.
    file.close();
    TImage die(m_window.get());
    // A small red picture put in first shows whether a refused file leaves the old picture alone.
    QImage before(4, 4, QImage::Format_RGB32);
    before.fill(Qt::red);
    die.setPicture(before);
    QCOMPARE(die.loadFromFile(path), shown);
    if (shown) {
        QCOMPARE(die.picture().size(), QSize(58, 62));
        // The bottom right corner of a 58 by 62 picture, counted from 0.
        QCOMPARE(die.picture().pixel(57, 61), qRgb(30, 120, 60));
    } else {
        QCOMPARE(die.picture(), before);
    }
}

// Supplies main(). The moc file is included after it because the Q_OBJECT class lives in this
// source file.
QTEST_MAIN(TestOwners)
#include "test_owners.moc"
