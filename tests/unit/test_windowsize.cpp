// The window's sizes without a window: which are read back, which fit a screen's room, the
// round of the key Z.
#include <QtTest>

#include "game/WindowSize.h"

using namespace game;

// Each check is a pair of slots: Qt Test runs the one ending in _data first, then calls its
// partner once per row, so a pair must keep matching names and QFETCH must name the columns
// exactly. The expected values are worked out by hand from plain sizes and never ask for a real
// screen, so a change to the offered sizes or to the laid-out window means recomputing the rows.
class TestWindowSize : public QObject
{
    Q_OBJECT
private slots:
    void aRememberedSizeIsOneOfTheFour_data();
    void aRememberedSizeIsOneOfTheFour();
    void theStartTakesTheLargestSizeThatFits_data();
    void theStartTakesTheLargestSizeThatFits();
    void theRoundGoesThroughTheSizesThatFit_data();
    void theRoundGoesThroughTheSizesThatFit();
    void roomIsCountedInPixelsAt100_data();
    void roomIsCountedInPixelsAt100();
    void aRememberedRoomIsReadBackOnlyWhenItIsOne_data();
    void aRememberedRoomIsReadBackOnlyWhenItIsOne();
};

void TestWindowSize::aRememberedSizeIsOneOfTheFour_data()
{
    QTest::addColumn<QVariant>("remembered");
    QTest::addColumn<int>("size");
    // A default QVariant is invalid, which stands for a setting that was never written.
    QTest::newRow("nothing remembered") << QVariant() << 100;
    QTest::newRow("100") << QVariant(QStringLiteral("100")) << 100;
    QTest::newRow("125") << QVariant(QStringLiteral("125")) << 125;
    QTest::newRow("150") << QVariant(QStringLiteral("150")) << 150;
    QTest::newRow("200") << QVariant(QStringLiteral("200")) << 200;
    // The value may arrive as an int as well as text; both must give the same size.
    QTest::newRow("as a number") << QVariant(150) << 150;
    QTest::newRow("spaces a person typed") << QVariant(QStringLiteral(" 125 ")) << 125;
    // Sizes the game does not offer, as an edited file may hold: the window as it always was.
    QTest::newRow("between two sizes") << QVariant(QStringLiteral("175")) << 100;
    QTest::newRow("a factor, not a percentage") << QVariant(QStringLiteral("1.5")) << 100;
    QTest::newRow("with its sign") << QVariant(QStringLiteral("150 %")) << 100;
    QTest::newRow("far too large") << QVariant(QStringLiteral("2000")) << 100;
    QTest::newRow("negative") << QVariant(QStringLiteral("-150")) << 100;
    QTest::newRow("a word") << QVariant(QStringLiteral("grande")) << 100;
}

void TestWindowSize::aRememberedSizeIsOneOfTheFour()
{
    QFETCH(QVariant, remembered);
    QFETCH(int, size);
    QCOMPARE(windowSizeFrom(remembered), size);
}

namespace {
// The window at a table of six, its widest: 816 and four more columns of 36.
const QSize kSixSeats(960, 568);
} // namespace

