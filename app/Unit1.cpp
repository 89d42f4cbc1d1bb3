// TForm1: the window, its subsystems and the wiring of the turn cycle; start-up, new turn,
// window move, links.
#include "app/Unit1.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include "advisor/Coach.h"
#include "app/Accessibility.h"
#include "app/Conductor.h"
#include "app/Keys.h"
#include "art/Art.h"
#include "dice/FacePictures.h"
#include "game/DataFolder.h"
#include "game/Language.h"
#include "dice/PlayerThrow.h"
#include "game/Settings.h"
#include "history/History.h"
#include "match/Match.h"
#include "opponent/Opponent.h"
#include "opponent/OpponentSwitch.h"
#include "opponent/Rival.h"
#include "scoring/PlayerScoring.h"
#include "speech/Announcer.h"
#include "stats/StatisticsWindow.h"
#include "widgets/BankImg.h"
#include "widgets/Notice.h"
#include "widgets/ScoreSheet.h"
#include "widgets/Tray.h"
#include "widgets/controls.h"

using game::Side;

namespace {
const QString kHelpPage = QStringLiteral("Talvane.html");
// The game has no web site: its own page, beside the help page, says who made it and how.
const QString kAboutPage = QStringLiteral("APropos.html");

// A page of the data folder in the game's language; the French one where that language's is
// missing (a page the player removed, an older folder).
QString pageIn(const QString &folder, const QString &frenchName)
{
    const QString page = QDir(folder).filePath(game::pageName(frenchName, game::currentLanguage()));
    return QFileInfo::exists(page) ? page : QDir(folder).filePath(frenchName);
}
} // namespace

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // X11 carries a window's icons in one property of at most 256 KiB: with the 256 px one
    // (exactly 256 KiB of pixels) it is refused whole and task bars show no icon at all.
    setWindowIcon(art::appIcon(128));
    m_match = new match::Match(this);
    hooks().OpenUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    app::installAccessibility();
    createControls();
    app::nameControls(this);
    createSubsystems();
    connectSubsystems();
    connectKeys();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TForm1::~TForm1()
{
    // No tick may reach a half-destroyed form.
    stopTimers();
}

game::GameState &TForm1::state()
{
    return m_match->state();
}

const game::GameState &TForm1::state() const
{
    return m_match->state();
}

game::Hooks &TForm1::hooks()
{
    return m_match->hooks();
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
    return m_throw->dieTimer(i);
}

void TForm1::createSubsystems()
{
    game::GameState &state = m_match->state();
    m_tray = std::make_unique<widgets::Tray>(std::array<TImage *, 6>{nullptr, Img1, Img2, Img3, Img4, Img5},
                                             std::array<TLabel *, 6>{nullptr, Lab1, Lab2, Lab3, Lab4, Lab5}, Mem);
    m_sheet = std::make_unique<widgets::ScoreSheet>(SG, *m_match);
    m_conductor = new app::Conductor(Label5, LanceD, Valider, SG, state, this);
    // The game plays in its folder: the faces are read there whatever happens to the working directory.
    m_faces = new dice::FacePictures(QDir::currentPath(), this);
    m_opponent = new opponent::Opponent(this, *m_match, *m_tray, Bank, *m_faces, this);
    // The expert's table beside the advice's, a file of its own.
    const QString cache = game::userFolder(QStandardPaths::CacheLocation);
    m_opponentSwitch = new opponent::OpponentSwitch(
        Adversaire, {game::settingsFile(), QDir(cache).filePath(QStringLiteral("expert.bin"))}, this);
    // The computer's dice roll on the same five pictures: a throw pressed meanwhile waits for them.
    const QTimer *cpuTimer = m_opponent->turnTimer();
    m_throw = new dice::PlayerThrow(*m_match, *m_tray, Bank, *m_faces, [cpuTimer] { return cpuTimer->isActive(); }, this);
    m_scoring = new scoring::PlayerScoring(*m_match, *m_sheet, this);
    m_history = new history::History({this, Scores, Lmoi, Lcpu, Label1}, state.Listx, this);
    Conseil->setCheckable(true);
    m_coach = new advisor::Coach(this, *m_match, *m_tray, *m_sheet, Conseil,
                                 {game::settingsFile(), QDir(cache).filePath(QStringLiteral("conseil.bin"))}, this);
    m_announcer = new speech::Announcer(
        {*m_match, *m_sheet, Scores, new widgets::Notice(this), [this] { return m_coach->isOn() && m_coach->ready(); }},
        this);

    Timer1 = m_throw->dieTimer(1);
    Timer2 = m_throw->dieTimer(2);
    Timer3 = m_throw->dieTimer(3);
    Timer4 = m_throw->dieTimer(4);
    Timer5 = m_throw->dieTimer(5);
    Timer6 = m_scoring->gatherTimer();
    Timer7 = m_opponent->turnTimer();
}

