// The window's layout as data: one row per control, in stacking order, walked by createControls().
// A table rather than a Designer form: the fonts are sized in pixels, the pictures are drawn by our
// own art code and the colours go through our controls' setters, none of which a .ui file holds.
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QScreen>
#include <QFrame>
#include <QTimer>
#include <type_traits>
#include <variant>

#include "game/Sheet.h"
#include "game/WindowSize.h"
#include "app/Unit1.h"
#include "art/Art.h"
#include "art/Palette.h"
#include "widgets/controls.h"
#include "widgets/BankImg.h"

namespace {

using art::kDesktopColor;
using art::kWindowColor;
const QColor kSheetLineColor(24, 34, 40);
const QColor kSheetTextColor(0, 0, 128);
const QRgb kAqua = art::kAqua.rgb();
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kRed = qRgb(255, 0, 0);
const QRgb kPanelButtonFace = art::kPanelButtonFace.rgb();
const QRgb kCloseFrame = art::kCloseFrame.rgb();
constexpr int kBankRows = 1, kBankCols = 6;

enum class Family { Default, Comic, Tahoma };
struct Font
{
    Family family = Family::Default;
    int px = 0;
    bool bold = false;
    bool italic = false;
};
constexpr Font comic(int px, bool bold = true, bool italic = false) { return {Family::Comic, px, bold, italic}; }
constexpr Font tahoma(int px) { return {Family::Tahoma, px}; }

enum Flag : unsigned {
    kHidden = 1,        // not shown at start
    kWordWrap = 2,      // a label whose lines wrap, set top-left
    kAutoSize = 4,      // a picture that sizes itself to what it shows
    kOpaque = 8,        // a picture drawn whole, its bottom-left colour included
    kPointingHand = 16, // a die: the cursor says it can be clicked
    kGlyphLeft = 32,    // a flat button with its picture left of the caption
    kBevel = 64,        // a panel with a raised 8-pixel border
    kRightEdge = 128,   // in the top strip's right end: it keeps its place against the window's right edge
};

// Which member a row fills; the member's type is the control's kind.
using Slot = std::variant<TImage *TForm1::*, TBankImg *TForm1::*, TLabel *TForm1::*, TSpeedButton *TForm1::*,
                          TBitBtn *TForm1::*, QFrame *TForm1::*, TListBox *TForm1::*, TStringGrid *TForm1::*>;

struct Control
{
    const char *name;
    Slot slot;
    QFrame *TForm1::*in;    // the panel holding it; null: the window
    QRect geometry;
    const char *text;       // UTF-8, a source text of the "Window" context; a list's first row
    const char *tooltip;
    Font font;
    QRgb color;             // text colour; 0: the style's own
    art::Picture picture;   // a picture's image, a button's glyph
    unsigned flags;
    QRgb face;              // a flat button's face, a panel's colour; 0: none
};

using art::Picture;

const Control kLayout[] = {
    // name, member, in, geometry, text, tooltip, font, colour, picture, flags, face
    {"Image0", &TForm1::Image0, nullptr, {6, 8, 578, 456}, "", "", {}, 0, Picture::Tray, kAutoSize | kOpaque, 0},
    {"Label6", &TForm1::Label6, nullptr, {676, 500, 132, 57},
     //: The instruction under the score sheet, on three lines as shown (132 pixels wide).
     QT_TRANSLATE_NOOP("Window", "Placez votre résultat\n en cliquant dans la\ncase de votre choix"), "", comic(13, true, true), kAqua, Picture::None,
     kWordWrap, 0},
    {"Mem", &TForm1::Mem, nullptr, {568, 72, 17, 17}, "0", "", {}, 0, Picture::None, kHidden, 0},
    {"Img1", &TForm1::Img1, nullptr, {0, 0, 58, 62}, "", "", {}, 0, Picture::None, kPointingHand, 0},
    {"Img2", &TForm1::Img2, nullptr, {0, 64, 58, 62}, "", "", {}, 0, Picture::None, kPointingHand, 0},
    {"Img3", &TForm1::Img3, nullptr, {0, 128, 58, 62}, "", "", {}, 0, Picture::None, kPointingHand, 0},
    {"Img4", &TForm1::Img4, nullptr, {0, 192, 58, 62}, "", "", {}, 0, Picture::None, kPointingHand, 0},
    {"Img5", &TForm1::Img5, nullptr, {0, 260, 58, 62}, "", "", {}, 0, Picture::None, kPointingHand, 0},
    {"Lab1", &TForm1::Lab1, nullptr, {-60, 552, 52, 19},
     //: The keep mark over a kept die ("keep").
     QT_TRANSLATE_NOOP("Window", "GARDER"), "1", comic(13), kAqua, Picture::None, 0, 0},
    {"Lab2", &TForm1::Lab2, nullptr, {-52, 560, 52, 19}, QT_TRANSLATE_NOOP("Window", "GARDER"), "2", comic(13), kAqua, Picture::None, 0, 0},
    {"Lab3", &TForm1::Lab3, nullptr, {-52, 622, 52, 19}, QT_TRANSLATE_NOOP("Window", "GARDER"), "3", comic(13), kAqua, Picture::None, 0, 0},
    {"Lab4", &TForm1::Lab4, nullptr, {-52, 606, 52, 19}, QT_TRANSLATE_NOOP("Window", "GARDER"), "4", comic(13), kAqua, Picture::None, 0, 0},
    {"Lab5", &TForm1::Lab5, nullptr, {-52, 606, 52, 19}, QT_TRANSLATE_NOOP("Window", "GARDER"), "5", comic(13), kAqua, Picture::None, 0, 0},
    {"Bank", &TForm1::Bank, nullptr, {120, 422, 348, 60}, "", "", {}, 0, Picture::DiceSprites, kHidden | kAutoSize, 0},
    {"Label5", &TForm1::Label5, nullptr, {120, 16, 457, 25}, "", "", comic(15), qRgb(255, 255, 0), Picture::None, 0, 0},
    {"Image2", &TForm1::Image2, nullptr, {590, 466, 16, 16}, "", "", {}, 0, Picture::DownArrow, 0, 0},
    {"Image3", &TForm1::Image3, nullptr, {395, 509, 16, 16}, "", "", {}, 0, Picture::DownArrow, 0, 0},
    {"BDE1", &TForm1::BDE1, nullptr, {718, 0, 45, 25}, "", QT_TRANSLATE_NOOP("Window", "Déplacement"), {}, 0, Picture::Move, kRightEdge, 0},
    {"BA00", &TForm1::BA00, nullptr, {671, 0, 45, 25}, "", QT_TRANSLATE_NOOP("Window", "Aide (touche F1)"), {}, 0, Picture::Help, kRightEdge, 0},
    {"BI0", &TForm1::BI0, nullptr, {8, 0, 45, 25}, "",
     //: The globe's tooltip: it opens the game's own "about" page.
     QT_TRANSLATE_NOOP("Window", "Site Auteur"), {}, 0, Picture::Web, 0, 0},
    // Added under the tray, where nothing lay: the "Conseil" switch of the advisor.
    {"Conseil", &TForm1::Conseil, nullptr, {8, 492, 112, 30}, QT_TRANSLATE_NOOP("Window", "Conseil"), QT_TRANSLATE_NOOP("Window", "Conseil : le meilleur coup (touche C)"),
     comic(13), qRgb(255, 255, 255), Picture::Advice, kGlyphLeft, 0},
    // Added above "Conseil", where nothing lay: the score preview's switch.
    {"Apercu", &TForm1::Apercu, nullptr, {8, 456, 172, 30}, QT_TRANSLATE_NOOP("Window", "Aperçu des points"),
     QT_TRANSLATE_NOOP("Window", "Aperçu des points : ce que chaque case libre marquerait (touche P)"),
     comic(13), qRgb(255, 255, 255), Picture::Preview, kGlyphLeft, 0},
    // Added beside "Aperçu des points", where nothing lay: the game's speed. Its caption is the
    // switch's own (the speed chosen).
    {"Vitesse", &TForm1::Vitesse, nullptr, {184, 456, 200, 30}, QT_TRANSLATE_NOOP("Window", "Vitesse : Normale"),
     //: The speed switch's tooltip.
     QT_TRANSLATE_NOOP("Window", "Vitesse du jeu : Normale, ou Rapide, où les dés de l'ordinateur tombent d'un coup et ses pauses sont courtes (touche G)"),
     comic(13), qRgb(255, 255, 255), Picture::Speed, kGlyphLeft, 0},
    // Added under the tray beside "Conseil", where nothing lay: the opponent switch. Its caption
    // is the switch's own (the opponent, the next game's when it differs).
    {"Adversaire", &TForm1::Adversaire, nullptr, {124, 486, 266, 42}, QT_TRANSLATE_NOOP("Window", "Adversaire"),
     //: The opponent switch's tooltip: the original computer, the expert, a friend at the same table,
     //: one of the computer's three levels or a table of several, at once on a blank sheet, else from
     //: the next game on.
     QT_TRANSLATE_NOOP("Window", "Adversaire : Ordinateur, Expert, Un ami, Débutant, Moyen, Fort ou À plusieurs…, tout de suite sur une feuille vierge, sinon dès la prochaine partie (touche A)"),
     comic(13), qRgb(255, 255, 255), Picture::Opponent, kGlyphLeft, 0},
    // Added under the tray's right end, where nothing lay: the player's last placement taken back.
    {"Annuler", &TForm1::Annuler, nullptr, {414, 492, 124, 30},
     //: The take-back button's caption: the player's last placement is taken back.
     QT_TRANSLATE_NOOP("Window", "Annuler"),
     QT_TRANSLATE_NOOP("Window", "Annuler : reprend votre dernière case tant que les dés n'ont pas été relancés (Ctrl+Z)"),
     comic(13), qRgb(255, 255, 255), Picture::TakeBack, kGlyphLeft, 0},
    // Added to the top strip, where nothing lay: the statistics.
    {"StatsButton", &TForm1::StatsButton, nullptr, {620, 0, 45, 25}, "", QT_TRANSLATE_NOOP("Window", "Statistiques (touche T)"), {}, 0, Picture::StatsOnWindow, kRightEdge, 0},
    // Added to the top strip, between the message line and the statistics: a new game at will.
    {"NewGameButton", &TForm1::NewGameButton, nullptr, {578, 0, 40, 25}, "",
     QT_TRANSLATE_NOOP("Window", "Nouvelle partie (touche N)"), {}, 0, Picture::NewGame, kRightEdge, 0},
    {"LanceD", &TForm1::LanceD, nullptr, {542, 486, 109, 74}, QT_TRANSLATE_NOOP("Window", "Lancer les Dés"), "", comic(15), qRgb(255, 255, 255),
     Picture::DiceHeap, 0, 0},
    {"BitBtn1", &TForm1::BitBtn1, nullptr, {8, 531, 249, 31}, QT_TRANSLATE_NOOP("Window", "Voir le tableau des Scores"), "", comic(13),
     qRgb(0, 0, 0), Picture::List, 0, 0},
    {"Valider", &TForm1::Valider, nullptr, {282, 531, 240, 31}, QT_TRANSLATE_NOOP("Window", "Valider avant le 3ème Lancé"), "", comic(13), 0,
     Picture::Check, 0, 0},
    {"Label3", &TForm1::Label3, nullptr, {58, 8, 66, 13}, "Yams 1.0", "", tahoma(11), qRgb(192, 192, 192), Picture::None,
     0, 0},
    // The history panel and what it holds.
    {"Scores", &TForm1::Scores, nullptr, {194, 16, 233, 400}, "", "", {}, 0, Picture::None, kHidden | kBevel,
     art::kPanelColor.rgb()},
    {"Label1", &TForm1::Label1, &TForm1::Scores, {148, 8, 33, 23},
     //: Heads the computer's list of past totals in the history panel: the game's own word for it,
     //: "you" as the computer sees the player; keep it short (33 pixels).
     QT_TRANSLATE_NOOP("Window", "TOI"), "", comic(16), kBlue, Picture::None, 0, 0},
    {"Label2", &TForm1::Label2, &TForm1::Scores, {50, 8, 36, 23},
     //: Heads the player's list of past totals in the history panel ("me").
     QT_TRANSLATE_NOOP("Window", "MOI"), "", comic(16), kRed, Picture::None, 0, 0},
    {"SpeedButton1", &TForm1::SpeedButton1, &TForm1::Scores, {32, 328, 169, 30}, QT_TRANSLATE_NOOP("Window", "Fermer le Tableau"), "", comic(15),
     kBlue, Picture::None, 0, kPanelButtonFace},
    // Added beside QT_TRANSLATE_NOOP("Window", "TOI"), where the panel was bare: the statistics, from the history.
    {"PanelStatsButton", &TForm1::PanelStatsButton, &TForm1::Scores, {192, 8, 28, 23}, "", QT_TRANSLATE_NOOP("Window", "Statistiques (touche T)"), {}, 0,
     Picture::StatsOnPanel, 0, kPanelButtonFace},
    {"SpeedButton2", &TForm1::SpeedButton2, &TForm1::Scores, {32, 364, 169, 26}, QT_TRANSLATE_NOOP("Window", "Efface les scores"), "", comic(13),
     kRed, Picture::Eraser, kGlyphLeft, kPanelButtonFace},
    {"Lcpu", &TForm1::Lcpu, &TForm1::Scores, {128, 33, 73, 289}, "000", "", comic(16), kAqua, Picture::None, 0, 0},
    {"Lmoi", &TForm1::Lmoi, &TForm1::Scores, {32, 33, 73, 289}, "000", "", comic(16), kAqua, Picture::None, 0, 0},
    // The score sheet.
    {"SG", &TForm1::SG, nullptr, {673, 29, 137, 470}, "", QT_TRANSLATE_NOOP("Window", "Cliquez sur 1 case pour valider votre résultat"),
     comic(11), 0, Picture::None, 0, 0},
    {"PanQ", &TForm1::PanQ, nullptr, {767, 0, 47, 25}, "", "", {}, 0, Picture::None, kRightEdge, kCloseFrame},
    {"BB3", &TForm1::BB3, &TForm1::PanQ, {0, 0, 45, 25}, "", QT_TRANSLATE_NOOP("Window", "Fermer"), {}, 0, Picture::Close, 0, 0},
};

// Tahoma ships with Wine's fonts, which fontconfig does not scan: register it when it is there.
void registerFonts()
{
    static bool done = false;
    if (std::exchange(done, true))
        return;
    for (const char *file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

// A row's text or tooltip as shown: its translation when there is one.
QString shown(const char *text)
{
    return *text ? QCoreApplication::translate("Window", text) : QString();
}

QFont fontOf(const Font &f)
{
    return art::makeFont(f.family == Family::Comic ? art::kComicFamily : art::kTahomaFamily, f.px,
                    f.bold, f.italic);
}

QString colourCss(const QColor &c)
{
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

template <class T> T *makeControl(QWidget *parent)
{
    if constexpr (std::is_same_v<T, TStringGrid>)
        return new TStringGrid(game::sheet::kColumnCount, game::sheet::kRowCount, parent);
    else if constexpr (std::is_constructible_v<T, QString, QWidget *>)
        return new T(QString(), parent);
    else
        return new T(parent);
}

// What each kind of control takes from its row.
void dress(TImage &image, const Control &c)
{
    image.AutoSize = c.flags & kAutoSize;
    image.Transparent = !(c.flags & kOpaque);
    if (c.picture != Picture::None)
        image.setPicture(art::picture(c.picture, image.devicePixelRatioF()));
}

void dress(TBankImg &bank, const Control &c)
{
    dress(static_cast<TImage &>(bank), c);
    bank.setRows(kBankRows);
    bank.setCols(kBankCols);
}

void dress(TLabel &label, const Control &c)
{
    label.setText(shown(c.text));
    if (c.color)
        label.setTextColor(QColor::fromRgb(c.color));
    if (c.flags & kWordWrap) {
        label.setWordWrap(true);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void dress(TSpeedButton &button, const Control &c)
{
    button.setText(shown(c.text));
    if (c.color)
        button.setTextColor(QColor::fromRgb(c.color));
    if (c.face)
        button.FaceColor = QColor::fromRgb(c.face);
    button.GlyphAbove = !(c.flags & kGlyphLeft);
    if (c.picture != Picture::None)
        button.setGlyph(art::picture(c.picture, button.devicePixelRatioF()));
}

void dress(TBitBtn &button, const Control &c)
{
    button.setText(shown(c.text));
    if (c.color)
        button.setTextColor(QColor::fromRgb(c.color));
    if (c.picture != Picture::None)
        button.setGlyph(art::picture(c.picture, button.devicePixelRatioF()));
}

void dress(QFrame &panel, const Control &c)
{
    if (c.flags & kBevel) {
        panel.setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid black;"
                                           " border-style: outset; border-width: 8px; border-color: rgb(128,128,128); }")
                                .arg(QString::fromLatin1(c.name), colourCss(QColor::fromRgb(c.face))));
        return;
    }
    panel.setFrameShape(QFrame::NoFrame);
    QPalette pal = panel.palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(c.face));
    panel.setPalette(pal);
    panel.setAutoFillBackground(true);
}

// The history lists: one row per game, no selection, no keyboard focus.
void dress(TListBox &list, const Control &c)
{
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setFocusPolicy(Qt::NoFocus);
    list.setSelectionMode(QAbstractItemView::NoSelection);
    list.setStyleSheet(QStringLiteral("TListBox { color: %1; background: %2; border: 1px solid rgb(128,128,128); }"
                                      " TListBox::item { height: 23px; padding-left: 6px; }")
                           .arg(colourCss(QColor::fromRgb(c.color)), colourCss(kDesktopColor)));
    // Dark like the panel, the thumb and arrows in the numbers' colour: a thousand games leave a
    // small thumb, which must still catch the eye.
    list.setScrollBarColors(art::kPanelColor, QColor::fromRgb(c.color), kDesktopColor);
    list.setRows(1, [first = shown(c.text)](int) { return first; });
}

void dress(TStringGrid &grid, const Control &)
{
    for (int col = 0; col < game::sheet::kColumnCount; ++col)
        grid.setColWidths(col, game::sheet::kLayoutWidths[col]);
    grid.CellColor = kWindowColor;
    grid.LineColor = kSheetLineColor;
    QPalette pal = grid.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Text, kSheetTextColor);
        // Beyond the last cells the sheet shows the window, as its cells do.
        pal.setColor(group, QPalette::Base, grid.CellColor);
    }
    grid.setPalette(pal);
}

// The window as laid out, for a game of two.
constexpr QSize kWindowSize = game::kLaidOutWindow;

const Control &laidOut(const char *name)
{
    for (const Control &c : kLayout)
        if (qstrcmp(c.name, name) == 0)
            return c;
    return kLayout[0];
}

} // namespace

