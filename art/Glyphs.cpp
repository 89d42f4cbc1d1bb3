// The buttons' symbols and the small arrows, each keyed by the colour of its bottom-left pixel.
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "art/Art.h"
#include "art/Paint.h"

namespace art {
using namespace detail;

namespace {
// Every symbol is drawn for the colour it sits on and keyed with that same colour, so that
// its soft edges blend into the button and a missed key would still look right.
QImage keyed(const QImage &drawing, const QColor &under)
{
    return flatten(drawing, under, under);
}

QPainterPath arrowHead(QPointF tip, double angleDeg, double length, double width)
{
    const double a = angleDeg * M_PI / 180;
    const QPointF dir(std::cos(a), std::sin(a)), side(-dir.y(), dir.x());
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(tip - length * dir + width / 2 * side);
    path.lineTo(tip - length * dir - width / 2 * side);
    path.closeSubpath();
    return path;
}
} // namespace

QImage moveGlyph()
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    prepare(p);
    const QPointF c(10, 10);
    QPainterPath shape;
    for (int k = 0; k < 4; ++k)
        shape.addPath(arrowHead(c + 9 * QPointF(std::cos(k * M_PI / 2), std::sin(k * M_PI / 2)), 90.0 * k, 5, 7));
    QPainterPath cross;
    cross.addRect(QRectF(3, 8.8, 14, 2.4));
    cross.addRect(QRectF(8.8, 3, 2.4, 14));
    shape = shape.united(cross).simplified();
    p.setPen(QPen(QColor(20, 34, 44, 200), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    QLinearGradient g(QPointF(0, 0), QPointF(20, 20));
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(196, 222, 236));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(shape);
    p.end();
    return keyed(img, kWindowColor);
}

QImage helpGlyph()
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    prepare(p);
    QRadialGradient g(QPointF(8, 6), 12);
    g.setColorAt(0, QColor(255, 226, 120));
    g.setColorAt(1, QColor(222, 150, 20));
    p.setPen(QPen(QColor(110, 66, 6), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    // The question mark: a hook, its stem and its dot.
    QPainterPath hook;
    hook.moveTo(6.9, 7.6);
    hook.cubicTo(6.9, 3.6, 13.3, 3.6, 13.3, 7.4);
    hook.cubicTo(13.3, 9.8, 10.1, 10.0, 10.1, 12.4);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255), 2.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(hook);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(10.1, 15.3), 1.4, 1.4);
    p.end();
    return keyed(img, kWindowColor);
}

