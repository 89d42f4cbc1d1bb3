// The tray, the tumbling-die strip, the die faces and the icon, drawn in code.
#include "art/Art.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <cstring>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>
#include <random>

#include "art/Paint.h"

namespace art {
using namespace detail;

namespace {
// The tray, in its picture's pixels. It is a round wooden tray seen a little from the front:
// the rim's top, the inside of the far wall, the felt, and the outside of the near wall.
constexpr double kCx = 297;                 // centred on the landing spots, not on the picture
constexpr double kCy = 190;
constexpr double kShape = 2.5;              // a rounded oval: a little squarer than an ellipse
constexpr double kInnerA = 258, kInnerB = 170;
constexpr double kOuterA = 280, kOuterB = 186;
constexpr double kFarWallDepth = 12;        // the felt lies this much below the rim
constexpr double kNearWallHeight = 34;

QColor scaled(const QColor &c, double k)
{
    return QColor(std::clamp(int(c.red() * k), 0, 255), std::clamp(int(c.green() * k), 0, 255),
                  std::clamp(int(c.blue() * k), 0, 255));
}

// Fine grain of wood or felt: a deterministic per-pixel brightness jitter inside a shape.
void addGrain(QImage &img, const QPainterPath &where, int amplitude, unsigned seed)
{
    QImage mask(img.size(), QImage::Format_Alpha8);
    mask.setDevicePixelRatio(img.devicePixelRatio());
    mask.fill(0);
    {
        QPainter m(&mask);
        m.setRenderHint(QPainter::Antialiasing);
        m.fillPath(where, Qt::black);
    }
    std::mt19937 rng(seed);
    for (int y = 0; y < img.height(); ++y) {
        const uchar *cover = mask.constScanLine(y);
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int jitter = int(rng() % unsigned(2 * amplitude + 1)) - amplitude;
            if (cover[x] < 255)
                continue;
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + jitter, 0, 255), std::clamp(qGreen(c) + jitter, 0, 255),
                            std::clamp(qBlue(c) + jitter, 0, 255), qAlpha(c));
        }
    }
}

QPainterPath ring(double a, double b, double dy = 0)
{
    return superellipse(QPointF(kCx, kCy + dy), a, b, kShape);
}

const QColor kWood(132, 74, 38);
const QColor kWoodDark(74, 38, 18);

