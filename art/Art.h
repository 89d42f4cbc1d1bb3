// The game's artwork, drawn by our own code at the sizes and formats the window needs.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace art {

// Every picture but the tray and the icon is keyed by the colour of its bottom-left pixel.
// Symbols are drawn for, and keyed with, the colour they sit on; the dice for the felt.
QImage tray();              // 578 x 456, 24-bit: round tray with green felt on the window colour
QImage diceSprites();       // 348 x 60, 256-colour palette: six 58 x 60 tumbling-die frames on white
QImage dieFace(int face);   // face 1..6, 58 x 62, on the felt's colour (its bottom-left pixel)
QImage moveGlyph();         // BDE1: four-arrow move symbol
QImage helpGlyph();         // BA00: question mark
QImage webGlyph();          // BI0: web browser
QImage diceHeapGlyph();     // LanceD: 59 x 40 heap of dice
QImage listGlyph();         // BitBtn1: 20 x 20 list
QImage checkGlyph();        // Valider: 16 x 16 check mark
QImage eraserGlyph();       // SpeedButton2: 16 x 16 eraser
QImage closeGlyph();        // BB3: white cross on red, on PanQ's pink
QImage statsGlyph(const QColor &under);     // the statistics buttons: 20 x 20 bar chart
QImage downArrow();         // Image2, Image3: 16 x 16 grey arrow, 16-colour
QIcon appIcon();            // 256, 128, 64, 48, 32 and 16 px, 32-bit

// Writes 1.BMP .. 6.BMP into dir; false if any file could not be written.
bool writeFaceFiles(const QString &dir);
// Writes the icon, in each of its sizes, into an icon theme's folder: NxN/apps/name.png.
bool writeIconFiles(const QString &themeDir, const QString &name);

} // namespace art