// The window's keys: each does what a click could do at that moment, and nothing when it could
// not. No control takes the keyboard, so they all arrive here, and never from another window.
void TForm1::keyPressEvent(QKeyEvent *e)
{
    if (!m_keys->press(e))
        QWidget::keyPressEvent(e);
}

void TForm1::connectKeys()
{
    // The dice played by keys: from then on each die shows its key. The other keys leave the
    // tray as a mouse player knows it (C, S, T... are shortcuts of buttons).
    auto keepDie = [this](int i) {
        return [this, i] {
            m_throw->showKeys();
            if (m_tray->isOnWindow(i))
                m_throw->toggleKeep(i);   // what ImgNClick does
        };
    };
    auto placeOrValidate = [this] {
        if (m_match->sheetOpen() && m_scoring->cursorMoved())
            m_scoring->placeAtCursor();
        else if (Valider->isEnabled())
            ValiderClick(Valider);
    };
    auto history = [this] {
        if (Scores->isVisible())
            SpeedButton1Click(SpeedButton1);
        else
            BitBtn1Click(BitBtn1);
    };
    m_keys = std::make_unique<app::Keys>(QList<app::Keys::Entry>{
        {Qt::Key_Space, [this] {
             m_throw->showKeys();
             if (LanceD->isEnabled())
                 LanceDClick(LanceD);
         }},
        {Qt::Key_1, keepDie(1)}, {Qt::Key_2, keepDie(2)}, {Qt::Key_3, keepDie(3)},
        {Qt::Key_4, keepDie(4)}, {Qt::Key_5, keepDie(5)},
        {Qt::Key_Return, placeOrValidate}, {Qt::Key_Enter, placeOrValidate},
        {Qt::Key_Up, [this] { m_scoring->moveCursor(-1); }}, {Qt::Key_Left, [this] { m_scoring->moveCursor(-1); }},
        {Qt::Key_Down, [this] { m_scoring->moveCursor(1); }}, {Qt::Key_Right, [this] { m_scoring->moveCursor(1); }},
        {Qt::Key_S, history},
        {Qt::Key_Escape, [this] {
             if (Scores->isVisible())
                 SpeedButton1Click(SpeedButton1);
         }},
        {Qt::Key_F1, [this] { BA00Click(BA00); }},
        {Qt::Key_T, [this] { showStatistics(); }},
        {Qt::Key_C, [this] { m_coach->toggle(); }},
        {Qt::Key_A, [this] { m_opponentSwitch->next(); }},   // as a click on the switch
        {Qt::Key_N, [this] { NewGameClick(NewGameButton); }},
        {Qt::Key_R, [this] { m_announcer->repeat(); }},
        {Qt::CTRL | Qt::Key_Q, [this] { BB3Click(BB3); }},
    });
}

