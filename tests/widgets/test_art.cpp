// The artwork: sizes and formats the window relies on, the colour-key rule, and pictures that
// show what they should (dice on the felt, the right number of pips, frames inside their cells).
#include <QResource>
#include <QtTest>

#include <QImage>
#include <QTemporaryDir>
#include <functional>

#include "widgets/controls.h"
#include "art/Art.h"

namespace {
// Fetches each picture from the art functions and examines it pixel by pixel. Colours are compared
// with their alpha bits masked off, so that a picture's key, read from its bottom-left pixel, can
// be compared with any other pixel whatever the format. A flood fill looks for holes in a drawing,
// a second one counts pips, and two colour rules tell pips and felt apart. The test slots combine
// these helpers, each on pictures it fetches itself, so they share only constants and can run in
// any order.
const QRgb kWindow = qRgb(82, 104, 118) & 0xFFFFFF;

// For a palette image pixel() already looks the index up in the colour table, so this serves
// indexed and true-colour pictures alike. The mask matters: qRgb() sets the alpha byte to 0xFF,
// and an unmasked value would never equal a plain 0xFFFFFF.
QRgb rgbAt(const QImage &img, int x, int y)
{
    return img.pixel(x, y) & 0xFFFFFF;
}

// Whatever colour stands in the bottom-left corner is the key, so no key colour is written into
// the tests. A drawing that reached this corner would turn its own colour into the key and upset
// each check built on it.
QRgb keyOf(const QImage &img)
{
    return rgbAt(img, 0, img.height() - 1);
}

// Key-coloured pixels that cannot be reached from the picture's edge: holes in the drawing,
// which the platform would punch through.
int enclosedKeyPixels(const QImage &img, QRect area)
{
    // QRect::bottom() is the last row inside the area: for a 58 x 60 frame at the origin this
    // reads (0, 59).
    const QRgb key = rgbAt(img, area.left(), area.bottom());
    QList<bool> seen(area.width() * area.height(), false);
    QList<QPoint> todo;
    // A pixel is marked when it is queued, not when it is taken out, so it enters the list at most
    // once and the fill ends. The bounds test has to come first, as the index is only valid inside
    // the area.
    auto visit = [&](int x, int y) {
        if (!area.contains(x, y))
            return;
        const int i = (y - area.top()) * area.width() + (x - area.left());
        if (seen[i] || rgbAt(img, x, y) != key)
            return;
        seen[i] = true;
        todo << QPoint(x, y);
    };
    // The fill starts from all four edges, because a drawing that touches the edge can split the
    // background into pieces that a single starting corner would not reach.
    for (int x = area.left(); x <= area.right(); ++x) {
        visit(x, area.top());
        visit(x, area.bottom());
    }
    for (int y = area.top(); y <= area.bottom(); ++y) {
        visit(area.left(), y);
        visit(area.right(), y);
    }
    // Only the four direct neighbours are followed. Key pixels joined to the background by a
    // diagonal step alone therefore count as a hole.
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
    int holes = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (rgbAt(img, x, y) == key && !seen[(y - area.top()) * area.width() + (x - area.left())])
                ++holes;
    return holes;
}

// Separate blobs of pixels that pass `inBlob` (8-connected), ignoring specks under 4 pixels.
int blobs(const QImage &img, const std::function<bool(QRgb)> &inBlob)
{
    QList<bool> seen(img.width() * img.height(), false);
    int count = 0;
    for (int y0 = 0; y0 < img.height(); ++y0)
        for (int x0 = 0; x0 < img.width(); ++x0) {
            // The fill below marks a whole blob as seen, so the scan starts one fill per blob, at
            // its first pixel in reading order.
            if (seen[y0 * img.width() + x0] || !inBlob(rgbAt(img, x0, y0)))
                continue;
            int size = 0;
            QList<QPoint> todo{{x0, y0}};
            // Marked before the fill, because the 3 x 3 neighbourhood below includes the pixel
            // itself, which would otherwise be queued again and counted twice.
            seen[y0 * img.width() + x0] = true;
            while (!todo.isEmpty()) {
                const QPoint p = todo.takeLast();
                ++size;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx, y = p.y() + dy;
                        // This must precede the lookup in `seen`: with x = -1 the index would land
                        // on the last pixel of the row above.
                        if (x < 0 || y < 0 || x >= img.width() || y >= img.height())
                            continue;
                        if (seen[y * img.width() + x] || !inBlob(rgbAt(img, x, y)))
                            continue;
                        seen[y * img.width() + x] = true;
                        todo << QPoint(x, y);
                    }
            }
            if (size >= 4)
                ++count;
        }
    return count;
}

