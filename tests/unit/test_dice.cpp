// The sprite bank's cells and the player's throw without a window: spot table, turn pre-draw,
// last-landing search.
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>
#include <climits>

#include "dice/BankImg.h"
#include "dice/Throw.h"

using namespace dice;

Q_DECLARE_METATYPE(QImage::Format)

namespace {
// A sheet whose pixels differ with their position, so a cell copied from the wrong place shows.
QImage patternSheet(int w, int h, QImage::Format format)
{
    QImage sheet(w, h, QImage::Format_Indexed8);
    QList<QRgb> colours;
    for (int c = 0; c < 256; ++c)
        colours << qRgb(c, (c * 37) % 256, 255 - c);
    sheet.setColorTable(colours);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sheet.setPixel(x, y, uint((x * 7 + y * 13) % 256));
    if (format == QImage::Format_Mono)
        return sheet.convertToFormat(format, Qt::ThresholdDither);
    return format == QImage::Format_Indexed8 ? sheet : sheet.convertToFormat(format);
}

QSet<int> takenSpots(const int (&taken)[kSpotCount + 1])
{
    QSet<int> s;
    for (int k = 1; k <= kSpotCount; ++k)
        if (taken[k])
            s << k;
    return s;
}
} // namespace

class TestDice : public QObject
{
    Q_OBJECT
private slots:
    void bankOutsideALayoutIsOneInvisibleCell();
    void bankCellIsTheSheetRectangle_data();
    void bankCellIsTheSheetRectangle();
    void bankHandsOutOneReusedPicture();
    void bankIndexOutsideTheSheetYieldsABlankCell_data();
    void bankIndexOutsideTheSheetYieldsABlankCell();

    void everySpotLiesOnTheSlidePath();
    void firstThrowDrawsFifteenDifferentSpotsFromTheTable();
    void drawTakesFaceThenSpotAndRedrawsTakenSpots();

    void landedEntryFindsTheDiesOwnEarlierLanding_data();
    void landedEntryFindsTheDiesOwnEarlierLanding();
};

void TestDice::bankOutsideALayoutIsOneInvisibleCell()
{
    TBankImg bank;
    QVERIFY(bank.isHidden());
    QCOMPARE(bank.size(), QSize(32, 32));
    QCOMPARE(bank.Rows(), 1);
    QCOMPARE(bank.Cols(), 1);
    const QImage sheet = patternSheet(90, 40, QImage::Format_Indexed8);
    bank.setPicture(sheet);
    QCOMPARE(*bank.GetCell(0), sheet);
}

void TestDice::bankCellIsTheSheetRectangle_data()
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
    QTest::newRow("counted row by row") << QImage::Format_Indexed8 << QSize(90, 41) << 2 << 3 << 4 << QRect(30, 20, 30, 20);
    QTest::newRow("true-colour sheet") << QImage::Format_RGB32 << QSize(348, 60) << 1 << 6 << 3 << QRect(174, 0, 58, 60);
    // Cells of a one-bit sheet start inside a byte.
    QTest::newRow("one-bit sheet") << QImage::Format_Mono << QSize(348, 60) << 1 << 6 << 1 << QRect(58, 0, 58, 60);
}

void TestDice::bankCellIsTheSheetRectangle()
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
    QCOMPARE(got.format(), sheet.format());
    QCOMPARE(got.colorTable(), sheet.colorTable());
    QCOMPARE(got, sheet.copy(cell));
}

void TestDice::bankHandsOutOneReusedPicture()
{
    TBankImg bank;
    const QImage sheet = patternSheet(348, 60, QImage::Format_Indexed8);
    bank.setPicture(sheet);
    bank.setCols(6);
    const QImage *first = bank.GetCell(0);
    const QImage kept = *first;     // what a die does with the cell
    const QImage *second = bank.GetCell(2);
    QCOMPARE(second, first);
    QCOMPARE(*second, sheet.copy(116, 0, 58, 60));
    // The copy taken before the second call still shows the first cell.
    QCOMPARE(kept, sheet.copy(0, 0, 58, 60));
}

void TestDice::bankIndexOutsideTheSheetYieldsABlankCell_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("one past the last cell") << 6;
    QTest::newRow("far beyond") << 1000;
    QTest::newRow("largest index") << INT_MAX;
    QTest::newRow("negative") << -1;
}