void paintTray(QPainter &p, QImage &img)
{
    const QPainterPath outer = ring(kOuterA, kOuterB);
    const QPainterPath outerBottom = ring(kOuterA, kOuterB, kNearWallHeight);
    const QPainterPath inner = ring(kInnerA, kInnerB);
    const QPainterPath feltFloor = ring(kInnerA, kInnerB, kFarWallDepth);
    const QPainterPath felt = inner.intersected(feltFloor);

    // Soft shadow of the whole tray on the window, below and to the right.
    {
        QRadialGradient g(QPointF(0, 0), 1);
        g.setColorAt(0, QColor(0, 0, 0, 110));
        g.setColorAt(0.86, QColor(0, 0, 0, 80));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        QBrush shadow(g);
        shadow.setTransform(QTransform().translate(kCx + 6, kCy + kNearWallHeight + 8).scale(kOuterA + 12, kOuterB + 14));
        p.setPen(Qt::NoPen);
        p.setBrush(shadow);
        p.drawPath(ring(kOuterA + 12, kOuterB + 14, kNearWallHeight + 8).translated(6, 0));
    }

    // The near wall's outside: the band between the rim and the tray's foot.
    QPainterPath wall = outerBottom.united(outer);
    wall.addRect(QRectF(kCx - kOuterA, kCy, 2 * kOuterA, kNearWallHeight));
    wall = wall.simplified();
    {
        QLinearGradient g(QPointF(kCx - kOuterA, 0), QPointF(kCx + kOuterA, 0));
        g.setColorAt(0, scaled(kWood, 0.72));
        g.setColorAt(0.3, scaled(kWood, 0.95));
        g.setColorAt(0.55, scaled(kWood, 0.82));
        g.setColorAt(1, scaled(kWood, 0.45));
        p.setBrush(g);
        p.drawPath(wall);
        // Turned-wood bands running round the wall.
        std::mt19937 rng(7);
        p.save();
        p.setClipPath(wall.subtracted(outer));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 26; ++i) {
            const double dy = 3 + (kNearWallHeight - 2) * i / 26.0 + (rng() % 100) / 60.0;
            p.setPen(QPen(QColor(40, 18, 6, 30 + int(rng() % 40)), 0.6 + (rng() % 10) / 10.0));
            p.drawPath(ring(kOuterA, kOuterB, dy));
        }
        // Darker towards the foot, where the wall turns away from the light.
        QLinearGradient foot(QPointF(0, kCy), QPointF(0, kCy + kOuterB + kNearWallHeight));
        foot.setColorAt(0, QColor(0, 0, 0, 0));
        foot.setColorAt(0.8, QColor(0, 0, 0, 40));
        foot.setColorAt(1, QColor(0, 0, 0, 110));
        p.setPen(Qt::NoPen);
        p.setBrush(foot);
        p.drawPath(wall);
        p.restore();
        // The foot's edge.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 14, 6, 160), 1.2));
        p.drawPath(outerBottom.subtracted(outer.translated(0, kNearWallHeight - 2)));
    }

    // The rim's top, lit from the upper left, with rings of grain.
    {
        QRadialGradient g(QPointF(0, 0), 1, QPointF(-0.55, -0.75));
        g.setColorAt(0, scaled(kWood, 1.25));
        g.setColorAt(0.55, kWood);
        g.setColorAt(1, scaled(kWood, 0.62));
        QBrush rim(g);
        rim.setTransform(QTransform().translate(kCx, kCy).scale(kOuterA, kOuterB));
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawPath(outer.subtracted(inner));
        p.save();
        p.setClipPath(outer.subtracted(inner));
        p.setBrush(Qt::NoBrush);
        std::mt19937 rng(11);
        for (int i = 0; i < 34; ++i) {
            const double t = (i + (rng() % 100) / 100.0) / 34.0;
            const double a = kInnerA + (kOuterA - kInnerA) * t, b = kInnerB + (kOuterB - kInnerB) * t;
            p.setPen(QPen(QColor(50, 22, 8, 25 + int(rng() % 45)), 0.5 + (rng() % 10) / 12.0));
            p.drawPath(ring(a, b).translated((rng() % 5) - 2.0, (rng() % 3) - 1.0));
        }
        p.restore();
        // A bright bead round the outer edge and a softer one round the inner edge.
        QLinearGradient edge(QPointF(0, kCy - kOuterB), QPointF(0, kCy + kOuterB));
        edge.setColorAt(0, QColor(255, 222, 180, 170));
        edge.setColorAt(0.6, QColor(255, 214, 170, 60));
        edge.setColorAt(1, QColor(255, 214, 170, 20));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QBrush(edge), 1.6));
        p.drawPath(ring(kOuterA - 1.2, kOuterB - 1.2));
        p.setPen(QPen(QColor(40, 18, 6, 200), 1.2));
        p.drawPath(outer);
        QLinearGradient lip(QPointF(0, kCy - kInnerB), QPointF(0, kCy + kInnerB));
        lip.setColorAt(0, QColor(255, 220, 180, 30));
        lip.setColorAt(1, QColor(255, 220, 180, 150));
        p.setPen(QPen(QBrush(lip), 1.4));
        p.drawPath(ring(kInnerA + 1, kInnerB + 1));
    }

    // The far wall's inside, in the rim's shade.
    {
        QLinearGradient g(QPointF(0, kCy - kInnerB), QPointF(0, kCy - kInnerB + 3 * kFarWallDepth));
        g.setColorAt(0, scaled(kWoodDark, 0.8));
        g.setColorAt(1, scaled(kWoodDark, 1.25));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(inner.subtracted(feltFloor));
    }

    // The felt: even where the dice land, darker towards the wall.
    {
        QRadialGradient g(QPointF(0, 0), 1);
        g.setColorAt(0, scaled(kFeltColor, 1.06));
        g.setColorAt(0.62, kFeltColor);
        g.setColorAt(0.9, scaled(kFeltColor, 0.9));
        g.setColorAt(1, scaled(kFeltColor, 0.72));
        QBrush b(g);
        b.setTransform(QTransform().translate(kCx, kCy + kFarWallDepth).scale(kInnerA + 22, kInnerB + 16));
        p.setBrush(b);
        p.drawPath(felt);
    }
    p.end();
    addGrain(img, felt, 3, 1234);
    addGrain(img, outer.subtracted(inner), 4, 99);
    p.begin(&img);
    prepare(p);
    // The far wall's shadow falls on the felt along its edge.
    p.setPen(Qt::NoPen);
    for (int k = 1; k <= 4; ++k) {
        p.setBrush(QColor(0, 20, 0, 26));
        p.drawPath(felt.subtracted(ring(kInnerA, kInnerB, kFarWallDepth + 3.0 * k)));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 30, 10, 50), 3));
    p.drawPath(felt);
}

