// TForm1: the game's one window. It owns every control, every timer and all game state.
// Member routines are defined in the folder of the subsystem they belong to.
#pragma once

#include <QFrame>
#include <QListWidget>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <functional>

#include "app/controls.h"

class TBankImg;

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- app: controls, in stacking order
    TImage *Image0;             // the dice tray
    TLabel *Label6;             // instruction under the score sheet
    TLabel *Mem;                // hidden: first list index of the current throw ("0", "5", "10")
    TImage *Img1, *Img2, *Img3, *Img4, *Img5;
    TLabel *Lab1, *Lab2, *Lab3, *Lab4, *Lab5;   // "GARDER" keep marks
    TBankImg *Bank;             // hidden sprite strip of the tumbling die
    TLabel *Label5;             // message line
    TImage *Image2, *Image3;    // down arrows over the throw and validate buttons
    TSpeedButton *BDE1, *BA00, *BI0, *LanceD;
    TBitBtn *BitBtn1, *Valider;
    TLabel *Label3;             // credit line
    QFrame *Scores;             // history panel
    TLabel *Label1, *Label2;
    TSpeedButton *SpeedButton1, *SpeedButton2;
    QListWidget *Lcpu, *Lmoi;
    TStringGrid *SG;            // the score sheet, also the storage of the scores
    QFrame *PanQ;
    TSpeedButton *BB3;
    QTimer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5, *Timer6, *Timer7;

    // The controls of die i (1..5), for the routines written once for the five dice.
    TImage *Img(int i) const;
    TLabel *Lab(int i) const;
    QTimer *DieTimer(int i) const;

    // ---- app: game state (arrays indexed from 1, element 0 unused)
    QStringList Tir3, Cleft, Ctop;
    QStringList Res;            // kept sorted ascending
    QStringList List;           // the computer's fourteen pre-drawn turns
    QStringList Listx;          // mirror of the history file during a read or write
    int SpotTaken[30] = {};
    int ThrowNo = 0;
    int ThrowBase = 0;
    int DieFrame[6] = {};
    int FacePoints[7] = {};
    int SumOffer = 0, PetiteSuiteOffer = 0, GrandeSuiteOffer = 0, YamOffer = 0;
    int CarreOffer = 0, FullOffer = 0, BrelanOffer = 0;
    int PlayerScore[15] = {};
    int CpuTurn = 0;
    int CpuTurnsPlayed = 0;
    int CpuDieArrived[6] = {};
    int CpuTotal = 0;
    int CpuUpper = 0;
    QString StartDir;           // working directory read when the game started

    // Lengths of the two pauses that close a computer turn; tests set them to 0.
    int PauseFirstMs = 300;
    int PauseSecondMs = 500;

    // One generator for the whole game. Reseeded at every throw and at the computer's pre-draw
    // from SeedSource, which tests replace to make the draws repeatable.
    QRandomGenerator Rng;
    std::function<quint32()> SeedSource;
    void Randomize();
    int Random(int n);          // next value modulo n, 0 .. n-1

    // ---- app: start-up, window move, new turn
    void FormActivate(QObject *Sender = nullptr);
    void FormMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void NewTurn(QObject *Sender = nullptr);
    void layOutSheet();         // the header row and the row labels
    void clearScores();         // both score columns emptied, "0" in their computed rows
    bool activated() const { return FActivated; }
    int WindowMovesStarted = 0; // presses that reached the window's own surface

    // ---- app: help, author page, close
    void BA00Click(QObject *Sender = nullptr);
    void BI0Click(QObject *Sender = nullptr);
    void BB3Click(QObject *Sender = nullptr);
    // Opens a URL the platform's way; tests replace it. Returns false when nothing could be started.
    std::function<bool(const QUrl &)> OpenUrl;

    // ---- dice: throw, animation, keeping
    void LanceDClick(QObject *Sender = nullptr);
    void Timer1Timer(QObject *Sender = nullptr);
    void Timer2Timer(QObject *Sender = nullptr);
    void Timer3Timer(QObject *Sender = nullptr);
    void Timer4Timer(QObject *Sender = nullptr);
    void Timer5Timer(QObject *Sender = nullptr);
    void Img1Click(QObject *Sender = nullptr);
    void Img2Click(QObject *Sender = nullptr);
    void Img3Click(QObject *Sender = nullptr);
    void Img4Click(QObject *Sender = nullptr);
    void Img5Click(QObject *Sender = nullptr);
    void dieTick(int i);        // one tick of die i's animation
    void dieClick(int i);       // keep or release die i
    // Shows a face file on a die; false when the file is missing or unreadable (reported once per file).
    bool loadFace(TImage *die, const QString &faceText);
    QSet<QString> MissingFacesReported;
    bool ThrowPending = false;  // a throw pressed during the computer's turn, carried out after it

    // ---- scoring: evaluation and placing
    void Timer6Timer(QObject *Sender = nullptr);
    void ValiderClick(QObject *Sender = nullptr);
    void SGMouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // ---- opponent: pre-draw, turn animation, choice, totals, end of game
    void DrawCpuHands(QObject *Sender = nullptr);
    void Timer7Timer(QObject *Sender = nullptr);
    void CpuScoreTurn(QObject *Sender = nullptr);
    void pauseMs(int ms);       // holds the thread: no event handled, nothing repainted
    void EndOfGame(QObject *Sender = nullptr);  // after the computer's fourteenth turn

    // ---- history: file and panel
    void FormShow(QObject *Sender = nullptr);
    void SaveGameResult(QObject *Sender = nullptr);
    void SpeedButton2Click(QObject *Sender = nullptr);
    void BitBtn1Click(QObject *Sender = nullptr);
    void SpeedButton1Click(QObject *Sender = nullptr);

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void createControls();
    bool FShown = false;
    bool FActivated = false;
    // Manual window drag, for platforms whose window manager cannot move the window itself.
    bool FDragging = false;
    QPoint FDragStartGlobal;
    QPoint FDragStartPos;
};