void TestDice::bankIndexOutsideTheSheetYieldsABlankCell()
{
    QFETCH(int, index);
    TBankImg bank;
    const QImage sheet = patternSheet(348, 60, QImage::Format_Indexed8);
    bank.setPicture(sheet);
    bank.setCols(6);
    const QImage cell = *bank.GetCell(index);
    QCOMPARE(cell.size(), QSize(58, 60));
    const QRgb transparent = sheet.pixel(0, 59);
    for (int y = 0; y < cell.height(); ++y)
        for (int x = 0; x < cell.width(); ++x)
            QCOMPARE(cell.pixel(x, y), transparent);
}

void TestDice::everySpotLiesOnTheSlidePath()
{
    QSet<QPair<int, int>> seen;
    for (int s = 1; s <= kSpotCount; ++s) {
        const int k = (kSpots[s].left - kParkedLeft) / kStep;
        QCOMPARE(kParkedLeft + k * kStep, kSpots[s].left);
        QVERIFY2(k >= 3 && k <= 9, qPrintable(QStringLiteral("spot %1").arg(s)));
        seen.insert({kSpots[s].left, kSpots[s].top});
    }
    QCOMPARE(seen.size(), kSpotCount);
}

void TestDice::firstThrowDrawsFifteenDifferentSpotsFromTheTable()
{
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator rng(seed);
        int taken[kSpotCount + 1] = {};
        const auto landings = drawTurn([&rng](int n) { return int(rng.bounded(n)); }, taken);
        QSet<int> spots;
        for (const Landing &l : landings) {
            QVERIFY(l.face >= 1 && l.face <= 6);
            QVERIFY(l.spot >= 1 && l.spot <= kSpotCount);
            spots << l.spot;
        }
        QCOMPARE(spots.size(), kLandingsPerTurn);
        QCOMPARE(takenSpots(taken), spots);
    }
}

void TestDice::drawTakesFaceThenSpotAndRedrawsTakenSpots()
{
    // Spot 3 is taken before the draw; entry 1 then draws spot 7 again, already taken by entry 0.
    QList<int> script = {0, 6, 5, 2, 6, 9};
    QList<int> asked;
    int next = 0;   // after the script: every value in turn, so the draw can finish
    int taken[kSpotCount + 1] = {};
    taken[3] = 1;
    const auto landings = drawTurn(
        [&](int n) {
            asked << n;
            return script.isEmpty() ? next++ % n : script.takeFirst();
        },
        taken);
    QCOMPARE(landings[0].face, 1);
    QCOMPARE(landings[0].spot, 7);
    QCOMPARE(landings[1].face, 6);
    QCOMPARE(landings[1].spot, 10);     // 3 and 7 were taken
    QCOMPARE(asked.mid(0, 6), (QList<int>{6, 29, 6, 29, 29, 29}));
    QVERIFY(taken[3] && taken[7] && taken[10]);
    QCOMPARE(takenSpots(taken).size(), kLandingsPerTurn + 1);
}

void TestDice::landedEntryFindsTheDiesOwnEarlierLanding_data()
{
    QTest::addColumn<int>("die");
    QTest::addColumn<int>("throwBase");
    QTest::addColumn<int>("atEntry");   // the die lies on this entry's spot; -1: on no spot of the turn
    QTest::addColumn<int>("expected");

    QTest::newRow("die 2 landed on the first throw, third throw made") << 2 << 10 << 1 << 1;
    QTest::newRow("die 2 landed on the second throw") << 2 << 10 << 6 << 6;
    QTest::newRow("die 2 on this throw's own spot") << 2 << 10 << 11 << 11;
    QTest::newRow("another die's spot is not this die's") << 2 << 10 << 7 << -1;
    QTest::newRow("a later throw's spot is not a landing yet") << 2 << 0 << 6 << -1;
    QTest::newRow("on no spot of the turn") << 2 << 5 << -1 << -1;
}

void TestDice::landedEntryFindsTheDiesOwnEarlierLanding()
{
    QFETCH(int, die);
    QFETCH(int, throwBase);
    QFETCH(int, atEntry);
    QFETCH(int, expected);

    QStringList cleft, ctop;
    for (int j = 0; j < kLandingsPerTurn; ++j) {
        cleft << QString::number(kSpots[j + 1].left);
        ctop << QString::number(kSpots[j + 1].top);
    }
    const int left = atEntry >= 0 ? cleft[atEntry].toInt() : 100;
    const int top = atEntry >= 0 ? ctop[atEntry].toInt() : 300;
    QCOMPARE(landedEntry(cleft, ctop, die, throwBase, left, top), expected);
    QCOMPARE(landedEntry({}, {}, die, throwBase, left, top), -1);
}

QTEST_MAIN(TestDice)
#include "test_dice.moc"