void TForm1::createControls()
{
    registerFonts();
    setFixedSize(kWindowSize);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColor);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(fontOf(tahoma(11)));

    for (const Control &c : kLayout) {
        QWidget *parent = c.in ? static_cast<QWidget *>(this->*c.in) : this;
        std::visit(
            [&](auto slot) {
                using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(this->*slot)>>;
                Kind *control = makeControl<Kind>(parent);
                this->*slot = control;
                control->setObjectName(QString::fromLatin1(c.name));
                control->setGeometry(c.geometry);
                control->setToolTip(shown(c.tooltip));
                if (c.font.family != Family::Default)
                    control->setFont(fontOf(c.font));
                if (c.flags & kPointingHand)
                    control->setCursor(Qt::PointingHandCursor);
                // The keys are the window's own: no control takes them, so Space is always a throw.
                control->setFocusPolicy(Qt::NoFocus);
                dress(*control, c);
                if (c.flags & kHidden)
                    control->hide();
            },
            c.slot);
    }
    // Panels and the grid lie above every picture, label and button.
    Scores->raise();
    SG->raise();
    PanQ->raise();
}

// Each seat after the second widens the sheet by a column, and the window with it: the sheet keeps
// its place and grows to the right, the top strip's right end keeps its place against the window's
// right edge, everything else stays where it is. A window that would now reach past the screen's
// right edge moves left as far as it must.
QSize TForm1::windowSizeFor(int seats)
{
    const int extra = std::max(0, seats - 2) * (game::sheet::kExtraSeatWidth + TStringGrid::GridLineWidth);
    return {kWindowSize.width() + extra, kWindowSize.height()};
}

