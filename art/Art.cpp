// Placeholder drawings, replaced by the real artwork.
#include "art/Art.h"

#include <QDir>
#include <QPainter>

namespace art {
namespace {
QImage plain(int w, int h, QColor c, QImage::Format f = QImage::Format_RGB32)
{
    QImage img(w, h, f);
    img.fill(c);
    return img;
}
} // namespace

QImage tray() { return plain(578, 456, QColor(20, 110, 50)).convertToFormat(QImage::Format_RGB888); }
QImage diceSprites() { return plain(348, 60, Qt::white).convertToFormat(QImage::Format_Indexed8); }
QImage dieFace(int face)
{
    QImage img = plain(58, 62, QColor(82, 104, 118));
    QPainter p(&img);
    p.setBrush(Qt::white);
    p.drawRoundedRect(4, 6, 50, 50, 8, 8);
    p.drawText(QRect(4, 6, 50, 50), Qt::AlignCenter, QString::number(face));
    return img;
}
QImage moveGlyph() { return plain(20, 20, Qt::gray); }
QImage helpGlyph() { return plain(20, 20, Qt::gray); }
QImage webGlyph() { return plain(20, 20, Qt::gray); }
QImage diceHeapGlyph() { return plain(59, 40, Qt::gray); }
QImage listGlyph() { return plain(20, 20, Qt::gray); }
QImage checkGlyph() { return plain(16, 16, Qt::gray); }
QImage eraserGlyph() { return plain(16, 16, Qt::gray); }
QImage closeGlyph() { return plain(20, 20, Qt::red); }
QImage downArrow() { return plain(16, 16, Qt::gray); }
QIcon appIcon() { return QIcon(QPixmap::fromImage(plain(32, 32, Qt::white))); }

bool writeFaceFiles(const QString &dir)
{
    bool ok = true;
    for (int f = 1; f <= 6; ++f)
        ok = dieFace(f).save(QDir(dir).filePath(QString::number(f) + ".BMP"), "BMP") && ok;
    return ok;
}
} // namespace art
