// TForm1 as a window: its buttons besides the turn's (a new game, "Annuler", the statistics, the
// help and "À propos" pages), closing, and moving the bare window by hand where the window system
// cannot.
#include "app/Unit1.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "advisor/Coach.h"
#include "app/Conductor.h"
#include "match/Match.h"
#include "game/Language.h"
#include "game/ShippedFiles.h"
#include "history/GamesLog.h"
#include "history/History.h"
#include "history/TablesLog.h"
#include "opponent/OpponentSwitch.h"
#include "opponent/TableWindow.h"
#include "review/ReviewWindow.h"
#include "stats/StatisticsWindow.h"
#include "widgets/controls.h"

namespace {
const QString kHelpPage = QStringLiteral("Talvane.html");
// The game has no web site: its own page, beside the help page, says who made it and how.
const QString kAboutPage = QStringLiteral("APropos.html");

// A page of the data folder in the game's language; the French one where that language's is
// missing (a page the player removed, an older folder).
QString pageIn(const QString &folder, const QString &frenchName)
{
    game::readyShippedFiles();
    const QString page = QDir(folder).filePath(game::pageName(frenchName, game::currentLanguage()));
    return QFileInfo::exists(page) ? page : QDir(folder).filePath(frenchName);
}
} // namespace

void TForm1::connectControls()
{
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
    connect(Annuler, &QAbstractButton::clicked, this, [this] { AnnulerClick(Annuler); });
    connect(StatsButton, &QAbstractButton::clicked, this, &TForm1::showStatistics);
    connect(PanelStatsButton, &QAbstractButton::clicked, this, &TForm1::showStatistics);
    connect(m_history, &history::History::changed, this, [this] {
        if (m_statistics && m_statistics->isVisible())
            m_statistics->refresh(m_history->opponent());
    });
    // Their games at tables follow the tables' history and the table chosen.
    connect(m_tables, &history::TablesLog::saved, this, [this] {
        if (m_statistics && m_statistics->isVisible())
            showTableStatistics();
    });
    connect(m_opponentSwitch, &opponent::OpponentSwitch::chosenChanged, this, [this] {
        if (m_statistics && m_statistics->isVisible())
            showTableStatistics();
    });

    // The opponent switch: the next game's opponent, remembered; a click goes through the three,
    // then "À plusieurs…", which opens the table window. Left without a table, the round goes on
    // to the original computer.
    connect(Adversaire, &QAbstractButton::clicked, m_opponentSwitch, &opponent::OpponentSwitch::next);
    connect(m_opponentSwitch, &opponent::OpponentSwitch::tableAsked, this, [this] {
        const std::optional<game::Roster> current = m_opponentSwitch->chosenTable();
        opponent::TableWindow window(current ? current : m_opponentSwitch->rememberedTable(), this);
        if (window.exec() == QDialog::Accepted)
            m_opponentSwitch->chooseTable(window.table());
        else
            m_opponentSwitch->choose(game::Adversary::Computer);
    });
    //  On a blank sheet nothing is interrupted: the choice plays at once.
    connect(m_opponentSwitch, &opponent::OpponentSwitch::chosenChanged, this, [this] {
        if (!m_activated || !blankSheet())
            return;
        for (const QTimer *t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7})
            if (t->isActive())
                return;
        startGame();
        NewTurn(this);
        m_conductor->gameStarts();
    });

    // "Conseil": the switch of the advisor (also the key C).
    connect(Conseil, &QAbstractButton::clicked, this, [this] { m_coach->setOn(Conseil->isChecked()); });
}

void TForm1::showStatistics()
{
    if (!m_statistics) {
        m_statistics = new stats::StatisticsWindow(this);
        connect(m_statistics, &stats::StatisticsWindow::reviewAsked, this, &TForm1::showReview);
    }
    m_statistics->refresh(m_history->opponent());
    showTableStatistics();
    showLostExpectation();
    m_statistics->show();
    m_statistics->raise();
    m_statistics->activateWindow();
}

void TForm1::showTableStatistics()
{
    // The table being played, else the one chosen for the next game: the section shows even before
    // its first game is saved. Else the chart is of the table last set, or of the last game saved.
    const std::optional<game::Roster> &playing = m_opponentSwitch->currentTable();
    const std::optional<game::Roster> &chosen = m_opponentSwitch->chosenTable();
    const std::optional<game::Roster> table = playing ? playing : chosen ? chosen : m_opponentSwitch->rememberedTable();
    m_statistics->refreshTables(m_tables->path(), table, playing || chosen);
}

void TForm1::showLostExpectation()
{
    if (m_coach->hasLosses() && m_coach->strategy() && m_coach->strategy()->coversWholeGame()) {
        // A figure only for the turns "Conseil" judged: the others lost nothing it measured.
        const auto &lost = m_coach->lostPerTurn();
        const auto judged = m_coach->judgedTurns();
        std::array<std::optional<double>, 15> perTurn{};
        for (int t = 1; t <= 14; ++t)
            if (judged[t])
                perTurn[t] = lost[t];
        m_statistics->showLostExpectation(perTurn, m_coach->strategy()->optimum());
    } else {
        m_statistics->hideLostExpectation();
    }
}

void TForm1::showReview(int turn)
{
    if (!m_review) {
        // The file the games are kept in; the advice's table is taken when "Conseil" holds a
        // whole one, so nothing is solved twice.
        m_review = new review::ReviewWindow({m_games->path(), m_adviceCache, [this] { return m_coach->strategy(); }},
                                            *m_faces, this);
    }
    m_review->openOn(turn);
    m_review->show();
    m_review->raise();
    m_review->activateWindow();
}

// ---- A new game at will, and a placement taken back: nothing while something moves.

bool TForm1::gameUnderWay() const
{
    return m_match->underWay();
}

bool TForm1::blankSheet() const
{
    return !m_match->underWay() && !m_match->finished();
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

void TForm1::AnnulerClick(QObject *)
{
    for (const QTimer *t : {Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7})
        if (t->isActive())
            return;
    m_match->takeBack();
}

void TForm1::BA00Click(QObject *)
{
    // A URL, not a command line: spaces, quotes or accents in the folder open the right file.
    const QUrl page = QUrl::fromLocalFile(pageIn(m_startDir, kHelpPage));
    if (!hooks().OpenUrl(page))
        pageFailed(page);
}

void TForm1::BI0Click(QObject *)
{
    const QUrl page = QUrl::fromLocalFile(pageIn(m_startDir, kAboutPage));
    if (!hooks().OpenUrl(page))
        pageFailed(page);
}

void TForm1::pageFailed(const QUrl &page)
{
    if (page == QUrl::fromLocalFile(pageIn(m_startDir, kAboutPage)))
        MsgDlg(this, QCoreApplication::translate("Window", "Impossible d'ouvrir la page « À propos » du jeu."),
               QMessageBox::NoIcon, QMessageBox::Ok);
    else
        //: The help page could not be opened: the game's own wording names the browser; say it naturally.
        MsgDlg(this, QCoreApplication::translate("Window", "Impossible de lancer InternetExplorer."), QMessageBox::NoIcon,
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
