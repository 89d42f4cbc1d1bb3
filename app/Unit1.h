// TForm1: the game's one window. It owns the controls and the match (the game itself: its state,
// its rules, its journal), and composes what plays and shows a game: the tray and the score sheet
// (views of the match), the conductor (what is enabled, what the message line says), the player's
// throw, scoring, the computer opponent, the history, the statistics and the advisor.
// connectSubsystems() wires them in the order of the turn cycle; the keys are one table
// (app/Keys.cpp). Everything else is only declared here.
#pragma once

#include <QWidget>
#include <memory>

#include "game/GameState.h"
#include "game/Hooks.h"
#include "match/Match.h"

class QFrame;
class QTimer;
class TBankImg;
class TBitBtn;
class TImage;
class TLabel;
class TListBox;
class TSpeedButton;
class TStringGrid;
namespace advisor {
class Coach;
}
namespace app {
class Conductor;
class Keys;
class PageOpener;
class SizeSwitch;
}
namespace dice {
class FacePictures;
}
namespace history {
class GamesLog;
class History;
class TablesLog;
}
namespace opponent {
enum class EndChoice;
class OpponentSwitch;
}
namespace review {
class ReviewWindow;
class Reviewer;
}
namespace turn {
class SpeedSwitch;
class TurnDriver;
}
namespace scoring {
class PlayerScoring;
class PreviewSwitch;
}
namespace speech {
class Announcer;
}
namespace stats {
class StatisticsWindow;
}
namespace widgets {
class ScoreSheet;
class Tray;
}