// Two kinds of pip pass: a nearly neutral dark one and a red one. (60, 60, 70) has a channel
// spread of 10 and a mean of 63, so it is dark grey; (200, 40, 50) is red; white fails both rules.
bool isPip(QRgb c)
{
    const int r = qRed(c), g = qGreen(c), b = qBlue(c);
    const bool darkGrey = std::max({r, g, b}) - std::min({r, g, b}) < 25 && (r + g + b) / 3 < 110;
    const bool red = r > 120 && g < 90 && b < 100;
    return darkGrey || red;
}

// Green is measured against the other channels, not by its own level, so lighter and darker felt
// both pass. The window colour (82, 104, 118) does not: its green leads red by only 22.
bool isFelt(QRgb c)
{
    return qGreen(c) > qRed(c) + 30 && qGreen(c) > qBlue(c) + 20;
}

// Where a die picture's top-left corner lands, in window pixels: the game's 29 spots.
constexpr int kSpots[29][2] = {
    {274, 43},  {216, 53},  {332, 53},  {158, 90},  {390, 90},  {274, 105}, {100, 115}, {216, 115},
    {332, 115}, {448, 115}, {158, 152}, {390, 152}, {274, 167}, {100, 177}, {216, 177}, {332, 177},
    {448, 177}, {158, 214}, {390, 214}, {274, 229}, {100, 239}, {216, 239}, {332, 239}, {448, 239},
    {158, 276}, {390, 276}, {274, 291}, {216, 291}, {332, 291},
};
// The tray picture's top-left corner in the window. Taking it away turns window pixels into tray
// pixels: the first spot, (274, 43), becomes (268, 35).
const QPoint kTrayAt(6, 8);
} // namespace

class ArtTest : public QObject
{
    Q_OBJECT

private slots:
    // RGB888 has no alpha channel, so the corners must really be painted in the window colour. The
    // credit line's place, (58, 8) in the window, is (52, 0) in the picture.
    void trayIsATrueColourPictureOnTheWindowColour()
    {
        const QImage t = art::tray();
        QCOMPARE(t.size(), QSize(578, 456));
        QCOMPARE(t.format(), QImage::Format_RGB888);
        // A round tray: its picture's corners show the window around it.
        for (QPoint corner : {QPoint(0, 0), QPoint(577, 0), QPoint(0, 455), QPoint(577, 455)})
            QCOMPARE(rgbAt(t, corner.x(), corner.y()), kWindow);
        // The credit line sits on the window colour, left of the tray's rim.
        QCOMPARE(rgbAt(t, 58 - kTrayAt.x(), 8 - kTrayAt.y()), kWindow);
    }

