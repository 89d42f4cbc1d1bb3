// Drawing tools of the artwork: colour keys, palette reduction and the die, drawn as a small 3-D cube.
#include "art/Paint.h"

#include <QHash>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <vector>

namespace art::detail {

namespace {
thread_local int g_scale = 1;
} // namespace

int drawScale()
{
    return g_scale;
}

ScaleScope::ScaleScope(int scale) : m_previous(g_scale)
{
    g_scale = std::max(1, scale);
}

ScaleScope::~ScaleScope()
{
    g_scale = m_previous;
}

QImage canvas(int w, int h)
{
    QImage img(w * g_scale, h * g_scale, QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(g_scale);
    img.fill(Qt::transparent);
    return img;
}

void prepare(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

QImage flatten(const QImage &drawing, const QColor &matte, const QColor &key)
{
    // Below this coverage a pixel is edge dust: it is left to whatever lies under the picture.
    constexpr int kMinCoverage = 24;
    const QImage src = drawing.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage out(src.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(drawing.devicePixelRatio());
    const QRgb k = key.rgb() & 0xFFFFFF;
    for (int y = 0; y < src.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const int a = qAlpha(in[x]);
            if (a < kMinCoverage) {
                line[x] = 0xFF000000 | k;
                continue;
            }
            const int rest = 255 - a;
            int r = qRed(in[x]) + (matte.red() * rest + 127) / 255;
            const int g = qGreen(in[x]) + (matte.green() * rest + 127) / 255;
            const int b = qBlue(in[x]) + (matte.blue() * rest + 127) / 255;
            r = std::min(r, 255);
            QRgb c = qRgb(r, std::min(g, 255), std::min(b, 255));
            if ((c & 0xFFFFFF) == k)     // a drawn pixel must never read as background
                c = qRgb(r > 0 ? r - 1 : r + 1, qGreen(c), qBlue(c));
            line[x] = c;
        }
    }
    return out;
}

namespace {
struct Swatch
{
    QRgb colour;
    int count;
};

int channel(QRgb c, int ch)
{
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// Median cut: splits the box with the widest channel range until there are `wanted` boxes.
QList<QRgb> medianCut(std::vector<Swatch> swatches, int wanted)
{
    struct Box
    {
        int begin, end;
    };
    auto widest = [&](const Box &b, int &range) {
        int best = 0;
        range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (int i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(swatches[i].colour, ch));
                hi = std::max(hi, channel(swatches[i].colour, ch));
            }
            if (hi - lo > range) {
                range = hi - lo;
                best = ch;
            }
        }
        return best;
    };
    if (swatches.empty())
        return {};
    std::vector<Box> boxes{{0, int(swatches.size())}};
    while (int(boxes.size()) < wanted) {
        int pick = -1, pickRange = 0, pickChannel = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].end - boxes[i].begin < 2)
                continue;
            int range = 0;
            const int ch = widest(boxes[i], range);
            if (range > pickRange) {
                pick = i;
                pickRange = range;
                pickChannel = ch;
            }
        }
        if (pick < 0)
            break;
        Box &b = boxes[pick];
        std::sort(swatches.begin() + b.begin, swatches.begin() + b.end, [&](const Swatch &l, const Swatch &r) {
            return channel(l.colour, pickChannel) < channel(r.colour, pickChannel);
        });
        long total = 0;
        for (int i = b.begin; i < b.end; ++i)
            total += swatches[i].count;
        long run = 0;
        int cut = b.begin + 1;
        for (int i = b.begin; i < b.end - 1; ++i) {
            run += swatches[i].count;
            cut = i + 1;
            if (2 * run >= total)
                break;
        }
        const Box upper{cut, b.end};
        b.end = cut;
        boxes.push_back(upper);
    }
    QList<QRgb> palette;
    for (const Box &b : boxes) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (int i = b.begin; i < b.end; ++i) {
            const double w = swatches[i].count;
            r += qRed(swatches[i].colour) * w;
            g += qGreen(swatches[i].colour) * w;
            bl += qBlue(swatches[i].colour) * w;
            n += w;
        }
        palette << qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(bl / n)));
    }
    return palette;
}
} // namespace