class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // ---- Controls, in stacking order; objectName() is the member's name. Made from one table
    // (app/Layout.cpp).
    TImage *Image0;             // the dice tray
    TLabel *Label6;             // instruction under the score sheet
    TLabel *Mem;                // hidden: first list index of the current throw ("0", "5", "10")
    TImage *Img1, *Img2, *Img3, *Img4, *Img5;   // the five dice, the player's and the computer's
    TLabel *Lab1, *Lab2, *Lab3, *Lab4, *Lab5;   // "GARDER" keep marks
    TBankImg *Bank;             // hidden sprite strip of the tumbling die
    TLabel *Label5;             // message line
    TImage *Image2, *Image3;    // down arrows over the throw and validate buttons
    TSpeedButton *BDE1;         // move symbol; does nothing
    TSpeedButton *BA00, *BI0;   // help page, "À propos" page
    TSpeedButton *LanceD;       // "Lancer les Dés"
    TBitBtn *BitBtn1;           // "Voir le tableau des Scores"
    TBitBtn *Valider;           // "Valider avant le 3ème Lancé"
    TLabel *Label3;             // credit line
    QFrame *Scores;             // history panel
    TLabel *Label1, *Label2;    // "TOI", "MOI" over the history lists
    TSpeedButton *SpeedButton1; // "Fermer le Tableau"
    TSpeedButton *SpeedButton2; // "Efface les scores"
    TListBox *Lcpu, *Lmoi;      // the computer's and the player's past totals
    TStringGrid *SG;            // the score sheet, also the storage of the scores
    QFrame *PanQ;               // frame of the close button
    TSpeedButton *BB3;          // close
    // Additions to the layout, where nothing lay: they open the statistics.
    TSpeedButton *StatsButton;          // in the top strip
    TSpeedButton *PanelStatsButton;     // in the history panel, beside "TOI"
    TSpeedButton *NewGameButton;        // in the top strip: a new game at will (key N)
    // Under the tray, where nothing lay: the "Conseil" switch of the advisor, and beside it the
    // opponent switch (key A): the original computer, the expert or a friend at the
    // same table, from the next game on.
    TSpeedButton *Conseil;
    TSpeedButton *Adversaire;
    // Beside them, where nothing lay: the player's last placement taken back (Ctrl+Z).
    TSpeedButton *Annuler;
    // Above "Conseil", where nothing lay: the score preview's switch (key P).
    TSpeedButton *Apercu;
    // Beside it, where nothing lay: the game's speed, the computers' turns at theirs or fast (key G).
    TSpeedButton *Vitesse;
    // Timers, owned by the subsystem that ticks them.
    QTimer *Timer1, *Timer2, *Timer3, *Timer4, *Timer5;     // the player's dice, 10 ms
    QTimer *Timer6;             // gathering of the player's hand, 1 ms
    QTimer *Timer7;             // the computer's turn, 10 ms

    // Die i (1..5), its keep mark and its timer.
    TImage *die(int i) const;
    TLabel *mark(int i) const;
    QTimer *dieTimer(int i) const;

    // The game's state, under the names of its rules; arrays count from 1.
    game::GameState &state() { return m_match->state(); }
    const game::GameState &state() const { return m_match->state(); }
    // What tests replace: seeds, the computer's two pauses (PauseFirstMs, PauseSecondMs), URL opening.
    game::Hooks &hooks() { return m_match->hooks(); }
    // The game itself: its rules as operations, its journal; the widgets show it.
    match::Match *match() const { return m_match; }
    // The first game has started.
    bool activated() const { return m_activated; }
    // The working directory when the game started: the help page is there.
    QString startDir() const { return m_startDir; }
    // The desktop's opener of the game's pages.
    app::PageOpener *pages() const { return m_pages; }
    // The tray's pictures as they are drawn, with each die's tumbling frame.
    widgets::Tray &tray() const { return *m_tray; }
    // The turns on the tray, whoever plays (Timer1..Timer5, Timer7), with the expert's pause between throws.
    turn::TurnDriver *computerTurn() const { return m_turns; }
    // The score history: the panel, its file and its lines.
    history::History *history() const { return m_history; }

    // ---- A table of up to six (an addition: the opponent switch's "À plusieurs…", --table)
    // Plays that table from the first game, for this start alone; given before the window shows.
    void playAtTable(const game::Roster &table);
    // The window as wide as a sheet of that many seats: a column more for each after the second,
    // the top strip's right end against the right edge.
    void fitSeats(int seats);
    // The window's size for a sheet of that many seats, at 100 %.
    static QSize windowSizeFor(int seats);

    // ---- Start-up, window, turn
    void FormShow(QObject *Sender = nullptr);       // loads the score history, the first time the window shows
    void FormActivate(QObject *Sender = nullptr);   // starts the first game, the first time the window is active
    // A press on the bare window (or a disabled control) moves the window.
    void FormMouseDown(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void NewTurn(QObject *Sender = nullptr);        // readies the player's next turn: dice off the tray, "Lancer" on

    // ---- The player's throw
    void LanceDClick(QObject * = nullptr);     // throws the free dice
    void Timer1Timer(QObject * = nullptr);     // die 1 slides a step, or lands
    void Timer2Timer(QObject * = nullptr);     // die 2 likewise
    void Timer3Timer(QObject * = nullptr);     // die 3 likewise
    void Timer4Timer(QObject * = nullptr);     // die 4 likewise
    void Timer5Timer(QObject * = nullptr);     // die 5 likewise
    void Img1Click(QObject * = nullptr);       // keeps or releases die 1
    void Img2Click(QObject * = nullptr);       // die 2 likewise
    void Img3Click(QObject * = nullptr);       // die 3 likewise
    void Img4Click(QObject * = nullptr);       // die 4 likewise
    void Img5Click(QObject * = nullptr);       // die 5 likewise

    // ---- Scoring
    void Timer6Timer(QObject * = nullptr);     // gathers the hand, then evaluates it
    void ValiderClick(QObject * = nullptr);    // stops throwing early; announces the hand
    // Places the hand in the cell under the released button: "MOI", or "AMI" on a friend's turns.
    void SGMouseUp(QObject *Sender, Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);

    // ---- The computer
    void DrawCpuHands(QObject * = nullptr);    // draws its fourteen turns
    void Timer7Timer(QObject * = nullptr);     // its dice slide in; then it scores
    void CpuScoreTurn(QObject * = nullptr);    // plays its move, closes its turn
    void endOfGame(QObject * = nullptr);       // the verdict and the two questions

    // ---- The score history
    void SaveGameResult(QObject *Sender = nullptr);     // appends the two grand totals
    void SpeedButton2Click(QObject * = nullptr);        // erases the history, after asking
    void BitBtn1Click(QObject * = nullptr);             // opens the history panel
    void SpeedButton1Click(QObject * = nullptr);        // closes it

    // ---- Statistics (an addition: the history as figures and pictures)
    void showStatistics();                          // opens them, reading the history; also the key T
    stats::StatisticsWindow *statistics() const { return m_statistics; }   // null until first opened

    // ---- "Revoir la partie" (an addition: the last finished game beside perfect play; the key V,
    // the statistics' button, a turn's bar of their lost points). turn: 1..14 opens on that turn's
    // costliest decision, 0 on the game's summary.
    void showReview(int turn = 0);
    review::ReviewWindow *review() const { return m_review; }   // null until first opened
    // What judges the finished games, for the review and the statistics' chart of the points lost;
    // made when first asked for.
    review::Reviewer *reviewer();

    // ---- A new game at will (an addition: the button in the top strip, the key N). Asked first
    // while a game is under way, nothing saved; on a fresh or finished sheet it starts at once.
    // While dice or the computer are moving it does nothing: the move ends first.
    void NewGameClick(QObject * = nullptr);
    bool gameUnderWay() const;
    // No throw made and nothing placed: a game may begin in its place without interrupting one.
    bool blankSheet() const;

    // ---- "Annuler" (an addition: the button under the tray, Ctrl+Z). Takes back the last
    // placement and the computer's reply to it, while no die has been thrown since; while dice or
    // the computer are moving it does nothing, as a new game.
    void AnnulerClick(QObject * = nullptr);

    // ---- "Conseil" (an addition: the best play, marked; also the key C)
    advisor::Coach *coach() const { return m_coach; }

    // ---- "Aperçu des points" (an addition: each open cell's points, faintly; also the key P)
    scoring::PreviewSwitch *preview() const { return m_preview; }

    // ---- "Vitesse du jeu" (an addition: the computers' turns fast; also the key G)
    turn::SpeedSwitch *speed() const { return m_speed; }

    // ---- "Taille" (an addition: the window drawn larger from the next start; the key Z)
    app::SizeSwitch *windowSize() const { return m_size; }

    // ---- The opponent (an addition: the original computer, the expert or a friend; also the key A)
    opponent::OpponentSwitch *opponentSwitch() const { return m_opponentSwitch; }

    // ---- What a screen reader hears (an addition: each step said once; the key R says it all again)
    speech::Announcer *announcer() const { return m_announcer; }

    // ---- Help, author, close
    void BA00Click(QObject *Sender = nullptr);      // opens the help page, or says it cannot
    void BI0Click(QObject *Sender = nullptr);       // opens the game's "À propos" page
    void BB3Click(QObject *Sender = nullptr);       // closes the game at once, saving nothing
    // A page the desktop's opener could not show: the help's, or "À propos"'s box, as when nothing started.
    void pageFailed(const QUrl &page);

signals:
    // A press on the bare surface started a window move.
    void moveStarted();

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    // The keyboard: Space, 1..5, Return, the arrows, S, Escape, T, V, C, A, N, F1, Ctrl+Q; each does what a
    // click could do at that moment. R has a screen reader say again what matters now.
    void keyPressEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void createControls();
    void createSubsystems();
    void connectSubsystems();
    void connectControls();     // the buttons besides the turn's (app/WindowFrame.cpp)
    void connectFollowers();    // "Conseil" and the screen reader (app/Followers.cpp)
    void connectKeys();         // the keys, one table (app/Keys.cpp)
    void sayControl(int step);  // Tab's round of the controls, in words
    void startGame();                                // a fresh sheet, scores and computer turns
    void finishGame(opponent::EndChoice choice);     // what the player chose at the end of a game
    void stopTimers();
    void centre();

    match::Match *m_match;
    std::unique_ptr<app::Keys> m_keys;
    // Views of the match: the dice and marks, the score sheet.
    std::unique_ptr<widgets::Tray> m_tray;
    std::unique_ptr<widgets::ScoreSheet> m_sheet;
    app::Conductor *m_conductor = nullptr;     // what is enabled, what the message line says
    dice::FacePictures *m_faces = nullptr;
    turn::TurnDriver *m_turns = nullptr;      // whoever plays: the dice on the tray, the turns in order
    scoring::PlayerScoring *m_scoring = nullptr;
    opponent::OpponentSwitch *m_opponentSwitch = nullptr;   // the expert's table loads only once chosen
    history::History *m_history = nullptr;
    QString m_startDir;
    history::GamesLog *m_games = nullptr;               // every finished game's moves, for its review
    history::TablesLog *m_tables = nullptr;             // the tables' finished games, "Tables.txt"
    app::PageOpener *m_pages = nullptr;
    stats::StatisticsWindow *m_statistics = nullptr;   // made when first opened: nothing of it at start
    review::ReviewWindow *m_review = nullptr;          // likewise
    QString m_adviceCache;                             // the player's solved table, for the advice and the review
    advisor::Coach *m_coach = nullptr;                 // loads nothing until switched on
    scoring::PreviewSwitch *m_preview = nullptr;
    turn::SpeedSwitch *m_speed = nullptr;
    app::SizeSwitch *m_size = nullptr;
    speech::Announcer *m_announcer = nullptr;
    // The statistics' chart: the review of the file's last game, turn by turn.
    void showLostExpectation();
    review::Reviewer *m_reviewer = nullptr;            // made when first asked for: nothing of it at start
    void showTableStatistics();     // the statistics' games at tables, for the table in play or chosen
    void followOpponent();

    bool m_shown = false;
    bool m_activated = false;
    int m_gamesStarted = 0;
    int m_controlAt = -1;       // where Tab's round stands
    // Manual window drag, for platforms whose window manager cannot move the window itself.
    bool m_dragging = false;
    QPoint m_dragStartGlobal;
    QPoint m_dragStartPos;
};
