// TForm1: constructor and controls, FormActivate, layOutSheet, clearScores, window move, NewTurn, the generator, window events.
#include "app/Unit1.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

#include "art/Art.h"
#include "dice/BankImg.h"

namespace {
const QColor kWindowColor(82, 104, 118);     // the window's background, #526876
const QColor kAqua(0, 255, 255);
const QColor kPanQColor(255, 128, 128);
const QColor kDesktopColor(0, 62, 80);       // behind the history lists
const QString kComic = QStringLiteral("Comic Sans MS");
const QString kTahoma = QStringLiteral("Tahoma");

// Tahoma ships with Wine's fonts, which fontconfig does not scan: register it when it is there.
void registerFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const char *file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
}

template <class T> T *named(T *w, const char *name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    registerFonts();
    SeedSource = [] { return QRandomGenerator::system()->generate(); };
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowIcon(art::appIcon());
    setFixedSize(816, 568);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWindowColor);
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(makeFont(kTahoma, 11));
    createControls();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TForm1::~TForm1()
{
    // No tick may reach a half-destroyed form.
    for (QTimer *t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7})
        t->stop();
}

void TForm1::createControls()
{
    // Created in stacking order: each control is painted over the ones before it.
    Image0 = named(new TImage(this), "Image0");
    Image0->AutoSize = true;
    Image0->Transparent = false;
    Image0->setGeometry(6, 8, 578, 456);
    Image0->setPicture(art::tray());

    Label6 = named(new TLabel(QStringLiteral("Placez votre résultat\n en cliquant dans la\ncase de votre choix"), this), "Label6");
    Label6->setGeometry(676, 500, 132, 57);
    Label6->setWordWrap(true);
    Label6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label6->setFont(makeFont(kComic, 13, true, true));
    Label6->setTextColor(kAqua);

    Mem = named(new TLabel(QStringLiteral("0"), this), "Mem");
    Mem->setGeometry(568, 72, 17, 17);
    Mem->hide();

    const int dieTops[5] = {0, 64, 128, 192, 260};
    TImage **dice[5] = {&Img1, &Img2, &Img3, &Img4, &Img5};
    for (int i = 0; i < 5; ++i) {
        auto *img = new TImage(this);
        img->setObjectName(QStringLiteral("Img%1").arg(i + 1));
        img->setGeometry(0, dieTops[i], 58, 62);
        img->setCursor(Qt::PointingHandCursor);
        *dice[i] = img;
    }

    const QPoint markAt[5] = {{-60, 552}, {-52, 560}, {-52, 622}, {-52, 606}, {-52, 606}};
    TLabel **marks[5] = {&Lab1, &Lab2, &Lab3, &Lab4, &Lab5};
    for (int i = 0; i < 5; ++i) {
        auto *mark = new TLabel(QStringLiteral("GARDER"), this);
        mark->setObjectName(QStringLiteral("Lab%1").arg(i + 1));
        mark->setGeometry(markAt[i].x(), markAt[i].y(), 52, 19);
        mark->setToolTip(QString::number(i + 1));
        mark->setFont(makeFont(kComic, 13, true));
        mark->setTextColor(kAqua);
        *marks[i] = mark;
    }

    Bank = named(new TBankImg(this), "Bank");
    Bank->AutoSize = true;
    Bank->setGeometry(120, 422, 348, 60);
    Bank->setPicture(art::diceSprites());
    Bank->setRows(1);
    Bank->setCols(6);
    Bank->hide();

    Label5 = named(new TLabel(QString(), this), "Label5");
    Label5->setGeometry(120, 16, 457, 25);
    Label5->setFont(makeFont(kComic, 15, true));
    Label5->setTextColor(Qt::yellow);

    Image2 = named(new TImage(this), "Image2");
    Image2->setGeometry(590, 466, 16, 16);
    Image2->setPicture(art::downArrow());
    Image3 = named(new TImage(this), "Image3");
    Image3->setGeometry(395, 509, 16, 16);
    Image3->setPicture(art::downArrow());

    auto topButton = [this](const char *name, int left, const QString &hint, const QImage &glyph) {
        auto *b = named(new TSpeedButton(this), name);
        b->setGeometry(left, 0, 45, 25);
        b->setToolTip(hint);
        b->setGlyph(glyph);
        return b;
    };
    BDE1 = topButton("BDE1", 718, QStringLiteral("Déplacement"), art::moveGlyph());
    BA00 = topButton("BA00", 671, QStringLiteral("Aide"), art::helpGlyph());
    BI0 = topButton("BI0", 8, QStringLiteral("Site Auteur"), art::webGlyph());

    LanceD = named(new TSpeedButton(this), "LanceD");
    LanceD->setGeometry(542, 486, 109, 74);
    LanceD->setText(QStringLiteral("Lancer les Dés"));
    LanceD->setFont(makeFont(kComic, 15, true));
    LanceD->setTextColor(Qt::white);
    LanceD->setGlyph(art::diceHeapGlyph());

    BitBtn1 = named(new TBitBtn(QStringLiteral("Voir le tableau des Scores"), this), "BitBtn1");
    BitBtn1->setGeometry(8, 531, 249, 31);
    BitBtn1->setFont(makeFont(kComic, 13, true));
    BitBtn1->setTextColor(Qt::black);
    BitBtn1->setGlyph(art::listGlyph());

    Valider = named(new TBitBtn(QStringLiteral("Valider avant le 3ème Lancé"), this), "Valider");
    Valider->setGeometry(282, 531, 240, 31);
    Valider->setFont(makeFont(kComic, 13, true));
    Valider->setGlyph(art::checkGlyph());

    Label3 = named(new TLabel(QStringLiteral("Yams 1.0"), this), "Label3");
    Label3->setGeometry(58, 8, 66, 13);
    Label3->setFont(makeFont(kTahoma, 11));
    Label3->setTextColor(QColor(192, 192, 192));

    // The history panel and what it holds.
    Scores = named(new QFrame(this), "Scores");
    Scores->setGeometry(194, 16, 233, 400);
    Scores->setStyleSheet(QStringLiteral(
        "QFrame#Scores { background: black; border: 1px solid black;"
        " border-style: outset; border-width: 8px; border-color: rgb(128,128,128); }"));
    Scores->hide();

    Label1 = named(new TLabel(QStringLiteral("TOI"), Scores), "Label1");
    Label1->setGeometry(148, 8, 33, 23);
    Label1->setFont(makeFont(kComic, 16, true));
    Label1->setTextColor(QColor(0, 0, 255));
    Label2 = named(new TLabel(QStringLiteral("MOI"), Scores), "Label2");
    Label2->setGeometry(50, 8, 36, 23);
    Label2->setFont(makeFont(kComic, 16, true));
    Label2->setTextColor(QColor(255, 0, 0));

    SpeedButton1 = named(new TSpeedButton(Scores), "SpeedButton1");
    SpeedButton1->setGeometry(32, 328, 169, 30);
    SpeedButton1->setText(QStringLiteral("Fermer le Tableau"));
    SpeedButton1->setFont(makeFont(kComic, 15, true));
    SpeedButton1->setTextColor(QColor(0, 0, 255));
    SpeedButton1->FaceColor = QColor(212, 208, 200);

    SpeedButton2 = named(new TSpeedButton(Scores), "SpeedButton2");
    SpeedButton2->setGeometry(32, 364, 169, 26);
    SpeedButton2->setText(QStringLiteral("Efface les scores"));
    SpeedButton2->setFont(makeFont(kComic, 13, true));
    SpeedButton2->setTextColor(QColor(255, 0, 0));
    SpeedButton2->FaceColor = QColor(212, 208, 200);
    SpeedButton2->GlyphAbove = false;
    SpeedButton2->setGlyph(art::eraserGlyph());

    auto historyList = [this](const char *name, int left) {
        auto *l = named(new QListWidget(Scores), name);
        l->setGeometry(left, 33, 73, 289);
        l->setFont(makeFont(kComic, 16, true));
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        l->setFocusPolicy(Qt::NoFocus);
        l->setSelectionMode(QAbstractItemView::NoSelection);
        l->setUniformItemSizes(true);
        l->setStyleSheet(QStringLiteral("QListWidget { color: rgb(0,255,255); background: rgb(%1,%2,%3);"
                                        " border: 1px solid rgb(128,128,128); }"
                                        " QListWidget::item { height: 23px; padding-left: 6px; }")
                             .arg(kDesktopColor.red()).arg(kDesktopColor.green()).arg(kDesktopColor.blue()));
        l->addItem(QStringLiteral("000"));
        return l;
    };
    Lcpu = historyList("Lcpu", 128);
    Lmoi = historyList("Lmoi", 32);

    // The score sheet.
    SG = named(new TStringGrid(3, 18, this), "SG");
    SG->setGeometry(673, 29, 137, 470);
    SG->setToolTip(QStringLiteral("Cliquez sur 1 case pour valider votre résultat"));
    SG->setColWidths(0, 52);
    SG->setColWidths(1, 46);
    SG->setColWidths(2, 52);
    SG->CellColor = kWindowColor;
    SG->LineColor = QColor(24, 34, 40);
    SG->setFont(makeFont(kComic, 11, true));
    QPalette gridPal = SG->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        gridPal.setColor(group, QPalette::Text, QColor(0, 0, 128));
        gridPal.setColor(group, QPalette::Base, SG->LineColor);
    }
    SG->setPalette(gridPal);

    PanQ = named(new QFrame(this), "PanQ");
    PanQ->setGeometry(767, 0, 47, 25);
    PanQ->setFrameShape(QFrame::NoFrame);
    QPalette panPal = PanQ->palette();
    panPal.setColor(QPalette::Window, kPanQColor);
    PanQ->setPalette(panPal);
    PanQ->setAutoFillBackground(true);
    BB3 = named(new TSpeedButton(PanQ), "BB3");
    BB3->setGeometry(0, 0, 45, 25);
    BB3->setToolTip(QStringLiteral("Fermer"));
    BB3->setGlyph(art::closeGlyph());

    // Panels and the grid lie above every picture, label and button.
    Scores->raise();
    SG->raise();
    PanQ->raise();

    QTimer **timers[7] = {&Timer1, &Timer2, &Timer3, &Timer4, &Timer5, &Timer6, &Timer7};
    for (int i = 0; i < 7; ++i) {
        auto *t = new QTimer(this);
        t->setObjectName(QStringLiteral("Timer%1").arg(i + 1));
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(i == 5 ? 1 : 10);
        *timers[i] = t;
    }

    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(Timer1); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(Timer2); });
    connect(Timer3, &QTimer::timeout, this, [this] { Timer3Timer(Timer3); });
    connect(Timer4, &QTimer::timeout, this, [this] { Timer4Timer(Timer4); });
    connect(Timer5, &QTimer::timeout, this, [this] { Timer5Timer(Timer5); });
    connect(Timer6, &QTimer::timeout, this, [this] { Timer6Timer(Timer6); });
    connect(Timer7, &QTimer::timeout, this, [this] { Timer7Timer(Timer7); });
    connect(Img1, &TImage::clicked, this, [this] { Img1Click(Img1); });
    connect(Img2, &TImage::clicked, this, [this] { Img2Click(Img2); });
    connect(Img3, &TImage::clicked, this, [this] { Img3Click(Img3); });
    connect(Img4, &TImage::clicked, this, [this] { Img4Click(Img4); });
    connect(Img5, &TImage::clicked, this, [this] { Img5Click(Img5); });
    connect(LanceD, &QAbstractButton::clicked, this, [this] { LanceDClick(LanceD); });
    connect(Valider, &QAbstractButton::clicked, this, [this] { ValiderClick(Valider); });
    connect(BitBtn1, &QAbstractButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
    connect(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    connect(BA00, &QAbstractButton::clicked, this, [this] { BA00Click(BA00); });
    connect(BI0, &QAbstractButton::clicked, this, [this] { BI0Click(BI0); });
    connect(BB3, &QAbstractButton::clicked, this, [this] { BB3Click(BB3); });
    connect(SG, &TStringGrid::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { SGMouseUp(SG, b, m, x, y); });
    // BDE1 has no handler: pressing it does nothing.
}

TImage *TForm1::Img(int i) const
{
    TImage *const dice[6] = {nullptr, Img1, Img2, Img3, Img4, Img5};
    return dice[i];
}

TLabel *TForm1::Lab(int i) const
{
    TLabel *const marks[6] = {nullptr, Lab1, Lab2, Lab3, Lab4, Lab5};
    return marks[i];
}

QTimer *TForm1::DieTimer(int i) const
{
    QTimer *const timers[6] = {nullptr, Timer1, Timer2, Timer3, Timer4, Timer5};
    return timers[i];
}

void TForm1::Randomize()
{
    Rng.seed(SeedSource ? SeedSource() : QRandomGenerator::system()->generate());
}

int TForm1::Random(int n)
{
    return static_cast<int>(Rng.generate() % static_cast<quint32>(n));
}

void TForm1::layOutSheet()
{
    static const char *const labels[18] = {"   JC", "    1", "    2", "    3", "    4", "    5", "    6",
                                           " BONUS", " TOTAL", "  PLUS", " MOINS", "-SUITE", "+SUITE",
                                           " BRELAN", "  FULL", " CARRE", "  YAM", "TOTAUX"};
    SG->setCells(0, 0, QString::fromLatin1(labels[0]));
    SG->setCells(1, 0, QStringLiteral("MOI"));
    SG->setCells(2, 0, QStringLiteral("CPU"));
    for (int row = 1; row <= 17; ++row)
        SG->setCells(0, row, QString::fromLatin1(labels[row]));
}

void TForm1::clearScores()
{
    for (int row = 1; row <= 17; ++row) {
        SG->setCells(1, row, QString());
        SG->setCells(2, row, QString());
    }
    for (int row : {17, 7, 8}) {
        SG->setCells(1, row, QStringLiteral("0"));
        SG->setCells(2, row, QStringLiteral("0"));
    }
}

void TForm1::FormActivate(QObject *)
{
    if (FActivated)
        return;   // re-activation never restarts a game
    FActivated = true;
    StartDir = QDir::currentPath();
    SG->setColWidths(0, 60);
    SG->setColWidths(1, 34);
    SG->setColWidths(2, 34);
    layOutSheet();
    CpuTurnsPlayed = 0;
    Valider->setEnabled(false);
    clearScores();
    for (int k = 1; k <= 14; ++k)
        PlayerScore[k] = 0;
    Scores->hide();
    CpuTurn = 0;
    CpuTotal = 0;
    CpuUpper = 0;
    DrawCpuHands(this);
    NewTurn(this);
}

void TForm1::NewTurn(QObject *)
{
    Cleft.clear();
    Ctop.clear();
    Tir3.clear();
    Res.clear();
    SumOffer = PetiteSuiteOffer = GrandeSuiteOffer = YamOffer = CarreOffer = FullOffer = BrelanOffer = 0;
    ThrowBase = 0;
    ThrowNo = 0;
    for (int i = 1; i <= 5; ++i)
        Lab(i)->setLeft(-60);
    for (int i = 1; i <= 5; ++i)
        Img(i)->setLeft(-74);
    LanceD->setEnabled(true);
    Mem->setText(QStringLiteral("0"));
    SG->setEnabled(false);
    Label5->setText(QString());
    for (int s = 1; s <= 29; ++s)
        SpotTaken[s] = 0;
    for (int f = 1; f <= 6; ++f)
        FacePoints[f] = 0;
}

void TForm1::FormMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    ++WindowMovesStarted;
    if (QWindow *w = windowHandle(); w && w->startSystemMove())
        return;
    // No window manager move available: follow the mouse ourselves until the button is released.
    FDragging = true;
    FDragStartGlobal = QCursor::pos();
    FDragStartPos = pos();
}

void TForm1::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (e->spontaneous())
        return;
    FormShow(this);
    // Some window managers never hand the window focus; the game must start all the same.
    QMetaObject::invokeMethod(this, [this] { FormActivate(this); }, Qt::QueuedConnection);
}

void TForm1::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate(this);
}

void TForm1::mousePressEvent(QMouseEvent *e)
{
    e->accept();
    const QPoint at = e->position().toPoint();
    FormMouseDown(this, e->button(), e->modifiers(), at.x(), at.y());
    if (FDragging)
        FDragStartGlobal = e->globalPosition().toPoint();   // more exact than the cursor's position
}

void TForm1::mouseMoveEvent(QMouseEvent *e)
{
    if (FDragging)
        move(FDragStartPos + e->globalPosition().toPoint() - FDragStartGlobal);
}

void TForm1::mouseReleaseEvent(QMouseEvent *)
{
    FDragging = false;
}
