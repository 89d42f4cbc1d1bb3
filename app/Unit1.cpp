// TForm1: the window, its match and subsystems, and the wiring of the turn cycle; start-up, a
// new game, a new turn.
#include "app/Unit1.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#include "advisor/Coach.h"
#include "app/Accessibility.h"
#include "app/Conductor.h"
#include "app/Keys.h"
#include "app/SizeSwitch.h"
#include "app/StartMarks.h"
#include "app/WindowScale.h"
#include "art/Art.h"
#include "dice/FacePictures.h"
#include "game/DataFolder.h"
#include "game/Settings.h"
#include "game/Sheet.h"
#include "history/GamesLog.h"
#include "history/History.h"
#include "history/TablesLog.h"
#include "match/SheetModel.h"
#include "opponent/OpponentSwitch.h"
#include "opponent/OpponentInfo.h"
#include "scoring/PlayerScoring.h"
#include "scoring/PreviewSwitch.h"
#include "speech/Announcer.h"
#include "speech/Sentences.h"
#include "stats/StatisticsWindow.h"
#include "turn/SpeedSwitch.h"
#include "turn/TurnDriver.h"
#include "widgets/BankImg.h"
#include "widgets/Notice.h"
#include "widgets/ScoreSheet.h"
#include "widgets/Tray.h"
#include "app/PageOpener.h"
#include "widgets/controls.h"

using game::Seat;

TForm1::TForm1(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // X11 carries a window's icons in one property of at most 256 KiB: with the 256 px one
    // (exactly 256 KiB of pixels) it is refused whole and task bars show no icon at all.
    setWindowIcon(art::appIcon(128));
    m_match = new match::Match(this);
    m_pages = new app::PageOpener(this);
    hooks().OpenUrl = [this](const QUrl &url) { return m_pages->open(url); };
    connect(m_pages, &app::PageOpener::failed, this, &TForm1::pageFailed);
    app::installAccessibility();
    createControls();
    app::startMark("controls");
    app::nameControls(this);
    createSubsystems();
    app::startMark("subsystems");
    connectSubsystems();
    connectControls();
    connectFollowers();
    connectKeys();
    // A table remembered: the window opens as wide as its sheet.
    if (const std::optional<game::Roster> &table = m_opponentSwitch->chosenTable())
        fitSeats(table->count());
    centre();
}

