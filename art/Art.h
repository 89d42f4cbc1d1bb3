// The game's artwork, drawn by our own code at the sizes and formats the window needs.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace art {

QImage tray();              // 578 x 456, 24-bit: round tray with green felt on the window colour
QImage diceSprites();       // 348 x 60, 256-colour palette: six 58 x 60 tumbling-die frames on white
QImage dieFace(int face);   // face 1..6, at most 58 x 62, background in its bottom-left pixel's colour
QImage moveGlyph();         // BDE1: four-arrow move symbol
QImage helpGlyph();         // BA00: question mark
QImage webGlyph();          // BI0: web browser
QImage diceHeapGlyph();     // LanceD: 59 x 40 heap of dice
QImage listGlyph();         // BitBtn1: 20 x 20 list
QImage checkGlyph();        // Valider: 16 x 16 check mark
QImage eraserGlyph();       // SpeedButton2: 16 x 16 eraser
QImage closeGlyph();        // BB3: white cross on red
QImage downArrow();         // Image2, Image3: 16 x 16 grey arrow, 16-colour
QIcon appIcon();            // 256, 128, 64, 48, 32 and 16 px, 32-bit

// Writes 1.BMP .. 6.BMP into dir; false if any file could not be written.
bool writeFaceFiles(const QString &dir);

} // namespace art