// The rows rest on a laid-out window of 816x568 at 100 %, which makes 1020x710 at 125 %, 1224x852
// at 150 % and 1632x1136 at 200 %. A size fits only when both its sides do.
void TestWindowSize::theStartTakesTheLargestSizeThatFits_data()
{
    QTest::addColumn<int>("wanted");
    QTest::addColumn<QSize>("room");    // the screen's available area, in pixels at 100 %
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("window");
    QTest::newRow("200 % on 1920x1200") << 200 << QSize(1920, 1200) << 200 << kLaidOutWindow;
    // 1632x1136 is taller than a full-HD screen less its panel.
    QTest::newRow("200 % on 1920x1080 with a panel") << 200 << QSize(1920, 1048) << 150 << kLaidOutWindow;
    // Here the width decides: 1632 exceeds 1280, while 1224x852 goes in.
    QTest::newRow("200 % on 1280x1024") << 200 << QSize(1280, 1024) << 150 << kLaidOutWindow;
    // 1224 is wider than 1024, but 1020x710 leaves four pixels to spare across.
    QTest::newRow("150 % on 1024x768") << 150 << QSize(1024, 768) << 125 << kLaidOutWindow;
    QTest::newRow("125 % on 1024x768") << 125 << QSize(1024, 768) << 125 << kLaidOutWindow;
    // The limit is inclusive: a room equal to the window still counts as fitting. The next two
    // rows take one pixel off each side in turn, so both comparisons are tested at their edge.
    QTest::newRow("150 % on a room exactly its size") << 150 << QSize(1224, 852) << 150 << kLaidOutWindow;
    QTest::newRow("150 % on a room a pixel too narrow") << 150 << QSize(1223, 852) << 125 << kLaidOutWindow;
    QTest::newRow("150 % on a room a pixel too low") << 150 << QSize(1224, 851) << 125 << kLaidOutWindow;
    QTest::newRow("125 % on 1366x768 with a panel") << 125 << QSize(1366, 740) << 125 << kLaidOutWindow;
    // No size fits: the window as it always was, not smaller.
    QTest::newRow("125 % on 800x600") << 125 << QSize(800, 600) << 100 << kLaidOutWindow;
    QTest::newRow("100 % on 800x600") << 100 << QSize(800, 600) << 100 << kLaidOutWindow;
    // The wanted size is an upper bound; spare room never enlarges the window beyond it.
    QTest::newRow("100 % on a large screen stays 100 %") << 100 << QSize(3840, 2160) << 100 << kLaidOutWindow;
    // An empty room holds no size, so the answer falls through to 100.
    QTest::newRow("no screen's room known") << 200 << QSize(0, 0) << 100 << kLaidOutWindow;
    // At its widest, the window of a table of six: 1920 pixels wide at 200 %, 1440 at 150 %.
    QTest::newRow("six seats: 200 % on 1920x1200") << 200 << QSize(1920, 1200) << 200 << kSixSeats;
    // 960 columns become 1440 at 150 %, too wide for 1280; at 125 % the window is 1200x710 and
    // fits.
    QTest::newRow("six seats: 200 % on 1280x1024") << 200 << QSize(1280, 1024) << 125 << kSixSeats;
    // 1440x852 passes under a height of 868 with 16 pixels left.
    QTest::newRow("six seats: 200 % on 1600x900") << 200 << QSize(1600, 868) << 150 << kSixSeats;
    QTest::newRow("six seats: 125 % on 1024x768") << 125 << QSize(1024, 768) << 100 << kSixSeats;
}

void TestWindowSize::theStartTakesTheLargestSizeThatFits()
{
    QFETCH(int, wanted);
    QFETCH(QSize, room);
    QFETCH(int, size);
    QFETCH(QSize, window);
    QCOMPARE(fittingWindowSize(wanted, window, room), size);
    // 100 is exempt because it is the fallback even where it does not fit, as on 800x600, which is
    // narrower than 816.
    QVERIFY(size == 100 || fitsAt(size, window, room));
}

void TestWindowSize::theRoundGoesThroughTheSizesThatFit_data()
{
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QList<int>>("round");   // from 100, press after press
    // The fifth press shows that the round starts over after returning to 100.
    QTest::newRow("1920x1200: all four") << QSize(1920, 1200) << QList<int>{125, 150, 200, 100, 125};
    // 200 % needs a height of 1136, more than 1048, so the press after 150 wraps to 100.
    QTest::newRow("1920x1080 with a panel: 200 % left out") << QSize(1920, 1048) << QList<int>{125, 150, 100};
    QTest::newRow("1024x768: 125 % alone") << QSize(1024, 768) << QList<int>{125, 100, 125};
    // Even 125 % needs 1020 pixels across, so each press must leave 100 in place.
    QTest::newRow("800x600: nowhere to go") << QSize(800, 600) << QList<int>{100, 100};
}

