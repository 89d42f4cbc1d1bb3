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
QImage adviceGlyph();       // the "Conseil" switch: 18 x 18 light bulb
QImage opponentGlyph();     // the opponent switch: 22 x 18 ivory die facing a red one
QImage newGameGlyph();      // the new-game button: 20 x 20 fresh score sheet
QImage takeBackGlyph();     // the take-back button: 20 x 18 arrow turning back
QImage previewGlyph();      // the score preview's switch: 20 x 18 sheet cell with a pale figure
QImage speedGlyph();        // the game's speed switch: 20 x 18 stopwatch
QImage downArrow();         // Image2, Image3: 16 x 16 grey arrow, 16-colour
QIcon appIcon(int largest = 256);  // 256, 128, 64, 48, 32 and 16 px up to largest, 32-bit; compiled in when the build made them

// The window's pictures by name. The game shows them as the build drew them into its resources,
// so that a start draws nothing; each exists at 1x and at 2x for high-density screens.
enum class Picture {
    None,
    Tray,
    DiceSprites,
    Move,
    Help,
    Web,
    DiceHeap,
    List,
    Check,
    Eraser,
    Close,
    StatsOnWindow,      // the statistics symbol on the window's colour
    StatsOnPanel,       // the same on the history panel's buttons
    DownArrow,
    Advice,
    NewGame,
    Opponent,
    TakeBack,
    Preview,
    Speed,
};
inline constexpr Picture kPictures[] = {Picture::Tray,  Picture::DiceSprites, Picture::Move,   Picture::Help,
                                        Picture::Web,   Picture::DiceHeap,    Picture::List,   Picture::Check,
                                        Picture::Eraser, Picture::Close,      Picture::StatsOnWindow,
                                        Picture::StatsOnPanel, Picture::DownArrow, Picture::Advice,
                                        Picture::NewGame, Picture::Opponent, Picture::TakeBack,
                                        Picture::Preview, Picture::Speed};
QString pictureName(Picture picture);
// Draws it now, at scale 1 or 2 (a 2x picture has twice the pixels and a device pixel ratio of 2).
QImage draw(Picture picture, int scale = 1);
// The picture for a screen of that device pixel ratio (2x above 1): the compiled-in one when the
// build made it, else drawn now. Same size, format and pixels as draw().
QImage picture(Picture picture, qreal devicePixelRatio = 1);
// The scale of picture a device pixel ratio gets: 1 or 2.
int scaleFor(qreal devicePixelRatio);
// Writes every picture as NAME.pic and NAME@2x.pic, and the icon as icon-SIZE.pic, into dir:
// what the build compiles in (the image's bytes behind a small header).
bool writePictureFiles(const QString &dir);

// Writes 1.BMP .. 6.BMP into dir, and 1@2x.BMP .. 6@2x.BMP for high-density screens; false if
// any file could not be written.
bool writeFaceFiles(const QString &dir);
// Writes the icon, in each of its sizes, into an icon theme's folder: NxN/apps/name.png.
bool writeIconFiles(const QString &themeDir, const QString &name);

} // namespace art
