// Drawing tools shared by the artwork: colour-keyed flattening, palette reduction, the die.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "art/Palette.h"

namespace art::detail {

// Colours the pictures are drawn for: what lies under them once they are on screen.
using art::kButtonFace;
using art::kCloseFrame;
using art::kFeltColor;
using art::kPanelButtonFace;
using art::kWindowColor;

// The scale the artwork is drawn at: 1 for ordinary screens, 2 for high-density ones. A picture
// keeps its size in logical pixels and carries the scale as its device pixel ratio.
int drawScale();
class ScaleScope
{
public:
    explicit ScaleScope(int scale);
    ~ScaleScope();
    ScaleScope(const ScaleScope &) = delete;
    ScaleScope &operator=(const ScaleScope &) = delete;

private:
    int m_previous;
};

// A transparent 32-bit canvas of w x h logical pixels at the drawing scale, and an antialiased
// painter for it (a painter on it draws in logical pixels).
QImage canvas(int w, int h);
void prepare(QPainter &p);

// Composites a drawing over the colour it will be shown on and keys the untouched pixels:
// pixels with almost no coverage become `key`, no other pixel keeps exactly that colour.
QImage flatten(const QImage &drawing, const QColor &matte, const QColor &key);

// Palette picture of at most `colours` entries (padded to exactly that many). Index 0 is `key`
// and holds exactly the pixels of that colour; every other colour maps among the rest.
QImage toPalette(const QImage &picture, int colours, QRgb key);

// Superellipse around a centre: |x/a|^n + |y/b|^n = 1; n = 2 is an ellipse, more is squarer.
QPainterPath superellipse(QPointF centre, double a, double b, double n, int steps = 240);

struct Vec3
{
    double x = 0, y = 0, z = 0;
};
Vec3 operator*(double k, Vec3 v);
Vec3 operator+(Vec3 a, Vec3 b);
double dot(Vec3 a, Vec3 b);
Vec3 normalized(Vec3 v);

// Rotation as three columns: where the die's own x, y and z axes point on screen
// (x to the right, y up, z towards the viewer).
struct Mat3
{
    Vec3 c[3];
    Vec3 operator*(Vec3 v) const;
    Mat3 operator*(const Mat3 &m) const;
};
Mat3 rotationX(double degrees);
Mat3 rotationY(double degrees);
Mat3 rotationZ(double degrees);
Mat3 rotationAbout(Vec3 axis, double degrees);
// The die with `face` turned to the viewer, upright, before any tilt.
Mat3 faceToViewer(int face);

struct DieLook
{
    QColor body{250, 245, 232};     // ivory
    QColor pip{28, 30, 40};
    QColor ace{196, 24, 36};        // the single pip of the 1
};
// The red die that keeps the ivory ones company in the icon and on the throw button.
inline DieLook redDie()
{
    return {QColor(200, 28, 40), QColor(250, 245, 232), QColor(250, 245, 232)};
}

// A die of the given edge length (pixels) centred on `centre`, seen along z without perspective.
void paintDie(QPainter &p, QPointF centre, double edge, const Mat3 &orientation, const DieLook &look);
// What paintDie covers.
QRectF dieBounds(QPointF centre, double edge, const Mat3 &orientation);
// The die's shadow on the surface under it, softened, below and right of the die.
void paintDieShadow(QPainter &p, QPointF centre, double edge, const Mat3 &orientation, QPointF offset,
                    double opacity);

struct PlacedDie
{
    QPointF at;
    double edge;
    Mat3 orientation;
    DieLook look;
};
// A group of dice with their shadows, in order (later ones over earlier ones), scaled and
// centred to fill `target`. Positions and sizes are in any unit: only their proportions count.
void paintDiceFitted(QPainter &p, const QRectF &target, const QList<PlacedDie> &dice, double shadowOpacity);

} // namespace art::detail