// A landed die: its size and place in its 58 x 62 picture.
constexpr double kFaceEdge = 41;
const QPointF kFaceCentre(27.5, 32);
constexpr double kLandedTilt = -14;     // seen a little from the front, like the tray

Mat3 restingDie(int face)
{
    // Seen slightly from the front and the right, like the tray.
    return rotationY(-9) * rotationX(kLandedTilt) * faceToViewer(face);
}

// The six views of a die tumbling across the table: the landed die's size and tilt, a new face
// up at every frame, turned and rolled a little differently each time.
struct Tumble
{
    double yaw, roll;
    int face;
};
constexpr Tumble kTumbles[6] = {{24, 0, 3}, {-9, 26, 5}, {14, -22, 2}, {-24, 12, 6}, {4, 32, 4}, {-16, -12, 1}};

Mat3 tumblingDie(const Tumble &t, double k)
{
    return rotationY(k * t.yaw) * rotationX(kLandedTilt) * rotationZ(k * t.roll) * faceToViewer(t.face);
}

// Keeps only what the drawing covers at least half, at full strength, on the key: a frame flies
// over the slate, the wood and the felt, so its edge may not be blended with any one of them.
QImage hardEdged(const QImage &drawing, QRgb key)
{
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(drawing.devicePixelRatio());
    key &= 0xFFFFFF;
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            QRgb c = qAlpha(in[x]) >= 128 ? in[x] | 0xFF000000 : 0xFF000000 | key;
            if (qAlpha(in[x]) >= 128 && (c & 0xFFFFFF) == key)     // drawn white is no background
                c = qRgb(qRed(c) ^ 1, qGreen(c), qBlue(c));
            line[x] = c;
        }
    }
    return out;
}
} // namespace