QImage webGlyph()
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    prepare(p);
    const QRectF globe(1, 1, 18, 18);
    QRadialGradient sea(QPointF(7, 6), 14);
    sea.setColorAt(0, QColor(130, 200, 255));
    sea.setColorAt(1, QColor(20, 80, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(globe);
    // Two continents, clipped to the globe.
    p.save();
    QPainterPath clip;
    clip.addEllipse(globe);
    p.setClipPath(clip);
    p.setBrush(QColor(70, 170, 80));
    QPainterPath land;
    land.moveTo(4, 5);
    land.cubicTo(8, 2, 10, 6, 8, 8);
    land.cubicTo(6, 10, 8, 13, 5, 15);
    land.cubicTo(2, 12, 2, 8, 4, 5);
    land.moveTo(12, 9);
    land.cubicTo(15, 8, 18, 10, 16, 13);
    land.cubicTo(14, 16, 12, 17, 11, 14);
    land.cubicTo(10, 12, 10, 10, 12, 9);
    p.drawPath(land);
    p.restore();
    // Meridians and parallels.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.drawEllipse(QRectF(6, 1, 8, 18));
    p.drawLine(QPointF(10, 1), QPointF(10, 19));
    p.drawLine(QPointF(1, 10), QPointF(19, 10));
    p.drawLine(QPointF(2.8, 5.5), QPointF(17.2, 5.5));
    p.drawLine(QPointF(2.8, 14.5), QPointF(17.2, 14.5));
    p.setPen(QPen(QColor(10, 40, 90), 1));
    p.drawEllipse(globe);
    p.end();
    return keyed(img, kWindowColor);
}

QImage diceHeapGlyph()
{
    QImage img = canvas(59, 40);
    QPainter p(&img);
    prepare(p);
    DieLook ivory;
    const DieLook red = redDie();
    // Two dice on the table and a third resting against them.
    const QList<PlacedDie> dice = {
        {{16, 25.5}, 20, rotationY(24) * rotationX(-30) * rotationZ(-14) * faceToViewer(5), ivory},
        {{42, 25.5}, 20, rotationY(-28) * rotationX(-24) * rotationZ(12) * faceToViewer(3), red},
        {{29.5, 13}, 18.5, rotationY(-8) * rotationX(-36) * rotationZ(30) * faceToViewer(6), ivory},
    };
    paintDiceFitted(p, QRectF(1, 1, 59 - 2, 40 - 2), dice, 0.45);
    p.end();
    return keyed(img, kWindowColor);
}

QImage listGlyph()
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    prepare(p);
    // A score sheet: a page with a header row and ruled lines, one corner turned down.
    QPainterPath page;
    page.moveTo(3.5, 1.5);
    page.lineTo(13, 1.5);
    page.lineTo(16.5, 5);
    page.lineTo(16.5, 18.5);
    page.lineTo(3.5, 18.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(60, 70, 90), 1));
    p.setBrush(QColor(255, 253, 245));
    p.drawPath(page);
    p.setBrush(QColor(200, 205, 220));
    QPainterPath fold;
    fold.moveTo(13, 1.5);
    fold.lineTo(13, 5);
    fold.lineTo(16.5, 5);
    fold.closeSubpath();
    p.drawPath(fold);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 30, 40));
    p.drawRect(QRectF(5, 3.5, 6.5, 2));
    p.setBrush(QColor(0, 0, 128));
    for (int row = 0; row < 4; ++row) {
        p.drawRect(QRectF(5, 7.5 + 2.7 * row, 5, 1.2));
        p.drawRect(QRectF(11.5, 7.5 + 2.7 * row, 3.5, 1.2));
    }
    p.end();
    return keyed(img, kButtonFace);
}

QImage checkGlyph()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    prepare(p);
    QPainterPath tick;
    tick.moveTo(2.5, 8.5);
    tick.lineTo(6.3, 12.3);
    tick.lineTo(13.5, 3.3);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(20, 90, 30), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(60, 190, 70), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.end();
    return keyed(img, kButtonFace);
}

QImage eraserGlyph()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    prepare(p);
    // The rubbed-out streak under the eraser.
    p.setPen(QPen(QColor(150, 150, 160), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 14.5), QPointF(14.5, 14.5));
    // A two-tone eraser lying at an angle.
    p.translate(8, 7.5);
    p.rotate(-40);
    p.setPen(QPen(QColor(70, 50, 60), 1));
    p.setBrush(QColor(235, 120, 140));
    p.drawRoundedRect(QRectF(-7, -3.2, 7.5, 6.4), 1.2, 1.2);
    p.setBrush(QColor(70, 110, 200));
    p.drawRoundedRect(QRectF(0.5, -3.2, 6.5, 6.4), 1.2, 1.2);
    p.setPen(QPen(QColor(255, 255, 255, 120), 1));
    p.drawLine(QPointF(-6, -2), QPointF(6, -2));
    p.end();
    return keyed(img, kPanelButtonFace);
}

