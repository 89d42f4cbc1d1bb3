// The sprite bank's cells: the strip of tumbling-die frames hands out one cell at a time.
#include <QtTest>
#include <climits>

#include "widgets/BankImg.h"

// Gives a bank a patterned sheet and compares the cell it hands out with the same rectangle cut by
// QImage::copy(). Each test makes its own bank, sets the picture and any rows and columns, and
// only then asks for a cell by index. GetCell() answers with a pointer to one picture that the
// bank reuses, so a cell needed after the next call must be copied first. The declaration here
// lets a pixel format be a column of test data.
Q_DECLARE_METATYPE(QImage::Format)

namespace {
// A sheet whose pixels differ with their position, so a cell copied from the wrong place shows.
QImage patternSheet(int w, int h, QImage::Format format)
{
    QImage sheet(w, h, QImage::Format_Indexed8);
    QList<QRgb> colours;
    // Red equals the index, so all 256 colours differ and two pixels match only if their indexes
    // do.
    for (int c = 0; c < 256; ++c)
        colours << qRgb(c, (c * 37) % 256, 255 - c);
    sheet.setColorTable(colours);
    // A step to the right adds 7 and a step down adds 13, modulo 256, so a cell cut one pixel off
    // differs everywhere. The first pixels of cells 0 and 1 in a strip of 58-pixel cells are 0 and
    // 406 % 256 = 150.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sheet.setPixel(x, y, uint((x * 7 + y * 13) % 256));
    // Threshold dithering decides each pixel by its own brightness, without passing the rounding
    // error on to its neighbours.
    if (format == QImage::Format_Mono)
        return sheet.convertToFormat(format, Qt::ThresholdDither);
    return format == QImage::Format_Indexed8 ? sheet : sheet.convertToFormat(format);
}
} // namespace

class TestBankImg : public QObject
{
    Q_OBJECT
private slots:
    void bankOutsideALayoutIsOneInvisibleCell();
    void bankCellIsTheSheetRectangle_data();
    void bankCellIsTheSheetRectangle();
    void bankHandsOutOneReusedPicture();
    void bankIndexOutsideTheSheetYieldsABlankCell_data();
    void bankIndexOutsideTheSheetYieldsABlankCell();
};

void TestBankImg::bankOutsideALayoutIsOneInvisibleCell()
{
    TBankImg bank;
    QVERIFY(bank.isHidden());
    QCOMPARE(bank.size(), QSize(32, 32));
    QCOMPARE(bank.Rows(), 1);
    QCOMPARE(bank.Cols(), 1);
    const QImage sheet = patternSheet(90, 40, QImage::Format_Indexed8);
    bank.setPicture(sheet);
    // With one row and one column the cell is the whole 90 x 40 sheet: its size follows the
    // picture, not the widget's 32 x 32.
    QCOMPARE(*bank.GetCell(0), sheet);
}

void TestBankImg::bankCellIsTheSheetRectangle_data()
{
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("sheetSize");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("cell");

    QTest::newRow("window's strip, first frame") << QImage::Format_Indexed8 << QSize(348, 60) << 1 << 6 << 0 << QRect(0, 0, 58, 60);
    QTest::newRow("window's strip, last frame") << QImage::Format_Indexed8 << QSize(348, 60) << 1 << 6 << 5 << QRect(290, 0, 58, 60);
    // 352 / 6 = 58: the four rightmost pixel columns never show.
    QTest::newRow("leftover columns unused") << QImage::Format_Indexed8 << QSize(352, 60) << 1 << 6 << 5 << QRect(290, 0, 58, 60);
    // Index 4 over 3 columns is row 1, column 1. Cells are 90 / 3 = 30 wide and 41 / 2 = 20 high,
    // which gives (30, 20) and leaves the last pixel row unused.
    QTest::newRow("counted row by row") << QImage::Format_Indexed8 << QSize(90, 41) << 2 << 3 << 4 << QRect(30, 20, 30, 20);
    QTest::newRow("true-colour sheet") << QImage::Format_RGB32 << QSize(348, 60) << 1 << 6 << 3 << QRect(174, 0, 58, 60);
    // Cells of a one-bit sheet start inside a byte.
    QTest::newRow("one-bit sheet") << QImage::Format_Mono << QSize(348, 60) << 1 << 6 << 1 << QRect(58, 0, 58, 60);
}

void TestBankImg::bankCellIsTheSheetRectangle()
{
    QFETCH(QImage::Format, format);
    QFETCH(QSize, sheetSize);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, index);
    QFETCH(QRect, cell);

    TBankImg bank;
    const QImage sheet = patternSheet(sheetSize.width(), sheetSize.height(), format);
    bank.setPicture(sheet);
    bank.setRows(rows);
    bank.setCols(cols);
    const QImage got = *bank.GetCell(index);
    // The cell must keep the sheet's format and palette, not just look alike. For the true-colour
    // sheet both colour tables are empty.
    QCOMPARE(got.format(), sheet.format());
    QCOMPARE(got.colorTable(), sheet.colorTable());
    QCOMPARE(got, sheet.copy(cell));
}

void TestBankImg::bankHandsOutOneReusedPicture()
{
    TBankImg bank;
    const QImage sheet = patternSheet(348, 60, QImage::Format_Indexed8);
    bank.setPicture(sheet);
    bank.setCols(6);
    const QImage *first = bank.GetCell(0);
    // QImage shares its pixels until one side changes them, so this copy costs little and still
    // keeps its content when the bank refills its own picture.
    const QImage kept = *first;     // what a die does with the cell
    const QImage *second = bank.GetCell(2);
    // The addresses are compared, not the pictures: the second call returns the same object with
    // new content, so `first` now shows cell 2, which starts at 2 * 58 = 116.
    QCOMPARE(second, first);
    QCOMPARE(*second, sheet.copy(116, 0, 58, 60));
    // The copy taken before the second call still shows the first cell.
    QCOMPARE(kept, sheet.copy(0, 0, 58, 60));
}

void TestBankImg::bankIndexOutsideTheSheetYieldsABlankCell_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("one past the last cell") << 6;
    QTest::newRow("far beyond") << 1000;
    // Even adding 1 to this index overflows an int, so it has to be ruled out before any such
    // arithmetic.
    QTest::newRow("largest index") << INT_MAX;
    QTest::newRow("negative") << -1;
}

void TestBankImg::bankIndexOutsideTheSheetYieldsABlankCell()
{
    QFETCH(int, index);
    TBankImg bank;
    const QImage sheet = patternSheet(348, 60, QImage::Format_Indexed8);
    bank.setPicture(sheet);
    bank.setCols(6);
    const QImage cell = *bank.GetCell(index);
    QCOMPARE(cell.size(), QSize(58, 60));
    // The blank cell keeps the full 58 x 60 size and is filled with the colour of the sheet's
    // bottom-left pixel. In this pattern that is index 13 * 59 % 256 = 255, while cell 0 starts
    // with index 0, so returning a real cell by mistake would show.
    const QRgb transparent = sheet.pixel(0, 59);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            QCOMPARE(cell.pixel(x, y), transparent);
}

// The bank is a widget, so an application object must exist before a test creates one.
QTEST_MAIN(TestBankImg)
#include "test_bankimg.moc"