QImage toPalette(const QImage &picture, int colours, QRgb key)
{
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    key &= 0xFFFFFF;
    QHash<QRgb, int> histogram;
    for (int y = 0; y < src.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            if ((line[x] & 0xFFFFFF) != key)
                ++histogram[line[x] & 0xFFFFFF];
    }
    std::vector<Swatch> swatches;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        swatches.push_back({it.key(), it.value()});
    // A hash walks in a different order at every run: sorted, the same picture gives the same palette.
    std::sort(swatches.begin(), swatches.end(), [](const Swatch &a, const Swatch &b) { return a.colour < b.colour; });
    QList<QRgb> palette = medianCut(swatches, colours - 1);
    // A shade averaged into the key would turn part of the drawing into background.
    for (QRgb &c : palette)
        if ((c & 0xFFFFFF) == key)
            c = qRgb(qRed(c) ^ 1, qGreen(c), qBlue(c));

    QList<QRgb> table{0xFF000000 | key};
    for (QRgb c : palette)
        table << (0xFF000000 | c);
    // Unused entries repeat a drawn colour, never the key.
    while (table.size() < colours)
        table << (palette.isEmpty() ? 0xFF000000 | (key ^ 1) : table.last());

    QHash<QRgb, int> nearest;
    auto indexOf = [&](QRgb c) {
        auto found = nearest.constFind(c);
        if (found != nearest.cend())
            return found.value();
        int best = 1;
        long bestDist = -1;
        for (int i = 1; i <= int(palette.size()); ++i) {
            const long dr = qRed(c) - qRed(table[i]), dg = qGreen(c) - qGreen(table[i]),
                       db = qBlue(c) - qBlue(table[i]);
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestDist < 0 || d < bestDist) {
                bestDist = d;
                best = i;
            }
        }
        nearest.insert(c, best);
        return best;
    };

    QImage out(src.size(), QImage::Format_Indexed8);
    out.setDevicePixelRatio(picture.devicePixelRatio());
    out.setColorTable(table);
    for (int y = 0; y < src.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(src.constScanLine(y));
        uchar *dst = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = line[x] & 0xFFFFFF;
            dst[x] = uchar(c == key ? 0 : indexOf(c));
        }
    }
    return out;
}

QPainterPath superellipse(QPointF centre, double a, double b, double n, int steps)
{
    QPainterPath path;
    for (int i = 0; i < steps; ++i) {
        const double t = 2 * M_PI * i / steps;
        const double c = std::cos(t), s = std::sin(t);
        const QPointF pt(centre.x() + a * std::copysign(std::pow(std::abs(c), 2 / n), c),
                         centre.y() + b * std::copysign(std::pow(std::abs(s), 2 / n), s));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

Vec3 operator*(double k, Vec3 v) { return {k * v.x, k * v.y, k * v.z}; }
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 normalized(Vec3 v) { return (1 / std::sqrt(dot(v, v))) * v; }

Vec3 Mat3::operator*(Vec3 v) const { return v.x * c[0] + v.y * c[1] + v.z * c[2]; }

Mat3 Mat3::operator*(const Mat3 &m) const { return {{*this * m.c[0], *this * m.c[1], *this * m.c[2]}}; }

Mat3 rotationAbout(Vec3 axis, double degrees)
{
    const Vec3 u = normalized(axis);
    const double t = degrees * M_PI / 180, c = std::cos(t), s = std::sin(t), k = 1 - c;
    return {{{c + u.x * u.x * k, u.y * u.x * k + u.z * s, u.z * u.x * k - u.y * s},
             {u.x * u.y * k - u.z * s, c + u.y * u.y * k, u.z * u.y * k + u.x * s},
             {u.x * u.z * k + u.y * s, u.y * u.z * k - u.x * s, c + u.z * u.z * k}}};
}
Mat3 rotationX(double degrees) { return rotationAbout({1, 0, 0}, degrees); }
Mat3 rotationY(double degrees) { return rotationAbout({0, 1, 0}, degrees); }
Mat3 rotationZ(double degrees) { return rotationAbout({0, 0, 1}, degrees); }

namespace {
// The die's faces: outward normal, the face's right and up directions, and its value.
// Opposite faces add up to 7, and 1, 2, 3 turn counter-clockwise around their corner.
struct CubeFace
{
    Vec3 normal, right, up;
    int value;
};
constexpr CubeFace kFaces[6] = {
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1},   {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 2},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 3},  {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 4},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 5},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 6},
};