QImage adviceGlyph()
{
    QImage img = canvas(18, 18);
    QPainter p(&img);
    prepare(p);
    // A light bulb: the good idea the advice gives.
    QRadialGradient glow(QPointF(8, 6), 7);
    glow.setColorAt(0, QColor(255, 250, 200));
    glow.setColorAt(1, QColor(255, 200, 60));
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.setBrush(glow);
    QPainterPath bulb;
    bulb.addEllipse(QPointF(9, 7), 5.6, 5.6);
    QPainterPath neck;
    neck.addRoundedRect(QRectF(6.3, 10, 5.4, 3.5), 1, 1);
    p.drawPath(bulb.united(neck));
    p.setBrush(QColor(150, 150, 160));
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.drawRoundedRect(QRectF(6.5, 13.2, 5, 3.6), 1.2, 1.2);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(5.5, 3.5, 5, 5), 100 * 16, 70 * 16);
    p.end();
    return keyed(img, kWindowColor);
}

QImage opponentGlyph()
{
    QImage img = canvas(22, 18);
    QPainter p(&img);
    prepare(p);
    // The player's ivory die facing the computer's red one: who the game is played against.
    const QList<PlacedDie> dice = {
        {{7, 9}, 11, rotationY(22) * rotationX(-18) * rotationZ(-10) * faceToViewer(5), DieLook()},
        {{15.5, 9.5}, 11, rotationY(-24) * rotationX(-16) * rotationZ(12) * faceToViewer(6), redDie()},
    };
    paintDiceFitted(p, QRectF(0.5, 0.5, 21, 17), dice, 0.4);
    p.end();
    return keyed(img, kWindowColor);
}

QImage statsGlyph(const QColor &under)
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    prepare(p);
    // A little bar chart on its axes: the history as pictures.
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(QColor(196, 30, 40));
    p.drawRect(QRectF(4.5, 10.5, 3, 6));
    p.setBrush(QColor(0, 190, 200));
    p.drawRect(QRectF(8.5, 5.5, 3, 11));
    p.setBrush(QColor(240, 200, 40));
    p.drawRect(QRectF(12.5, 8.5, 3, 8));
    p.setPen(QPen(QColor(30, 30, 40), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2.5, 2.5), QPointF(2.5, 17.5));
    p.drawLine(QPointF(2.5, 17.5), QPointF(17.5, 17.5));
    p.end();
    return keyed(img, under);
}

QImage newGameGlyph()
{
    QImage img = canvas(20, 20);
    QPainter p(&img);
    prepare(p);
    // A blank score sheet, and the green plus of a game to begin.
    p.setPen(QPen(QColor(40, 40, 50), 1));
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(2.5, 1.5, 11, 15));
    p.setPen(QPen(QColor(150, 160, 175), 1));
    for (qreal y : {5.5, 8.5, 11.5})
        p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
    p.drawLine(QPointF(8, 2), QPointF(8, 16));
    p.setPen(QPen(QColor(20, 90, 30), 1));
    p.setBrush(QColor(60, 180, 70));
    p.drawEllipse(QPointF(14, 14), 5, 5);
    p.setPen(QPen(QColor(255, 255, 255), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 11.2), QPointF(14, 16.8));
    p.drawLine(QPointF(11.2, 14), QPointF(16.8, 14));
    p.end();
    return keyed(img, kWindowColor);
}