// The turn cycle, in its order. Every connection is direct: a hand-over runs inside the
// operation that makes it, with the same timing as a call. The views of the match hear each
// step first, then the conductor, so the sheet, the switches and the message line have changed
// before anyone else looks.
void TForm1::connectSubsystems()
{
    using app::Conductor;
    using dice::PlayerThrow;
    using match::Match;
    using opponent::Opponent;
    using scoring::PlayerScoring;

    // The sheet shows the match's columns, and the column in play.
    connect(m_match, &Match::sheetChanged, this, [this] { m_sheet->refresh(); });
    connect(m_match, &Match::turnChanged, this, [this](game::Side side) { m_sheet->setPlaying(side); });

    // 1. The player throws up to three times, keeping dice between throws.
    connect(LanceD, &QAbstractButton::clicked, this, [this] { LanceDClick(LanceD); });
    for (int i = 1; i <= 5; ++i)
        connect(die(i), &TImage::clicked, this, [this, i] { m_throw->toggleKeep(i); });
    connect(m_throw, &PlayerThrow::thrown, m_conductor, &Conductor::thrown);
    connect(m_throw, &PlayerThrow::throwHeld, m_conductor, &Conductor::throwHeld);

    // 2. The third throw, or "Valider" earlier, has the hand gathered and announced.
    connect(m_throw, &PlayerThrow::lastThrowMade, m_scoring, &PlayerScoring::startGathering);
    connect(Valider, &QAbstractButton::clicked, this, [this] { ValiderClick(Valider); });
    connect(m_match, &Match::sheetOpened, m_conductor, &Conductor::sheetOpened);
    connect(m_match, &Match::sheetOpened, m_scoring, &PlayerScoring::showCursor);
    connect(m_match, &Match::stoppingEarly, m_conductor, &Conductor::stoppingEarly);
    connect(m_match, &Match::handAnnounced, m_conductor, &Conductor::evaluated);

    // 3. A click on the sheet places the score: the computer's turn starts (at a friend's game the
    //    friend's), and the player's next turn is ready at once.
    connect(SG, &TStringGrid::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { SGMouseUp(SG, b, m, x, y); });
    connect(m_match, &Match::placed, m_conductor, &Conductor::placed);
    connect(m_match, &Match::placed, m_opponent, &Opponent::startTurn);
    connect(m_match, &Match::placed, this, [this] { NewTurn(this); });

    // 4. The computer's dice roll in and its move is made; a throw pressed meanwhile goes now.
    //    The expert throws up to three times and keeps dice between throws; its turn waits for
    //    its table, which the opponent switch loads.
    connect(m_opponent, &Opponent::rolling, m_conductor, &Conductor::computerRolling);
    connect(m_opponent, &Opponent::expertWaiting, m_conductor, &Conductor::expertWaiting);
    connect(m_opponent, &Opponent::expertRolling, m_conductor, &Conductor::expertRolling);
    connect(m_opponent, &Opponent::expertKept, m_conductor, &Conductor::expertKept);
    connect(m_opponentSwitch, &opponent::OpponentSwitch::expertTableReady, m_opponent, &Opponent::setExpertTable);
    connect(m_match, &Match::cpuMoved, m_conductor, &Conductor::computerMoved);
    connect(m_opponent, &Opponent::turnPlayed, m_throw, &PlayerThrow::throwHeldThrow);

    // 5. After its fourteenth turn: the result saved, then a new game or leaving.
    connect(m_opponent, &Opponent::gameEnded, this, &TForm1::finishGame);

    // The history panel, the links and the close button. BDE1 has no handler: it does nothing.
    connect(BitBtn1, &QAbstractButton::clicked, this, [this] { BitBtn1Click(BitBtn1); });
    connect(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    connect(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    connect(BA00, &QAbstractButton::clicked, this, [this] { BA00Click(BA00); });
    connect(BI0, &QAbstractButton::clicked, this, [this] { BI0Click(BI0); });
    connect(BB3, &QAbstractButton::clicked, this, [this] { BB3Click(BB3); });

    // The statistics: two buttons (and the key T); while open, they follow the history. Opening
    // them reads the history afresh, so a closed window reads nothing.
    connect(NewGameButton, &QAbstractButton::clicked, this, [this] { NewGameClick(NewGameButton); });
    connect(StatsButton, &QAbstractButton::clicked, this, &TForm1::showStatistics);
    connect(PanelStatsButton, &QAbstractButton::clicked, this, &TForm1::showStatistics);
    connect(m_history, &history::History::changed, this, [this] {
        if (m_statistics && m_statistics->isVisible()) {
            m_statistics->setOpponent(m_history->rival());
            m_statistics->refresh();
        }
    });

    // The opponent switch: the next game's opponent, remembered; a click goes through the three.
    connect(Adversaire, &QAbstractButton::clicked, m_opponentSwitch, &opponent::OpponentSwitch::next);

    // "Conseil" follows the turn and weighs each decision before it is carried out; it never
    // changes what a click does.
    connect(Conseil, &QAbstractButton::clicked, this, [this] { m_coach->setOn(Conseil->isChecked()); });
    connect(m_match, &Match::aboutToThrow, m_coach, &advisor::Coach::throwing);
    connect(m_throw, &PlayerThrow::diceChanged, m_coach, &advisor::Coach::refresh);
    connect(m_match, &Match::stoppingEarly, m_coach, &advisor::Coach::stoppingEarly);
    connect(m_match, &Match::handAnnounced, m_coach, &advisor::Coach::refresh);
    connect(m_match, &Match::aboutToPlace, m_coach, [this](game::Side, game::Category c) { m_coach->placing(c); });
    connect(m_coach, &advisor::Coach::becameReady, this, [this] {
        if (m_statistics && m_statistics->isVisible())
            showLostExpectation();
    });

    // What a screen reader hears follows every step. Connected last, it hears each step once the
    // others have made it: the line, the marks and the totals are up to date.
    connect(m_conductor, &Conductor::lineChanged, m_announcer, &speech::Announcer::lineChanged);
    connect(m_throw, &PlayerThrow::thrown, m_announcer, &speech::Announcer::thrown);
    connect(m_throw, &PlayerThrow::diceChanged, m_announcer, &speech::Announcer::diceChanged);
    connect(m_match, &Match::handAnnounced, m_announcer, &speech::Announcer::evaluated);
    connect(m_match, &Match::aboutToPlace, m_announcer, &speech::Announcer::aboutToPlace);
    connect(m_match, &Match::placed, m_announcer, &speech::Announcer::placed);
    connect(m_opponent, &Opponent::rolling, m_announcer, &speech::Announcer::computerRolling);
    connect(m_opponent, &Opponent::expertRolling, m_announcer, &speech::Announcer::computerRolling);
    connect(m_opponent, &Opponent::expertKept, m_announcer, &speech::Announcer::expertKept);
    connect(m_match, &Match::cpuMoved, m_announcer, &speech::Announcer::computerMoved);
    connect(m_opponent, &Opponent::turnPlayed, m_announcer, &speech::Announcer::turnPlayed);

    // An unreadable die face is said after the tick that found it: a box's own loop inside the
    // tick would deliver that timer's next ticks re-entrantly.
    connect(
        m_faces, &dice::FacePictures::unreadable, this,
        [this](const QString &message) { MsgDlg(this, message, QMessageBox::Warning, QMessageBox::Ok); },
        Qt::QueuedConnection);
}

// ---- Handlers that hand over to the subsystem doing the work
void TForm1::LanceDClick(QObject *) { m_throw->throwDice(); }
void TForm1::Timer1Timer(QObject *) { m_throw->tick(1); }
void TForm1::Timer2Timer(QObject *) { m_throw->tick(2); }
void TForm1::Timer3Timer(QObject *) { m_throw->tick(3); }
void TForm1::Timer4Timer(QObject *) { m_throw->tick(4); }
void TForm1::Timer5Timer(QObject *) { m_throw->tick(5); }
void TForm1::Img1Click(QObject *) { m_throw->toggleKeep(1); }
void TForm1::Img2Click(QObject *) { m_throw->toggleKeep(2); }
void TForm1::Img3Click(QObject *) { m_throw->toggleKeep(3); }
void TForm1::Img4Click(QObject *) { m_throw->toggleKeep(4); }
void TForm1::Img5Click(QObject *) { m_throw->toggleKeep(5); }
void TForm1::Timer6Timer(QObject *) { m_scoring->gather(); }
void TForm1::ValiderClick(QObject *) { m_scoring->validate(); }
void TForm1::SGMouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) { m_scoring->place(X, Y); }
void TForm1::DrawCpuHands(QObject *) { m_match->drawHands(); }
void TForm1::Timer7Timer(QObject *) { m_opponent->tick(); }
void TForm1::CpuScoreTurn(QObject *) { m_opponent->scoreTurn(); }
void TForm1::endOfGame(QObject *) { m_opponent->endOfGame(); }
void TForm1::SpeedButton2Click(QObject *) { m_history->erase(); }
void TForm1::BitBtn1Click(QObject *) { m_history->showPanel(); }
void TForm1::SpeedButton1Click(QObject *) { m_history->hidePanel(); }

void TForm1::FormShow(QObject *)
{
    if (std::exchange(m_shown, true))
        return;
    // The history of the first game's opponent.
    m_history->setOpponent(opponent::rivalFor(m_opponentSwitch->chosen()));
    m_history->load();
}

void TForm1::FormActivate(QObject *)
{
    if (std::exchange(m_activated, true))
        return;   // re-activation never restarts a game
    state().StartDir = QDir::currentPath();
    m_sheet->setPlayWidths();
    m_conductor->gameStarts();
    Scores->hide();
    startGame();
    NewTurn(this);
    m_coach->restore();
    m_opponentSwitch->restore();
}

void TForm1::startGame()
{
    // Each game is played against the opponent chosen when it starts; a friend's column is
    // headed "AMI" from the fresh sheet on.
    m_opponentSwitch->gameStarts();
    const opponent::Rival &rival = opponent::rivalFor(m_opponentSwitch->current());
    m_sheet->setOpponentHeader(rival.columnHeader());
    m_sheet->reset();
    m_match->newGame(rival.kind());
    followOpponent();
    m_coach->newGame();
}

// The history panel and the statistics show the games against this game's opponent.
void TForm1::followOpponent()
{
    const opponent::Rival &rival = m_match->rival();
    if (&m_history->rival() == &rival)
        return;
    m_history->setOpponent(rival);
    m_history->load();
    if (m_statistics && m_statistics->isVisible()) {
        m_statistics->setOpponent(rival);
        m_statistics->refresh();
    }
}

void TForm1::finishGame(opponent::EndChoice choice)
{
    if (choice == opponent::EndChoice::Stay)
        return;
    SaveGameResult(this);
    if (choice == opponent::EndChoice::SaveAndLeave) {
        // Only hides the window: main() owns the form, which outlives the computer's turn still
        // running on it; the program ends back in the event loop.
        close();
        return;
    }
    // The new game is saved without asking, and the history shows it at its bottom.
    BitBtn1Click(this);
    startGame();
}

bool TForm1::gameUnderWay() const
{
    return m_match->underWay();
}

void TForm1::NewGameClick(QObject *)
{
    for (const QTimer *t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7})
        if (t->isActive())
            return;
    if (gameUnderWay()
        && MsgDlg(this,
                  //: Asked before a new game replaces the one being played (button or key N).
                  QCoreApplication::translate("Window", "Abandonner la partie en cours ?\n"
                                                        "Elle ne sera pas enregistrée."),
                  QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    // What "Oui" at the end of a game starts, without the save.
    startGame();
    NewTurn(this);
    m_conductor->gameStarts();
}

void TForm1::NewTurn(QObject *)
{
    m_match->newTurn();
    m_tray->parkMarks();
    m_tray->parkDice();
    m_tray->setThrowIndex(0);
    m_conductor->newTurn();
    m_coach->refresh();
    m_announcer->newTurn();
}

void TForm1::SaveGameResult(QObject *)
{
    m_history->saveGameResult(m_match->grandTotalText(Side::Player), m_match->grandTotalText(Side::Cpu));
}

void TForm1::showStatistics()
{
    if (!m_statistics)
        m_statistics = new stats::StatisticsWindow(this);
    m_statistics->setOpponent(m_history->rival());
    m_statistics->refresh();
    showLostExpectation();
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
}

void TForm1::showLostExpectation()
{
    if (m_coach->hasLosses() && m_coach->strategy() && m_coach->strategy()->coversWholeGame())
        m_statistics->showLostExpectation(m_coach->lostPerTurn(), m_coach->strategy()->optimum());
    else
        m_statistics->hideLostExpectation();
}

void TForm1::BA00Click(QObject *)
{
    // A URL, not a command line: spaces, quotes or accents in the folder open the right file.
    const QString path = pageIn(state().StartDir, kHelpPage);
    if (!hooks().OpenUrl(QUrl::fromLocalFile(path)))
        //: The help page could not be opened: the game's own wording names the browser; say it naturally.
        MsgDlg(this, QCoreApplication::translate("Window", "Impossible de lancer InternetExplorer."), QMessageBox::NoIcon,
               QMessageBox::Ok);
}

void TForm1::BI0Click(QObject *)
{
    const QString path = pageIn(state().StartDir, kAboutPage);
    if (!hooks().OpenUrl(QUrl::fromLocalFile(path)))
        MsgDlg(this, QCoreApplication::translate("Window", "Impossible d'ouvrir la page « À propos » du jeu."),
               QMessageBox::NoIcon,
               QMessageBox::Ok);
}

void TForm1::BB3Click(QObject *)
{
    // Nothing moving may carry on behind the closed window (a last computer turn would ask
    // its end-of-game questions).
    stopTimers();
    close();
}

void TForm1::stopTimers()
{
    for (QTimer *t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7})
        t->stop();
}

void TForm1::FormMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int, int)
{
    emit moveStarted();
    if (QWindow *w = windowHandle(); w && w->startSystemMove())
        return;
    // No window manager move available: follow the mouse ourselves until the button is released.
    m_dragging = true;
    m_dragStartGlobal = QCursor::pos();
    m_dragStartPos = pos();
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
    if (m_dragging)
        m_dragStartGlobal = e->globalPosition().toPoint();   // more exact than the cursor's position
}

void TForm1::mouseMoveEvent(QMouseEvent *e)
{
    if (m_dragging)
        move(m_dragStartPos + e->globalPosition().toPoint() - m_dragStartGlobal);
}

void TForm1::mouseReleaseEvent(QMouseEvent *)
{
    m_dragging = false;
}