// Pip centres on a face from -1 to 1 (y down).
QList<QPointF> pipsOf(int value)
{
    constexpr double o = 0.52;
    switch (value) {
    case 1: return {{0, 0}};
    case 2: return {{-o, -o}, {o, o}};
    case 3: return {{-o, -o}, {0, 0}, {o, o}};
    case 4: return {{-o, -o}, {o, -o}, {-o, o}, {o, o}};
    case 5: return {{-o, -o}, {o, -o}, {0, 0}, {-o, o}, {o, o}};
    default: return {{-o, -o}, {o, -o}, {-o, 0}, {o, 0}, {-o, o}, {o, o}};
    }
}

const Vec3 kLight = normalized({-0.45, 0.55, 0.75});    // from the upper left, in front

// Brightness of a face by its normal on screen: 1 facing the viewer, darker as it turns away.
double lightOf(Vec3 n)
{
    const double front = kLight.z;
    return std::clamp(0.6 + 0.4 * dot(n, kLight) / front, 0.55, 1.0);
}

QColor shade(const QColor &c, double k)
{
    return QColor(std::clamp(int(c.red() * k), 0, 252), std::clamp(int(c.green() * k), 0, 252),
                  std::clamp(int(c.blue() * k), 0, 252));
}

QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

// Maps the face square (-1..1, y down) onto the screen.
QTransform faceTransform(QPointF centre, double edge, const Mat3 &o, const CubeFace &f)
{
    const double h = edge / 2;
    const Vec3 c = h * (o * f.normal), r = h * (o * f.right), u = h * (o * f.up);
    return QTransform(r.x, -r.y, -u.x, u.y, centre.x() + c.x, centre.y() - c.y);
}

// The outline of the whole die on screen: the convex hull of its eight corners.
QPolygonF outline(QPointF centre, double edge, const Mat3 &o)
{
    std::vector<QPointF> pts;
    for (int i = 0; i < 8; ++i) {
        const Vec3 v = (edge / 2) * (o * Vec3{i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0});
        pts.emplace_back(centre.x() + v.x, centre.y() - v.y);
    }
    std::sort(pts.begin(), pts.end(), [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto cross = [](QPointF o2, QPointF a, QPointF b) {
        return (a.x() - o2.x()) * (b.y() - o2.y()) - (a.y() - o2.y()) * (b.x() - o2.x());
    };
    std::vector<QPointF> hull(2 * pts.size());
    int k = 0;
    for (const QPointF &p : pts) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0)
            --k;
        hull[k++] = p;
    }
    for (int i = int(pts.size()) - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], pts[i]) <= 0)
            --k;
        hull[k++] = pts[i];
    }
    return QPolygonF(QList<QPointF>(hull.begin(), hull.begin() + k - 1));
}
} // namespace

Mat3 faceToViewer(int face)
{
    const CubeFace *f = &kFaces[0];
    for (const CubeFace &candidate : kFaces)
        if (candidate.value == face)
            f = &candidate;
    // Rows: the face's right, up and normal, so they land on screen x, y and z.
    const Vec3 r = f->right, u = f->up, n = f->normal;
    return {{{r.x, u.x, n.x}, {r.y, u.y, n.y}, {r.z, u.z, n.z}}};
}