QImage tray()
{
    QImage img = canvas(578, 456);
    img.fill(kWindowColor);
    QPainter p(&img);
    prepare(p);
    paintTray(p, img);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

QImage diceSprites()
{
    constexpr int kW = 58, kH = 60;
    constexpr double kMargin = 2.2;     // a die touching its cell's edge would look cut off
    QImage strip = canvas(6 * kW, kH);
    QPainter p(&strip);
    prepare(p);
    for (int f = 0; f < 6; ++f) {
        const QRectF cell(f * kW, 0, kW, kH);
        // The landed die's size whatever the turn; a frame that would leave its cell turns less.
        double k = 1;
        while (k > 0.1) {
            const QRectF r = dieBounds(QPointF(0, 0), kFaceEdge, tumblingDie(kTumbles[f], k));
            if (r.width() <= kW - 2 * kMargin && r.height() <= kH - 2 * kMargin)
                break;
            k -= 0.05;
        }
        const Mat3 o = tumblingDie(kTumbles[f], k);
        const QRectF r = dieBounds(QPointF(0, 0), kFaceEdge, o);
        // Where a landed die sits in its picture, as far as the cell allows.
        QPointF at(cell.left() + kFaceCentre.x(), kFaceCentre.y());
        at.setX(std::clamp(at.x(), cell.left() + kMargin - r.left(), cell.left() + kW - kMargin - r.right()));
        at.setY(std::clamp(at.y(), kMargin - r.top(), kH - kMargin - r.bottom()));
        p.setClipRect(cell);
        paintDie(p, at, kFaceEdge, o, DieLook{});
    }
    p.end();
    // White is the background of every cell.
    return toPalette(hardEdged(strip, qRgb(255, 255, 255)), 256, qRgb(255, 255, 255));
}

QImage dieFace(int face)
{
    QImage img = canvas(58, 62);
    QPainter p(&img);
    prepare(p);
    const Mat3 o = restingDie(face);
    paintDieShadow(p, kFaceCentre, kFaceEdge, o, QPointF(2, 2.5), 0.5);
    paintDie(p, kFaceCentre, kFaceEdge, o, DieLook{});
    p.end();
    // The background takes the felt's colour: shown unkeyed, it still looks right.
    return flatten(img, kFeltColor, kFeltColor);
}

namespace {
QImage iconImage(int size)
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    prepare(p);
    const double s = size;
    if (size <= 16) {
        // Too small for depth: one flat die face showing five.
        const QRectF r(0.5, 0.5, s - 1, s - 1);
        p.setPen(QPen(QColor(60, 40, 30), 1));
        p.setBrush(QColor(250, 245, 232));
        p.drawRoundedRect(r, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(28, 30, 40));
        for (QPointF at : {QPointF(4.5, 4.5), QPointF(11.5, 4.5), QPointF(4.5, 11.5), QPointF(11.5, 11.5)})
            p.drawEllipse(at, 1.6, 1.6);
        p.setBrush(QColor(196, 24, 36));
        p.drawEllipse(QPointF(8, 8), 1.7, 1.7);
        return img;
    }
    const DieLook ivory;
    const DieLook red = redDie();
    const Mat3 back = rotationY(28) * rotationX(-30) * rotationZ(-8) * faceToViewer(3);
    const Mat3 front = rotationY(-24) * rotationX(-26) * rotationZ(10) * faceToViewer(5);
    if (size <= 32) {
        paintDiceFitted(p, QRectF(1, 1, s - 2, s - 2), {{{0, 0}, 1, front, ivory}}, 0.3);
        return img;
    }
    paintDiceFitted(p, QRectF(1, 1, s - 2, s - 2),
                    {{{0.66, 0.38}, 0.4, back, red}, {{0.38, 0.62}, 0.44, front, ivory}}, 0.35);
    return img;
}
} // namespace