void TestWindowSize::theRoundGoesThroughTheSizesThatFit()
{
    QFETCH(QSize, room);
    QFETCH(QList<int>, round);
    int size = 100;
    QList<int> went;
    // Each answer is the next call's starting size, so one wrong step also shifts those after it;
    // the expected list's length sets the number of presses.
    for (int i = 0; i < round.size(); ++i)
        went << (size = nextWindowSize(size, kLaidOutWindow, room));
    QCOMPARE(went, round);
    // A size remembered from a larger screen goes on to the next that fits here.
    QCOMPARE(nextWindowSize(200, kLaidOutWindow, QSize(1280, 1024)), 100);
}

void TestWindowSize::roomIsCountedInPixelsAt100_data()
{
    // Fractional sizes, because scaling back may end on half a pixel: 853 x 1.5 is 1279.5, and
    // rounding it would fail the third row.
    QTest::addColumn<QSizeF>("room");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QSizeF>("at100");
    QTest::newRow("at 100 %") << QSizeF(1920, 1200) << 100 << QSizeF(1920, 1200);
    QTest::newRow("1920x1200 seen at 150 %") << QSizeF(1280, 800) << 150 << QSizeF(1920, 1200);
    QTest::newRow("1280x1024 seen at 150 %") << QSizeF(853, 683) << 150 << QSizeF(1279.5, 1024.5);
    QTest::newRow("1920x1200 seen at 200 %") << QSizeF(960, 600) << 200 << QSizeF(1920, 1200);
}

void TestWindowSize::roomIsCountedInPixelsAt100()
{
    QFETCH(QSizeF, room);
    QFETCH(int, percent);
    QFETCH(QSizeF, at100);
    QCOMPARE(roomAt100(room, percent), at100);
}

void TestWindowSize::aRememberedRoomIsReadBackOnlyWhenItIsOne_data()
{
    QTest::addColumn<QVariant>("remembered");
    QTest::addColumn<QSize>("room");
    // Built with roomText, so the writer and the reader must agree; the next row spells the text
    // out and so pins the format itself.
    QTest::newRow("as written") << QVariant(roomText(QSize(1280, 1024))) << QSize(1280, 1024);
    QTest::newRow("spaces a person typed") << QVariant(QStringLiteral(" 1920x1200 ")) << QSize(1920, 1200);
    // Anything else is no room: the start then judges by the screen it finds.
    QTest::newRow("nothing") << QVariant() << QSize();
    // A default QSize is -1 by -1, which is invalid and differs from 0x0, so a refused text must
    // not come back as an empty size.
    QTest::newRow("one side") << QVariant(QStringLiteral("1280")) << QSize();
    QTest::newRow("three sides") << QVariant(QStringLiteral("1x2x3")) << QSize();
    QTest::newRow("an upper-case X") << QVariant(QStringLiteral("1280X1024")) << QSize();
    QTest::newRow("no height") << QVariant(QStringLiteral("1280x0")) << QSize();
    QTest::newRow("negative") << QVariant(QStringLiteral("-1280x1024")) << QSize();
    QTest::newRow("larger than any screen") << QVariant(QStringLiteral("99999x1024")) << QSize();
    QTest::newRow("words") << QVariant(QStringLiteral("grand x petit")) << QSize();
}

void TestWindowSize::aRememberedRoomIsReadBackOnlyWhenItIsOne()
{
    QFETCH(QVariant, remembered);
    QFETCH(QSize, room);
    QCOMPARE(roomFrom(remembered), room);
    // Only a real room makes the trip to text and back; the refused rows expect an invalid size,
    // which has no text to compare.
    if (room.isValid())
        QCOMPARE(roomFrom(roomText(room)), room);
}

// The guiless main creates no GUI application, so these tests run without a display. The moc file
// must be included after it because the Q_OBJECT class is defined in this source file, not in a
// header.
QTEST_GUILESS_MAIN(TestWindowSize)
#include "test_windowsize.moc"
