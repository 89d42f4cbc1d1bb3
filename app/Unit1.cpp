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
#include "art/Art.h"
#include "dice/FacePictures.h"
#include "game/DataFolder.h"
#include "game/Language.h"
#include "dice/PlayerThrow.h"
#include "game/Settings.h"
#include "history/History.h"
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
    m_hooks.OpenUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    app::installAccessibility();
    createControls();
    app::nameControls(this);
    createSubsystems();
    connectSubsystems();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

TForm1::~TForm1()
{
    // No tick may reach a half-destroyed form.
    stopTimers();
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
    m_tray = std::make_unique<widgets::Tray>(std::array<TImage *, 6>{nullptr, Img1, Img2, Img3, Img4, Img5},
                                             std::array<TLabel *, 6>{nullptr, Lab1, Lab2, Lab3, Lab4, Lab5}, Mem);
    m_sheet = std::make_unique<widgets::ScoreSheet>(SG);
    m_conductor = new app::Conductor(Label5, LanceD, Valider, SG, m_state, this);
    // The game plays in its folder: the faces are read there whatever happens to the working directory.
    m_faces = new dice::FacePictures(QDir::currentPath(), this);
    m_opponent = new opponent::Opponent(this, *m_tray, Bank, *m_sheet, m_state, m_state, m_state, m_rng, m_hooks, *m_faces,
                                        this);
    // The expert's table beside the advice's, a file of its own.
    m_opponentSwitch = new opponent::OpponentSwitch(
        Adversaire,
        {game::settingsFile(),
         QDir(game::userFolder(QStandardPaths::CacheLocation)).filePath(QStringLiteral("expert.bin"))},
        this);
    // The computer's dice roll on the same five pictures: a throw pressed meanwhile waits for them.
    const QTimer *cpuTimer = m_opponent->turnTimer();
    m_throw = new dice::PlayerThrow(*m_tray, Bank, m_state, m_state, m_rng, *m_faces,
                                    [cpuTimer] { return cpuTimer->isActive(); }, this);
    m_scoring = new scoring::PlayerScoring(*m_tray, *m_sheet, m_state, m_state, this);
    m_history = new history::History({this, Scores, Lmoi, Lcpu, Label1}, m_state.Listx, this);
    Conseil->setCheckable(true);
    m_coach = new advisor::Coach(
        this, *m_tray, *m_sheet, Conseil, m_state,
        {game::settingsFile(),
         QDir(game::userFolder(QStandardPaths::CacheLocation)).filePath(QStringLiteral("conseil.bin"))},
        this);

    m_announcer = new speech::Announcer({*m_tray, *m_sheet, Label5, Scores, Lmoi, Lcpu, new widgets::Notice(this),
                                         m_state, [this] { return m_coach->isOn() && m_coach->ready(); }},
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
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    if (e->isAutoRepeat()
        || (modifiers != Qt::NoModifier && e->keyCombination() != (Qt::CTRL | Qt::Key_Q))) {
        QWidget::keyPressEvent(e);
        return;
    }
    const int key = e->key();
    switch (key) {
    // The dice played by keys: from then on each die shows its key. The other keys leave the
    // tray as a mouse player knows it (C, S, T... are shortcuts of buttons).
    case Qt::Key_Space:
        m_throw->showKeys();
        if (LanceD->isEnabled())
            LanceDClick(LanceD);
        break;
    case Qt::Key_1: case Qt::Key_2: case Qt::Key_3: case Qt::Key_4: case Qt::Key_5:
        m_throw->showKeys();
        if (m_tray->isOnWindow(key - Qt::Key_0))
            m_throw->toggleKeep(key - Qt::Key_0);   // what ImgNClick does
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (SG->isEnabled() && m_scoring->cursorMoved())
            m_scoring->placeAtCursor();
        else if (Valider->isEnabled())
            ValiderClick(Valider);
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        m_scoring->moveCursor(-1);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        m_scoring->moveCursor(1);
        break;
    case Qt::Key_S:
        if (Scores->isVisible())
            SpeedButton1Click(SpeedButton1);
        else
            BitBtn1Click(BitBtn1);
        break;
    case Qt::Key_Escape:
        if (Scores->isVisible())
            SpeedButton1Click(SpeedButton1);
        break;
    case Qt::Key_F1:
        BA00Click(BA00);
        break;
    case Qt::Key_T:
        showStatistics();
        break;
    case Qt::Key_C:
        m_coach->toggle();
        break;
    case Qt::Key_A:
        m_opponentSwitch->next();   // as a click on the switch
        break;
    case Qt::Key_N:
        NewGameClick(NewGameButton);
        break;
    case Qt::Key_R:
        m_announcer->repeat();
        break;
    case Qt::Key_Q:
        if (modifiers == Qt::ControlModifier)
            BB3Click(BB3);
        break;
    default:
        QWidget::keyPressEvent(e);
    }
}

// The turn cycle, in its order. Every connection is direct: a hand-over runs inside the
// handler that makes it, with the same timing as a call. The conductor hears each step first,
// so the switches and the message line have changed before anyone else looks.
void TForm1::connectSubsystems()
{
    using app::Conductor;
    using dice::PlayerThrow;
    using opponent::Opponent;
    using scoring::PlayerScoring;

    // 1. The player throws up to three times, keeping dice between throws.
    connect(LanceD, &QAbstractButton::clicked, this, [this] { LanceDClick(LanceD); });
    connect(Img1, &TImage::clicked, this, [this] { Img1Click(Img1); });
    connect(Img2, &TImage::clicked, this, [this] { Img2Click(Img2); });
    connect(Img3, &TImage::clicked, this, [this] { Img3Click(Img3); });
    connect(Img4, &TImage::clicked, this, [this] { Img4Click(Img4); });
    connect(Img5, &TImage::clicked, this, [this] { Img5Click(Img5); });
    connect(m_throw, &PlayerThrow::thrown, m_conductor, &Conductor::thrown);
    connect(m_throw, &PlayerThrow::throwHeld, m_conductor, &Conductor::throwHeld);

    // 2. The third throw, or "Valider" earlier, has the hand gathered and evaluated.
    connect(m_throw, &PlayerThrow::lastThrowMade, m_scoring, &PlayerScoring::startGathering);
    connect(Valider, &QAbstractButton::clicked, this, [this] { ValiderClick(Valider); });
    connect(m_scoring, &PlayerScoring::sheetOpened, m_conductor, &Conductor::sheetOpened);
    connect(m_scoring, &PlayerScoring::stoppingEarly, m_conductor, &Conductor::stoppingEarly);
    connect(m_scoring, &PlayerScoring::evaluated, m_conductor, &Conductor::evaluated);

    // 3. A click on the sheet places the score: the computer's turn starts, and the player's
    //    next turn is ready at once.
    connect(SG, &TStringGrid::mouseUp, this,
            [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) { SGMouseUp(SG, b, m, x, y); });
    connect(m_scoring, &PlayerScoring::placed, m_conductor, &Conductor::placed);
    connect(m_scoring, &PlayerScoring::placed, m_opponent, &Opponent::startTurn);
    connect(m_scoring, &PlayerScoring::placed, this, [this] { NewTurn(this); });

    // 4. The computer's dice roll in and its move is made; a throw pressed meanwhile goes now.
    //    The expert throws up to three times and keeps dice between throws; its turn waits for
    //    its table, which the opponent switch loads.
    connect(m_opponent, &Opponent::rolling, m_conductor, &Conductor::computerRolling);
    connect(m_opponent, &Opponent::expertWaiting, m_conductor, &Conductor::expertWaiting);
    connect(m_opponent, &Opponent::expertRolling, m_conductor, &Conductor::expertRolling);
    connect(m_opponent, &Opponent::expertKept, m_conductor, &Conductor::expertKept);
    connect(m_opponentSwitch, &opponent::OpponentSwitch::expertTableReady, m_opponent, &Opponent::setExpertTable);
    connect(m_opponent, &Opponent::moved, m_conductor, &Conductor::computerMoved);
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
    connect(m_throw, &PlayerThrow::aboutToThrow, m_coach, &advisor::Coach::throwing);
    connect(m_throw, &PlayerThrow::diceChanged, m_coach, &advisor::Coach::refresh);
    connect(m_scoring, &PlayerScoring::stoppingEarly, m_coach, &advisor::Coach::stoppingEarly);
    connect(m_scoring, &PlayerScoring::evaluated, m_coach, &advisor::Coach::refresh);
    connect(m_scoring, &PlayerScoring::aboutToPlace, m_coach, &advisor::Coach::placing);
    connect(m_coach, &advisor::Coach::becameReady, this, [this] {
        if (m_statistics && m_statistics->isVisible())
            showLostExpectation();
    });

    // What a screen reader hears follows every step. Connected last, it hears each step once the
    // others have made it: the line, the marks and the totals are up to date.
    connect(m_throw, &PlayerThrow::thrown, m_announcer, &speech::Announcer::thrown);
    connect(m_throw, &PlayerThrow::diceChanged, m_announcer, &speech::Announcer::diceChanged);
    connect(m_scoring, &PlayerScoring::evaluated, m_announcer, &speech::Announcer::evaluated);
    connect(m_scoring, &PlayerScoring::aboutToPlace, m_announcer, &speech::Announcer::aboutToPlace);
    connect(m_scoring, &PlayerScoring::placed, m_announcer, &speech::Announcer::placed);
    connect(m_opponent, &Opponent::rolling, m_announcer, &speech::Announcer::computerRolling);
    connect(m_opponent, &Opponent::expertRolling, m_announcer, &speech::Announcer::computerRolling);
    connect(m_opponent, &Opponent::expertKept, m_announcer, &speech::Announcer::expertKept);
    connect(m_opponent, &Opponent::moved, m_announcer, &speech::Announcer::computerMoved);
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
void TForm1::DrawCpuHands(QObject *) { m_opponent->drawHands(); }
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
    m_state.StartDir = QDir::currentPath();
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
    m_state.Opponent = m_opponentSwitch->current();
    const opponent::Rival &rival = opponent::rivalFor(m_state.Opponent);
    m_sheet->setOpponentHeader(rival.columnHeader());
    m_sheet->reset();
    m_state.newGame();
    if (rival.drawsHandsAhead())
        DrawCpuHands(this);   // the expert draws nothing ahead: it throws in its turn; a friend throws the player's dice
    // The history panel and the statistics show the games against this game's opponent.
    if (&m_history->rival() != &rival) {
        m_history->setOpponent(rival);
        m_history->load();
        if (m_statistics && m_statistics->isVisible()) {
            m_statistics->setOpponent(rival);
            m_statistics->refresh();
        }
    }
    m_coach->newGame();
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
    if (m_state.CpuTurnsPlayed >= opponent::kTurns)
        return false;   // finished: the sheet only waits to be cleared
    if (m_state.ThrowNo > 0)
        return true;
    for (game::Category category : game::kCategories)
        if (m_sheet->isTaken(Side::Player, category))
            return true;
    return false;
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
    m_state.newTurn();
    m_tray->parkMarks();
    m_tray->parkDice();
    m_tray->setThrowIndex(0);
    m_conductor->newTurn();
    m_coach->refresh();
    m_announcer->newTurn();
}

void TForm1::SaveGameResult(QObject *)
{
    m_history->saveGameResult(m_sheet->grandTotalText(Side::Player), m_sheet->grandTotalText(Side::Cpu));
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
    const QString path = pageIn(m_state.StartDir, kHelpPage);
    if (!m_hooks.OpenUrl(QUrl::fromLocalFile(path)))
        //: The help page could not be opened: the game's own wording names the browser; say it naturally.
        MsgDlg(this, QCoreApplication::translate("Window", "Impossible de lancer InternetExplorer."), QMessageBox::NoIcon,
               QMessageBox::Ok);
}

void TForm1::BI0Click(QObject *)
{
    const QString path = pageIn(m_state.StartDir, kAboutPage);
    if (!m_hooks.OpenUrl(QUrl::fromLocalFile(path)))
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