namespace {
constexpr int kIconSizes[] = {256, 128, 64, 48, 32, 16};
const QString kCompiledIn = QStringLiteral(":/yams/pictures/");

// The compiled-in pictures are the images' own bytes, uncompressed: a start copies them and
// decodes nothing. The header says how to read them back; anything else reads as no picture.
constexpr char kMagic[8] = {'Y', 'A', 'M', 'S', 'P', 'I', 'C', '1'};
struct RawHeader
{
    char magic[8];
    quint32 width, height, bytesPerLine, format, colours, scale;
};

QByteArray rawBytes(const QImage &img)
{
    RawHeader h{};
    std::copy(std::begin(kMagic), std::end(kMagic), h.magic);
    h.width = quint32(img.width());
    h.height = quint32(img.height());
    h.bytesPerLine = quint32(img.bytesPerLine());
    h.format = quint32(img.format());
    h.colours = quint32(img.colorCount());
    h.scale = quint32(img.devicePixelRatio());
    QByteArray out(reinterpret_cast<const char *>(&h), sizeof h);
    const QList<QRgb> table = img.colorTable();
    out.append(reinterpret_cast<const char *>(table.constData()), qsizetype(table.size() * sizeof(QRgb)));
    out.append(reinterpret_cast<const char *>(img.constBits()), img.sizeInBytes());
    return out;
}

bool writeRaw(const QImage &img, const QString &path)
{
    QFile f(path);
    const QByteArray bytes = rawBytes(img);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QImage readRaw(const QString &path)
{
    const QResource res(path);
    if (!res.isValid() || res.compressionAlgorithm() != QResource::NoCompression)
        return QImage();
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(res.data()), qsizetype(res.size()));
    RawHeader h{};
    if (bytes.size() < qsizetype(sizeof h))
        return QImage();
    std::memcpy(&h, bytes.constData(), sizeof h);
    const auto format = QImage::Format(h.format);
    const qsizetype tableBytes = qsizetype(h.colours) * qsizetype(sizeof(QRgb));
    if (!std::equal(std::begin(kMagic), std::end(kMagic), h.magic) || h.width == 0 || h.height == 0
        || h.width > 4096 || h.height > 4096 || h.colours > 256 || format <= QImage::Format_Invalid
        || format >= QImage::NImageFormats || (h.scale != 1 && h.scale != 2))
        return QImage();
    // Lines of 32-bit words, as QImage lays them out.
    const qsizetype bytesPerLine = ((qsizetype(h.width) * QImage::toPixelFormat(format).bitsPerPixel() + 31) >> 5) << 2;
    if (bytesPerLine != qsizetype(h.bytesPerLine)
        || bytes.size() != qsizetype(sizeof h) + tableBytes + bytesPerLine * qsizetype(h.height))
        return QImage();
    // The compiled-in pixels are drawn where they lie, when they lie on a word: a true-colour
    // picture at 1x then costs no copy (the tray alone would be 0.8 MB). A colour table or another
    // scale makes QImage copy them anyway.
    const uchar *pixels = reinterpret_cast<const uchar *>(bytes.constData()) + sizeof h + tableBytes;
    QImage img = reinterpret_cast<quintptr>(pixels) % 4 == 0
                     ? QImage(pixels, int(h.width), int(h.height), bytesPerLine, format)
                     : QImage(pixels, int(h.width), int(h.height), bytesPerLine, format).copy();
    if (img.isNull())
        return QImage();
    if (h.colours > 0) {     // a true-colour picture has no table to copy (and no pointer to it)
        QList<QRgb> table(h.colours);
        std::memcpy(table.data(), bytes.constData() + sizeof h, size_t(tableBytes));
        img.setColorTable(table);
    }
    img.setDevicePixelRatio(h.scale);
    return img;
}
} // namespace

QIcon appIcon(int largest)
{
    QIcon icon;
    for (int size : kIconSizes) {
        if (size > largest)
            continue;
        QImage img = readRaw(kCompiledIn + QStringLiteral("icon-%1.pic").arg(size));
        if (img.isNull())
            img = iconImage(size).convertToFormat(QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(img));
    }
    return icon;
}

bool writeIconFiles(const QString &themeDir, const QString &name)
{
    bool ok = true;
    for (int size : kIconSizes) {
        const QString dir = QDir(themeDir).filePath(QStringLiteral("%1x%1/apps").arg(size));
        ok = QDir().mkpath(dir) && ok;
        ok = iconImage(size).convertToFormat(QImage::Format_ARGB32).save(QDir(dir).filePath(name + ".png"), "PNG") && ok;
    }
    return ok;
}