    // Lays the picture of face 6 on each spot and looks at the tray beneath it. The other faces
    // are not tried, so the six's outline stands for theirs.
    void everyLandingSpotLiesWhollyOnTheFelt()
    {
        const QImage t = art::tray();
        const QImage face = art::dieFace(6);
        const QRgb key = keyOf(face);
        for (int s = 0; s < 29; ++s) {
            const QPoint at = QPoint(kSpots[s][0], kSpots[s][1]) - kTrayAt;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x) {
                    // Key pixels are not part of the die, so the picture's empty corners may hang
                    // over the rim.
                    if (rgbAt(face, x, y) == key)
                        continue;
                    // QFAIL leaves the slot at once, so only the first bad pixel is reported, with
                    // the spot counted from 1.
                    if (!isFelt(rgbAt(t, at.x() + x, at.y() + y)))
                        QFAIL(qPrintable(QStringLiteral("spot %1: the die at (%2, %3) of its picture is off the felt")
                                             .arg(s + 1).arg(x).arg(y)));
                }
        }
    }

    void dieFaceShowsItsPipsOnAKeyedBackground_data()
    {
        QTest::addColumn<int>("face");
        for (int f = 1; f <= 6; ++f)
            QTest::addRow("face %d", f) << f;
    }
    void dieFaceShowsItsPipsOnAKeyedBackground()
    {
        QFETCH(int, face);
        const QImage img = art::dieFace(face);
        // Upper limits only: a face may be smaller, which is why the positions below come from the
        // picture's own size.
        QVERIFY(img.width() <= 58 && img.height() <= 62);
        const QRgb key = keyOf(img);
        for (QPoint corner : {QPoint(0, 0), QPoint(img.width() - 1, 0), QPoint(img.width() - 1, img.height() - 1)})
            QCOMPARE(rgbAt(img, corner.x(), corner.y()), key);
        // The blob count catches pips that run together, which lower it, as well as dark or red
        // shading apart from the pips, which raises it. Face 5 must give exactly five blobs.
        QCOMPARE(enclosedKeyPixels(img, img.rect()), 0);
        QCOMPARE(rgbAt(img, img.width() / 2, img.height() / 2) == key, false);
        QCOMPARE(blobs(img, isPip), face);
    }

    void faceFilesAreTheFacePicturesAsBitmaps()
    {
        QTemporaryDir dir;
        QVERIFY(art::writeFaceFiles(dir.path()));
        for (int f = 1; f <= 6; ++f) {
            QImage read;
            QVERIFY(read.load(dir.filePath(QString::number(f) + ".BMP"), "BMP"));
            // A loaded bitmap may have another pixel format than the drawn picture, and images of
            // different formats do not compare equal. Bringing both to RGB32 leaves only size and
            // colours to compare.
            QCOMPARE(read.convertToFormat(QImage::Format_RGB32), art::dieFace(f).convertToFormat(QImage::Format_RGB32));
            // Beside it, the same face for high-density screens: twice the pixels, the same key.
            QImage twice;
            QVERIFY(twice.load(dir.filePath(QString::number(f) + "@2x.BMP"), "BMP"));
            QCOMPARE(twice.size(), 2 * read.size());
            QCOMPARE(keyOf(twice), keyOf(read));
            QCOMPARE(blobs(twice, isPip), f);
        }
        // The parent folders do not exist either, so nothing can be written there and the function
        // has to report it.
        QVERIFY(!art::writeFaceFiles(dir.filePath(QStringLiteral("no/such/folder"))));
    }

    void spriteStripHoldsSixTumblingFramesOnWhite()
    {
        const QImage strip = art::diceSprites();
        // Six cells of 58 pixels side by side make the 348.
        QCOMPARE(strip.size(), QSize(348, 60));
        QCOMPARE(strip.format(), QImage::Format_Indexed8);
        QCOMPARE(strip.colorCount(), 256);
        const QRgb white = 0xFFFFFF;
        QImage previous;
        for (int cell = 0; cell < 6; ++cell) {
            const QRect r(cell * 58, 0, 58, 60);
            const QImage frame = strip.copy(r);
            QCOMPARE(keyOf(frame), white);
            // Clear of the cell's edges: a die that reaches them is cut off, or spills into the next frame.
            for (int m : {0, 1}) {
                // With m = 0 and 1 this covers a margin two pixels wide: rows 0, 1, 58 and 59
                // here, columns 0, 1, 56 and 57 below.
                for (int x = 0; x < 58; ++x)
                    QVERIFY(rgbAt(frame, x, m) == white && rgbAt(frame, x, 59 - m) == white);
                for (int y = 0; y < 60; ++y)
                    QVERIFY(rgbAt(frame, m, y) == white && rgbAt(frame, 57 - m, y) == white);
            }
            QCOMPARE(enclosedKeyPixels(frame, frame.rect()), 0);
            QCOMPARE(rgbAt(frame, 29, 30) == white, false);
            // As big as a landed die (edge 41): a cube of that edge covers at least 41 x 41 pixels
            // whichever way it turns, so a frame drawn smaller shows here.
            int covered = 0;
            // Each comparison adds 0 or 1. The least allowed is 1681 of the cell's 3480 pixels.
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < 58; ++x)
                    covered += rgbAt(frame, x, y) != white;
            QVERIFY2(covered >= 41 * 41, qPrintable(QString::number(covered)));
            QVERIFY(blobs(frame, isPip) >= 1);
            // `previous` starts as a null image, so the first frame passes. Only neighbouring
            // frames are compared; the same frame twice with another between them would go
            // unnoticed.
            QVERIFY(frame != previous);
            previous = frame;
        }
    }

    void buttonSymbolsKeyOutTheirBackground_data()
    {
        QTest::addColumn<QImage>("glyph");
        QTest::addColumn<QSize>("maxSize");
        // The second column is a limit for the 45 x 25 and 22 x 18 rows, but the exact size for
        // the rows of 59 x 40, 20 x 20 and 16 x 16. A new row with one of those three sizes is
        // held to it exactly.
        QTest::addRow("move") << art::moveGlyph() << QSize(45, 25);
        QTest::addRow("help") << art::helpGlyph() << QSize(45, 25);
        QTest::addRow("web") << art::webGlyph() << QSize(45, 25);
        QTest::addRow("dice heap") << art::diceHeapGlyph() << QSize(59, 40);
        QTest::addRow("list") << art::listGlyph() << QSize(20, 20);
        QTest::addRow("check") << art::checkGlyph() << QSize(16, 16);
        QTest::addRow("eraser") << art::eraserGlyph() << QSize(16, 16);
        QTest::addRow("close") << art::closeGlyph() << QSize(45, 25);
        QTest::addRow("down arrow") << art::downArrow() << QSize(16, 16);
        QTest::addRow("opponent") << art::opponentGlyph() << QSize(22, 18);
    }
    void buttonSymbolsKeyOutTheirBackground()
    {
        QFETCH(QImage, glyph);
        QFETCH(QSize, maxSize);
        QVERIFY(glyph.width() <= maxSize.width() && glyph.height() <= maxSize.height());
        // Sizes the layout names exactly.
        if (maxSize == QSize(59, 40) || maxSize == QSize(20, 20) || maxSize == QSize(16, 16))
            QCOMPARE(glyph.size(), maxSize);
        // Shown the way the buttons show it: the corners vanish, the symbol stays.
        const QImage shown = withTransparentBottomLeft(glyph);
        const int w = shown.width(), h = shown.height();
        for (QPoint corner : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            QCOMPARE(qAlpha(shown.pixel(corner)), 0);
        // The middle pixel must be fully opaque, so a symbol with a gap at its centre fails here
        // even if it covers enough of its picture.
        QCOMPARE(qAlpha(shown.pixel(w / 2, h / 2)), 255);
        int drawn = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                drawn += qAlpha(shown.pixel(x, y)) > 0;
        // Multiplying avoids the rounding of an integer division. A 20 x 20 symbol needs more than
        // 100 visible pixels.
        QVERIFY2(drawn * 4 > w * h, "the symbol covers less than a quarter of its picture");
    }

    void closeSymbolIsAWhiteCrossOnRed()
    {
        const QImage g = art::closeGlyph();
        const QPoint c(g.width() / 2, g.height() / 2);
        const QRgb centre = rgbAt(g, c.x(), c.y());
        QVERIFY(qRed(centre) > 230 && qGreen(centre) > 230 && qBlue(centre) > 230);
        // Three points near the left, right and top edges, where the red ground must show. The
        // first two mirror each other: in a picture 45 wide they are columns 4 and 40.
        for (QPoint p : {QPoint(4, c.y()), QPoint(g.width() - 5, c.y()), QPoint(c.x(), 3)}) {
            const QRgb c2 = rgbAt(g, p.x(), p.y());
            QVERIFY(qRed(c2) > 150 && qGreen(c2) < 110 && qBlue(c2) < 110);
        }
    }

    void downArrowIsASixteenColourGrey()
    {
        const QImage a = art::downArrow();
        QCOMPARE(a.format(), QImage::Format_Indexed8);
        // Indexed8 allows 256 colours, so the format alone does not prove the smaller palette.
        QVERIFY(a.colorCount() <= 16);
        const QRgb key = keyOf(a);
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb c = rgbAt(a, x, y);
                // The key is left out of the grey rule, as it may be any colour.
                if (c != key)
                    QVERIFY(std::abs(qRed(c) - qGreen(c)) < 24 && std::abs(qGreen(c) - qBlue(c)) < 24);
            }
        // It points down: wider at its middle than at its tip.
        auto widthAt = [&](int y) {
            int n = 0;
            for (int x = 0; x < a.width(); ++x)
                n += rgbAt(a, x, y) != key;
            return n;
        };
        QVERIFY(widthAt(8) > widthAt(13));
        // Without this, an arrow that ended above row 13 would pass the comparison before it, with
        // a width of 0 at its supposed tip.
        QVERIFY(widthAt(13) > 0);
    }

    // What the game shows is what the build drew and compiled in: the same pixels, size and
    // format as drawing it now, and at 2x twice the pixels for the same logical size.
    void compiledInPicturesAreTheDrawnOnes_data()
    {
        QTest::addColumn<art::Picture>("picture");
        // The rows come from the list of pictures itself, so one added there is tested with no
        // change here.
        for (art::Picture p : art::kPictures)
            QTest::addRow("%s", qPrintable(art::pictureName(p))) << p;
    }

    void compiledInPicturesAreTheDrawnOnes()
    {
        QFETCH(art::Picture, picture);
        // Checked separately, because the comparisons below see only pixels and could not tell a
        // stored picture from one drawn on the spot.
        QVERIFY(QFile::exists(QStringLiteral(":/yams/pictures/") + art::pictureName(picture) + ".pic"));
        const QImage once = art::picture(picture, 1);
        QCOMPARE(once, art::draw(picture, 1));
        QCOMPARE(once.format(), art::draw(picture, 1).format());
        QCOMPARE(once.devicePixelRatio(), 1.0);
        // There is no 1.5x picture: a fractional ratio must give the 2x one, and the image must
        // say 2.0, not the ratio asked for, or its logical size would come out wrong.
        for (qreal ratio : {1.5, 2.0}) {
            const QImage twice = art::picture(picture, ratio);
            QCOMPARE(twice.devicePixelRatio(), 2.0);
            QCOMPARE(twice.size(), 2 * once.size());
            QCOMPARE(twice.deviceIndependentSize(), QSizeF(once.size()));
            QCOMPARE(twice.format(), once.format());
            QCOMPARE(twice, art::draw(picture, 2));
            // Keyed by the same colour as the 1x picture.
            QCOMPARE(keyOf(twice), keyOf(once));
        }
    }

    // The tray is shown from the compiled-in bytes themselves, not from a copy of them: a copy
    // would add its 0.8 MB to every start.
    void theTrayIsDrawnFromItsCompiledInBytes()
    {
        const QResource res(QStringLiteral(":/yams/pictures/tray.pic"));
        QVERIFY(res.isValid());
        const QImage tray = art::picture(art::Picture::Tray, 1);
        const auto *first = reinterpret_cast<const uchar *>(res.data());
        QVERIFY(tray.constBits() > first);
        QVERIFY(tray.constBits() + tray.sizeInBytes() <= first + res.size());
    }

    void iconComesInSixSizesWithAlpha()
    {
        const QIcon icon = art::appIcon();
        QList<int> sizes;
        for (QSize s : icon.availableSizes())
            sizes << s.width();
        // Sorted so that the test does not depend on the order in which the icon lists its sizes.
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, (QList<int>{16, 32, 48, 64, 128, 256}));
        for (int s : sizes) {
            const QImage img = icon.pixmap(QSize(s, s)).toImage();
            QCOMPARE(img.size(), QSize(s, s));
            QVERIFY(img.hasAlphaChannel());
            QCOMPARE(img.depth(), 32);
            QCOMPARE(qAlpha(img.pixel(s / 2, s / 2)), 255);
            // The die is cut out: what lies beyond it stays see-through.
            QCOMPARE(qAlpha(img.pixel(0, 0)) < 255, true);
        }
    }

    // Drawn larger ("Taille"), a picture is drawn smoothly from its 2x, never resampled pixel by
    // pixel; one made for the screen's ratio is drawn as it is (100 % and 200 % draw exactly what
    // they always did). A small one is brought down once to the screen's pixels; a large one, the
    // tray, goes through the painter's smooth filter without a copy.
    void aPictureIsDrawnSmoothlyAtEachRatio_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<int>("scale");     // as drawn: 1x or 2x
        QTest::addColumn<qreal>("ratio");   // the screen's
        QTest::addColumn<QString>("how");   // "as it is", "copied" or "filtered"
        const int tray = int(art::Picture::Tray), sprites = int(art::Picture::DiceSprites),
                  arrow = int(art::Picture::DownArrow), help = int(art::Picture::Help),
                  heap = int(art::Picture::DiceHeap);
        QTest::newRow("the tray at 100 %") << tray << 1 << 1.0 << "as it is";
        QTest::newRow("the tray at 200 %") << tray << 2 << 2.0 << "as it is";
        QTest::newRow("the tray at 150 %") << tray << 2 << 1.5 << "filtered";
        QTest::newRow("the tray at 125 %") << tray << 2 << 1.25 << "filtered";
        QTest::newRow("the help symbol at 100 %") << help << 1 << 1.0 << "as it is";
        QTest::newRow("the help symbol at 150 %") << help << 2 << 1.5 << "copied";
        QTest::newRow("the heap of dice at 125 %") << heap << 2 << 1.25 << "copied";
        // Palette pictures, which Qt cannot scale as they are once they carry a ratio.
        QTest::newRow("the down arrow at 125 %") << arrow << 2 << 1.25 << "copied";
        QTest::newRow("the tumbling frames at 150 %") << sprites << 2 << 1.5 << "filtered";
    }
    void aPictureIsDrawnSmoothlyAtEachRatio()
    {
        QFETCH(int, picture);
        QFETCH(int, scale);
        QFETCH(qreal, ratio);
        QFETCH(QString, how);
        const QImage drawn = withTransparentBottomLeft(art::draw(art::Picture(picture), scale));
        const QSize pixels = (drawn.deviceIndependentSize() * ratio).toSize();
        if (how != QLatin1String("as it is"))
            QCOMPARE(how == QLatin1String("filtered"), qint64(drawn.width()) * drawn.height() > DevicePicture::kMostCopied);
        const auto canvas = [&](const std::function<void(QPainter &)> &paint) {
            QImage out(pixels, QImage::Format_ARGB32_Premultiplied);
            out.setDevicePixelRatio(ratio);
            out.fill(Qt::transparent);
            QPainter p(&out);
            paint(p);
            return out;
        };
        DevicePicture device;
        const QImage shown = canvas([&](QPainter &p) { device.draw(p, QPoint(0, 0), drawn); });
        // Drawn again, it draws the same: a copy kept is the one it made.
        QCOMPARE(canvas([&](QPainter &p) { device.draw(p, QPoint(0, 0), drawn); }), shown);
        const QImage plain = canvas([&](QPainter &p) { p.drawImage(QPoint(0, 0), drawn); });
        if (how == QLatin1String("as it is")) {
            QCOMPARE(shown, plain);
            return;
        }
        // Pixel by pixel, as a painter draws by default, it would show otherwise.
        QVERIFY(shown != plain);
        if (how == QLatin1String("filtered")) {
            QCOMPARE(shown, canvas([&](QPainter &p) {
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.drawImage(QPoint(0, 0), drawn);
            }));
            return;
        }
        QImage flat = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        flat.setDevicePixelRatio(1);
        QImage smooth = flat.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        smooth.setDevicePixelRatio(ratio);
        QCOMPARE(shown, smooth);
    }
};

// The icon test takes pixmaps, which need a GUI application object; this macro creates it before
// the slots run.
QTEST_MAIN(ArtTest)
#include "test_art.moc"