void TForm1::centre()
{
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TForm1::playAtTable(const game::Roster &table)
{
    // Set before the window is shown (the command line): the first game is played there.
    m_opponentSwitch->chooseTable(table, false);
    if (!isVisible()) {
        fitSeats(table.count());
        centre();
    }
}

TForm1::~TForm1()
{
    // No tick may reach a half-destroyed form.
    stopTimers();
}

void TForm1::createSubsystems()
{
    m_tray = std::make_unique<widgets::Tray>(std::array<TImage *, 6>{nullptr, Img1, Img2, Img3, Img4, Img5},
                                             std::array<TLabel *, 6>{nullptr, Lab1, Lab2, Lab3, Lab4, Lab5}, Mem);
    auto *sheetModel = new match::SheetModel(*m_match, m_match);
    m_sheet = std::make_unique<widgets::ScoreSheet>(SG, *sheetModel);
    // A screen reader names each cell by its column's name: "AMI, Brelan : 12", "Léa, Brelan : 12".
    SG->CellSpeech = [model = sheetModel](int col, int row, const QString &text) {
        return speech::Sentences::cell(model->columnName(col), col, row, text);
    };
    m_conductor = new app::Conductor(Label5, LanceD, Valider, SG, *m_match, this);
    // The game plays in its folder: the faces are read there whatever happens to the working directory.
    m_faces = new dice::FacePictures(QDir::currentPath(), this);
    m_turns = new turn::TurnDriver(this, *m_match, *m_tray, Bank, *m_faces, this);
    // The expert's table beside the advice's, a file of its own; Fort plays by the advice's own.
    const QString cache = game::userFolder(QStandardPaths::CacheLocation);
    m_opponentSwitch = new opponent::OpponentSwitch(Adversaire,
                                                    {game::settingsFile(), QDir(cache).filePath(QStringLiteral("expert.bin")),
                                                     QDir(cache).filePath(QStringLiteral("conseil.bin"))},
                                                    this);
    m_scoring = new scoring::PlayerScoring(*m_match, *m_sheet, this);
    m_preview = new scoring::PreviewSwitch(Apercu, *m_sheet, game::settingsFile(), this);
    m_speed = new turn::SpeedSwitch(Vitesse, *m_turns, game::settingsFile(), this);
    // Whatever table is chosen later, the window stays within the screen at the size offered.
    m_size = new app::SizeSwitch(Image0, windowSizeFor(game::kMaxSeats), game::settingsFile(), app::windowSizeShown(), this);
    m_history = new history::History({this, Scores, Lmoi, Lcpu, Label1}, this);
    m_games = new history::GamesLog(QDir::currentPath(), this, this);
    m_tables = new history::TablesLog(QDir::currentPath(), this, this);
    Conseil->setCheckable(true);
    m_adviceCache = QDir(cache).filePath(QStringLiteral("conseil.bin"));
    m_coach = new advisor::Coach(this, *m_match, *m_tray, *m_sheet, Conseil, {game::settingsFile(), m_adviceCache},
                                 speech::Sentences::adviceMark, this);
    m_announcer = new speech::Announcer(
        {*m_match, *m_sheet, Scores, m_history->lines(), m_coach->shown(), new widgets::Notice(this, Image0),
         [this] { return m_coach->isOn() && m_coach->ready(); }},
        this);

    Timer1 = m_turns->dieTimer(1);
    Timer2 = m_turns->dieTimer(2);
    Timer3 = m_turns->dieTimer(3);
    Timer4 = m_turns->dieTimer(4);
    Timer5 = m_turns->dieTimer(5);
    Timer6 = m_scoring->gatherTimer();
    Timer7 = m_turns->turnTimer();
}

// The turn cycle, in its order. Every connection is direct: a hand-over runs inside the
// operation that makes it, with the same timing as a call. The views of the match hear each
// step first, then the conductor, so the sheet, the switches and the message line have changed
// before anyone else looks.
void TForm1::connectSubsystems()
{
    using app::Conductor;
    using match::Match;
    using turn::TurnDriver;
    using scoring::PlayerScoring;

    // The sheet shows the column in play (its cells follow the match's table on their own).
    connect(m_match, &Match::turnChanged, this, [this](game::Seat seat) { m_sheet->setPlaying(seat); });

    // 1. The player throws up to three times, keeping dice between throws.
    connect(LanceD, &QAbstractButton::clicked, this, [this] { LanceDClick(LanceD); });
    for (int i = 1; i <= 5; ++i)
        connect(die(i), &TImage::clicked, this, [this, i] { m_turns->toggleKeep(i); });
    connect(m_turns, &TurnDriver::thrown, m_conductor, &Conductor::thrown);
    connect(m_turns, &TurnDriver::throwHeld, m_conductor, &Conductor::throwHeld);

    // 2. The third throw, or "Valider" earlier, has the hand gathered and announced.
    connect(m_turns, &TurnDriver::lastThrowMade, m_scoring, &PlayerScoring::startGathering);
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
    connect(m_match, &Match::placed, m_turns, &TurnDriver::startTurn);
    connect(m_match, &Match::placed, this, [this] { NewTurn(this); });
    //    The placement may be taken back once the reply to it is over, until the next throw:
    //    the hand's dice return to the tray, the sheet opens on them again.
    m_conductor->setTakeBack(Annuler, [this] { return m_match->canTakeBack(); });
    connect(m_match, &Match::takenBack, m_turns, &TurnDriver::showDiceAsTheyLie);
    connect(m_match, &Match::takenBack, m_conductor, &Conductor::takenBack);
    connect(m_match, &Match::takenBack, m_scoring, &PlayerScoring::showCursor);
    connect(m_match, &Match::gameEnded, m_conductor, &Conductor::followTakeBack);

    // 4. The computer's dice roll in and its move is made; a throw pressed meanwhile goes now.
    //    The expert throws up to three times and keeps dice between throws; its turn waits for
    //    its table, which the opponent switch loads.
    connect(m_turns, &TurnDriver::rolling, m_conductor, &Conductor::computerRolling);
    connect(m_turns, &TurnDriver::expertWaiting, m_conductor, &Conductor::expertWaiting);
    connect(m_turns, &TurnDriver::expertRolling, m_conductor, &Conductor::expertRolling);
    connect(m_turns, &TurnDriver::expertKept, m_conductor, &Conductor::expertKept);
    connect(m_opponentSwitch, &opponent::OpponentSwitch::expertTableReady, m_turns, &TurnDriver::setExpertTable);
    connect(m_match, &Match::cpuMoved, m_conductor, &Conductor::computerMoved);
    connect(m_turns, &TurnDriver::turnPlayed, m_turns, &TurnDriver::throwHeldThrow);
    connect(m_turns, &TurnDriver::turnPlayed, m_conductor, &Conductor::followTakeBack);
    connect(m_turns, &TurnDriver::turnPlayed, m_conductor, &Conductor::computersPlayed);

    // 5. After its fourteenth turn the game's moves are held; once the questions are answered,
    //    the result saved with them (for its review), then a new game or leaving.
    connect(m_match, &Match::gameEnded, this, [this] { m_games->hold(*m_match); });
    connect(m_turns, &TurnDriver::gameEnded, this, &TForm1::finishGame);

    // An unreadable die face is said after the tick that found it: a box's own loop inside the
    // tick would deliver that timer's next ticks re-entrantly.
    connect(
        m_faces, &dice::FacePictures::unreadable, this,
        [this](const QString &message) { MsgDlg(this, message, QMessageBox::Warning, QMessageBox::Ok); },
        Qt::QueuedConnection);
}

// ---- Handlers that hand over to the subsystem doing the work
void TForm1::LanceDClick(QObject *) { m_turns->throwDice(); }
void TForm1::Timer1Timer(QObject *) { m_turns->dieTick(1); }
void TForm1::Timer2Timer(QObject *) { m_turns->dieTick(2); }
void TForm1::Timer3Timer(QObject *) { m_turns->dieTick(3); }
void TForm1::Timer4Timer(QObject *) { m_turns->dieTick(4); }
void TForm1::Timer5Timer(QObject *) { m_turns->dieTick(5); }
void TForm1::Img1Click(QObject *) { m_turns->toggleKeep(1); }
void TForm1::Img2Click(QObject *) { m_turns->toggleKeep(2); }
void TForm1::Img3Click(QObject *) { m_turns->toggleKeep(3); }
void TForm1::Img4Click(QObject *) { m_turns->toggleKeep(4); }
void TForm1::Img5Click(QObject *) { m_turns->toggleKeep(5); }
void TForm1::Timer6Timer(QObject *) { m_scoring->gather(); }
void TForm1::ValiderClick(QObject *) { m_scoring->validate(); }
void TForm1::SGMouseUp(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) { m_scoring->place(X, Y); }
void TForm1::DrawCpuHands(QObject *) { m_match->drawHands(); }
void TForm1::Timer7Timer(QObject *) { m_turns->computerTick(); }
void TForm1::CpuScoreTurn(QObject *) { m_turns->scoreTurn(); }
void TForm1::endOfGame(QObject *) { m_turns->endOfGame(); }
void TForm1::SpeedButton2Click(QObject *) { m_history->erase(); }
void TForm1::BitBtn1Click(QObject *) { m_history->showPanel(); }
void TForm1::SpeedButton1Click(QObject *) { m_history->hidePanel(); }

void TForm1::FormShow(QObject *)
{
    if (std::exchange(m_shown, true))
        return;
    // The history of the first game's opponent.
    m_history->setOpponent(opponent::opponentFor(m_opponentSwitch->chosen()));
    m_history->load();
    app::startMark("history_loaded");
}

void TForm1::FormActivate(QObject *)
{
    if (std::exchange(m_activated, true))
        return;   // re-activation never restarts a game
    m_startDir = QDir::currentPath();
    m_sheet->setPlayWidths();
    m_conductor->gameStarts();
    Scores->hide();
    startGame();
    NewTurn(this);
    m_coach->restore();
    m_opponentSwitch->restore();
    m_preview->restore();
    m_speed->restore();
    app::startMark("game_started");
}

void TForm1::startGame()
{
    // Each game is played against the opponent chosen when it starts; a friend's column is
    // headed "AMI" from the fresh sheet on. A table has a column a seat, the window as wide.
    m_opponentSwitch->gameStarts();
    if (const std::optional<game::Roster> &table = m_opponentSwitch->currentTable())
        m_match->newTable(*table);
    else
        m_match->newGame(m_opponentSwitch->current());
    m_sheet->reset();
    fitSeats(m_match->roster().count());
    m_announcer->newGame();
    // The first game is the window's, which a screen reader reads as it opens.
    if (m_gamesStarted++ > 0)
        m_announcer->say(speech::Sentences::newGame(speech::Sentences(*m_match, m_coach->shown()).opponentName()));
    followOpponent();
    if (m_statistics && m_statistics->isVisible())
        showTableStatistics();   // their chart follows the table now played
    m_coach->newGame();
}

// The history panel and the statistics show the games against this game's opponent; at a table,
// those of the games of two they showed.
void TForm1::followOpponent()
{
    if (m_match->roster().atTable())
        return;
    const opponent::OpponentInfo &opponent = m_match->opponent();
    if (&m_history->opponent() == &opponent)
        return;
    m_history->setOpponent(opponent);
    m_history->load();
    if (m_statistics && m_statistics->isVisible())
        m_statistics->refresh(opponent);
}

void TForm1::finishGame(opponent::EndChoice choice)
{
    // A game the player chose not to save leaves nothing behind, its moves neither.
    if (choice == opponent::EndChoice::Stay)
        m_games->dropHeld();
    else
        m_games->keepHeld();
    m_games->tellFailure();
    if (choice == opponent::EndChoice::Stay)
        return;
    SaveGameResult(this);
    if (choice == opponent::EndChoice::SaveAndLeave) {
        // Only hides the window: main() owns the form, which outlives the computer's turn still
        // running on it; the program ends back in the event loop.
        close();
        return;
    }
    // The new game is saved without asking, and the history shows it at its bottom; a table's
    // game is in the tables' history, which the panel does not show.
    if (!m_match->roster().atTable())
        BitBtn1Click(this);
    startGame();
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
    // "Oui" saves as well as starting anew: a screen reader says it did. A table's game goes to
    // the tables' history, every seat's total in it.
    const bool saved = m_match->roster().atTable()
                           ? m_tables->save(*m_match)
                           : m_history->saveGameResult(m_match->grandTotalText(game::kPlayerSeat),
                                                       m_match->grandTotalText(game::kSecondSeat));
    if (saved)
        m_announcer->say(speech::Sentences::gameSaved());
}