void paintDie(QPainter &p, QPointF centre, double edge, const Mat3 &orientation, const DieLook &look)
{
    p.save();
    const QTransform base = p.transform();
    // The rounded edges and corners: the outline in a darker tone, widened with round joins.
    double seen = 0;
    for (const CubeFace &f : kFaces) {
        const Vec3 n = orientation * f.normal;
        if (n.z > 0)
            seen += n.z * lightOf(n);
    }
    const QColor edgeColour = shade(look.body, 0.78 * std::min(1.0, seen));
    const QPolygonF hull = outline(centre, edge, orientation);
    p.setPen(QPen(edgeColour, edge * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(edgeColour);
    p.drawPolygon(hull);

    for (const CubeFace &f : kFaces) {
        const Vec3 n = orientation * f.normal;
        if (n.z < 0.04)
            continue;
        // Pips on a face seen almost edge-on read as scratches: such a face shows only its body.
        const bool pips = n.z > 0.3;
        const double light = lightOf(n);
        const QColor body = shade(look.body, light);
        p.setTransform(faceTransform(centre, edge, orientation, f) * base);
        QLinearGradient sheen(QPointF(-1, -1), QPointF(1, 1));
        sheen.setColorAt(0, shade(body, 1.03));
        sheen.setColorAt(1, shade(body, 0.93));
        p.setPen(Qt::NoPen);
        p.setBrush(sheen);
        p.drawRoundedRect(QRectF(-0.9, -0.9, 1.8, 1.8), 0.34, 0.34);

        const bool ace = f.value == 1;
        const QColor pip = shade(ace ? look.ace : look.pip, 0.6 + 0.4 * light);
        const double radius = ace ? 0.27 : 0.175;
        for (const QPointF &at : pips ? pipsOf(f.value) : QList<QPointF>{}) {
            // A hollow lit on its far side: dark at the top left, the rim catching light below.
            QRadialGradient hollow(at, radius, at - QPointF(radius * 0.3, radius * 0.3));
            hollow.setColorAt(0, pip);
            hollow.setColorAt(0.72, pip);
            hollow.setColorAt(1, mix(pip, body, 0.45));
            p.setBrush(hollow);
            p.drawEllipse(at, radius, radius);
        }
        p.setTransform(base);
    }
    p.restore();
}

QRectF dieBounds(QPointF centre, double edge, const Mat3 &orientation)
{
    const double pen = edge * 0.07 / 2;
    return outline(centre, edge, orientation).boundingRect().adjusted(-pen, -pen, pen, pen);
}

void paintDieShadow(QPainter &p, QPointF centre, double edge, const Mat3 &orientation, QPointF offset,
                    double opacity)
{
    p.save();
    const QPolygonF hull = outline(centre + offset, edge * 0.96, orientation);
    // Three widening layers give the shadow a soft edge.
    for (int layer = 0; layer < 3; ++layer) {
        QColor c(0, 0, 0, int(255 * opacity / 3));
        p.setPen(QPen(c, edge * (0.05 + 0.07 * layer), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(c);
        p.drawPolygon(hull);
    }
    p.restore();
}

void paintDiceFitted(QPainter &p, const QRectF &target, const QList<PlacedDie> &dice, double shadowOpacity)
{
    auto shadowOffset = [](double edge) { return QPointF(0.12 * edge, 0.15 * edge); };
    QRectF all;
    for (const PlacedDie &d : dice) {
        const QRectF r = dieBounds(d.at, d.edge, d.orientation);
        const double soft = 0.1 * d.edge;
        all = all.united(r).united(r.translated(shadowOffset(d.edge)).adjusted(-soft, -soft, soft, soft));
    }
    const double k = std::min(target.width() / all.width(), target.height() / all.height());
    p.save();
    p.translate(target.center());
    p.scale(k, k);
    p.translate(-all.center());
    for (const PlacedDie &d : dice) {
        paintDieShadow(p, d.at, d.edge, d.orientation, shadowOffset(d.edge), shadowOpacity);
        paintDie(p, d.at, d.edge, d.orientation, d.look);
    }
    p.restore();
}

} // namespace art::detail