QImage takeBackGlyph()
{
    QImage img = canvas(20, 18);
    QPainter p(&img);
    prepare(p);
    // An arrow curling back to the left: the placement goes back where it came from.
    QPainterPath bend;
    bend.moveTo(6.5, 6.5);
    bend.lineTo(12, 6.5);
    bend.cubicTo(19, 6.5, 19, 16, 12, 16);
    bend.lineTo(8, 16);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 45, 60), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bend);
    p.setPen(QPen(QColor(255, 214, 90), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(bend);
    QPolygonF head({QPointF(1.2, 6.5), QPointF(8, 1.2), QPointF(8, 11.8)});
    p.setPen(QPen(QColor(40, 45, 60), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 214, 90));
    p.drawPolygon(head);
    p.end();
    return keyed(img, kWindowColor);
}

QImage previewGlyph()
{
    QImage img = canvas(20, 18);
    QPainter p(&img);
    prepare(p);
    // Two cells of the sheet, white-ruled: a placed score in navy, and beside it the pale,
    // slanted bars of a score the cell would take.
    p.setPen(QPen(Qt::white, 1.4));
    p.setBrush(kWindowColor.darker(112));
    p.drawRect(QRectF(1.2, 1.7, 17.6, 14.6));
    p.drawLine(QPointF(1.2, 9), QPointF(18.8, 9));
    p.setPen(QPen(QColor(0, 0, 128), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 5.4), QPointF(11, 5.4));
    p.setPen(QPen(kPreviewInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9.6, 14.2), QPointF(11.2, 10.9));
    p.drawLine(QPointF(12.6, 14.2), QPointF(14.2, 10.9));
    p.drawLine(QPointF(15.1, 14.2), QPointF(16.5, 11.4));
    p.end();
    return keyed(img, kWindowColor);
}

QImage speedGlyph()
{
    QImage img = canvas(20, 18);
    QPainter p(&img);
    prepare(p);
    // A stopwatch: its white face, the crown on top, a gold hand going fast.
    const QPointF c(10, 10.2);
    p.setPen(QPen(QColor(40, 45, 60), 1.2));
    p.setBrush(QColor(40, 45, 60));
    p.drawRoundedRect(QRectF(8.3, 0.8, 3.4, 2.2), 0.6, 0.6);
    p.setBrush(Qt::white);
    p.drawEllipse(c, 7, 7);
    p.setPen(QPen(QColor(150, 155, 170), 1, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 4; ++k) {
        const QPointF d = k == 0 ? QPointF(0, -1) : k == 1 ? QPointF(1, 0) : k == 2 ? QPointF(0, 1) : QPointF(-1, 0);
        p.drawLine(c + 4.6 * d, c + 5.8 * d);
    }
    p.setPen(QPen(QColor(40, 45, 60), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(3.6, -3.2));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 90));
    p.drawEllipse(c, 1.5, 1.5);
    p.end();
    return keyed(img, kWindowColor);
}

QImage closeGlyph()
{
    // A red key the width of the button, inside a one-pixel margin of the frame's colour.
    QImage img = canvas(43, 23);
    QPainter p(&img);
    prepare(p);
    const QRectF key(1, 1, 41, 21);
    QLinearGradient g(key.topLeft(), key.bottomLeft());
    g.setColorAt(0, QColor(240, 96, 80));
    g.setColorAt(0.5, QColor(204, 40, 30));
    g.setColorAt(1, QColor(160, 20, 14));
    p.setPen(QPen(QColor(110, 16, 10), 1));
    p.setBrush(g);
    p.drawRoundedRect(key.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawLine(QPointF(5, 2.5), QPointF(38, 2.5));
    // The white cross, with a faint dark edge to lift it off the red.
    const QPointF c = key.center();
    for (const auto &[colour, width] : {std::pair{QColor(90, 0, 0, 120), 4.2}, std::pair{QColor(255, 255, 255), 2.6}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
        p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    }
    p.end();
    return keyed(img, kCloseFrame);
}

QImage downArrow()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    prepare(p);
    QPainterPath arrow;
    arrow.moveTo(6, 1.5);
    arrow.lineTo(10, 1.5);
    arrow.lineTo(10, 7.5);
    arrow.lineTo(13.5, 7.5);
    arrow.lineTo(8, 14);
    arrow.lineTo(2.5, 7.5);
    arrow.lineTo(6, 7.5);
    arrow.closeSubpath();
    QLinearGradient g(QPointF(2, 0), QPointF(14, 0));
    g.setColorAt(0, QColor(228, 228, 228));
    g.setColorAt(1, QColor(150, 150, 150));
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(g);
    p.drawPath(arrow);
    p.end();
    // A 16-colour picture: the key and fifteen greys.
    return toPalette(keyed(img, kWindowColor), 16, kWindowColor.rgb());
}

} // namespace art