void TForm1::fitSeats(int seats)
{
    const QSize size = windowSizeFor(seats);
    const int extra = size.width() - kWindowSize.width();
    if (this->size() == size && minimumSize() == size)
        return;
    setFixedSize(size);
    const Control &sheet = laidOut("SG");
    SG->resize(sheet.geometry.width() + extra, sheet.geometry.height());
    for (const Control &c : kLayout)
        if (c.flags & kRightEdge)
            if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(c.name)))
                w->move(c.geometry.left() + extra, c.geometry.top());
    if (!isVisible())
        return;
    if (const QScreen *screen = this->screen()) {
        const QRect room = screen->availableGeometry();
        const QRect frame = frameGeometry();
        if (frame.right() > room.right())
            move(std::max(room.left(), x() - (frame.right() - room.right())), y());
    }
}

TImage *TForm1::die(int i) const
{
    TImage *const dice[6] = {nullptr, Img1, Img2, Img3, Img4, Img5};
    return dice[i];
}

TLabel *TForm1::mark(int i) const
{
    TLabel *const marks[6] = {nullptr, Lab1, Lab2, Lab3, Lab4, Lab5};
    return marks[i];
}

QTimer *TForm1::dieTimer(int i) const
{
    QTimer *const timers[6] = {nullptr, Timer1, Timer2, Timer3, Timer4, Timer5};
    return timers[i];
}