QString pictureName(Picture picture)
{
    switch (picture) {
    case Picture::None: break;
    case Picture::Tray: return QStringLiteral("tray");
    case Picture::DiceSprites: return QStringLiteral("dice-sprites");
    case Picture::Move: return QStringLiteral("move");
    case Picture::Help: return QStringLiteral("help");
    case Picture::Web: return QStringLiteral("web");
    case Picture::DiceHeap: return QStringLiteral("dice-heap");
    case Picture::List: return QStringLiteral("list");
    case Picture::Check: return QStringLiteral("check");
    case Picture::Eraser: return QStringLiteral("eraser");
    case Picture::Close: return QStringLiteral("close");
    case Picture::StatsOnWindow: return QStringLiteral("stats-window");
    case Picture::StatsOnPanel: return QStringLiteral("stats-panel");
    case Picture::DownArrow: return QStringLiteral("down-arrow");
    case Picture::Advice: return QStringLiteral("advice");
    case Picture::NewGame: return QStringLiteral("new-game");
    case Picture::Opponent: return QStringLiteral("opponent");
    case Picture::TakeBack: return QStringLiteral("take-back");
    case Picture::Preview: return QStringLiteral("preview");
    case Picture::Speed: return QStringLiteral("speed");
    }
    return QString();
}

QImage draw(Picture picture, int scale)
{
    const ScaleScope scope(scale);
    switch (picture) {
    case Picture::None: break;
    case Picture::Tray: return tray();
    case Picture::DiceSprites: return diceSprites();
    case Picture::Move: return moveGlyph();
    case Picture::Help: return helpGlyph();
    case Picture::Web: return webGlyph();
    case Picture::DiceHeap: return diceHeapGlyph();
    case Picture::List: return listGlyph();
    case Picture::Check: return checkGlyph();
    case Picture::Eraser: return eraserGlyph();
    case Picture::Close: return closeGlyph();
    case Picture::StatsOnWindow: return statsGlyph(kWindowColor);
    case Picture::StatsOnPanel: return statsGlyph(kPanelButtonFace);
    case Picture::DownArrow: return downArrow();
    case Picture::Advice: return adviceGlyph();
    case Picture::NewGame: return newGameGlyph();
    case Picture::Opponent: return opponentGlyph();
    case Picture::TakeBack: return takeBackGlyph();
    case Picture::Preview: return previewGlyph();
    case Picture::Speed: return speedGlyph();
    }
    return QImage();
}

int scaleFor(qreal devicePixelRatio)
{
    return devicePixelRatio > 1 ? 2 : 1;
}

namespace {
QString fileName(Picture picture, int scale)
{
    return pictureName(picture) + (scale == 2 ? QStringLiteral("@2x.pic") : QStringLiteral(".pic"));
}
} // namespace

QImage picture(Picture picture, qreal devicePixelRatio)
{
    if (picture == Picture::None)
        return QImage();
    const int scale = scaleFor(devicePixelRatio);
    const QImage img = readRaw(kCompiledIn + fileName(picture, scale));
    return img.isNull() || img.devicePixelRatio() != scale ? draw(picture, scale) : img;
}

bool writePictureFiles(const QString &dir)
{
    bool ok = QDir().mkpath(dir);
    for (Picture picture : kPictures)
        for (int scale : {1, 2})
            ok = writeRaw(draw(picture, scale), QDir(dir).filePath(fileName(picture, scale))) && ok;
    for (int size : kIconSizes)
        ok = writeRaw(iconImage(size).convertToFormat(QImage::Format_ARGB32),
                      QDir(dir).filePath(QStringLiteral("icon-%1.pic").arg(size)))
             && ok;
    return ok;
}

bool writeFaceFiles(const QString &dir)
{
    bool ok = true;
    for (int f = 1; f <= 6; ++f) {
        ok = dieFace(f).save(QDir(dir).filePath(QString::number(f) + ".BMP"), "BMP") && ok;
        const ScaleScope twice(2);
        ok = dieFace(f).save(QDir(dir).filePath(QString::number(f) + "@2x.BMP"), "BMP") && ok;
    }
    return ok;
}
} // namespace art
