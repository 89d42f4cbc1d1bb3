// "Revoir la partie": a finished game of the file of games, decision by decision, beside perfect
// play. It needs no "Conseil" during the game: it takes the advisor's table if the game holds a
// whole one, else reads it from the advisor's cache or solves it in the background, and says how
// far that has got. One focusable sheet holds the keyboard; its accessible name is the sentence of
// the decision in view, so a screen reader reads each step.
// The file is read from its end: the window opens on the last game whatever the file's size, and
// reads the rest a block at a time while it is up; an earlier game asked for first is read then.
// The chooser holds the games of the page of kChooserGames the game in view belongs to.
#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <memory>
#include <optional>

#include "advisor/TableLoader.h"
#include "match/Record.h"
#include "review/Analysis.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QTimer;

namespace widgets {
class Notice;
}
namespace dice {
class FacePictures;
}
namespace history {
class GamesIndex;
}

namespace review {

class ReviewSheet;

// The sentence a screen reader hears of one decision: "Tour 3, 2e lancer : vous gardez 5 5, la
// meilleure partie garde 5 5 6, perte 1,4 point." turn: its number, 1..14; secondName: the second
// column's heading (CPU, AMI).
QString decisionSentence(int turn, const Play &play, const Decision &decision, const QString &secondName);
// The same at a table, where each seat is heard by its name at the table: "Tour 3 : Joueur 2 place
// 24 en Plus, meilleur coup.", "Tour 3, 1er lancer : l'Expert garde 5 5."; the player is "vous".
QString tableDecisionSentence(int turn, const Play &play, const Decision &decision, const game::Roster &table);

class ReviewWindow : public QDialog
{
    Q_OBJECT
public:
    struct Sources
    {
        QString gamesFile;          // the file of games, in the data folder
        QString cache;              // the advisor's cache of the player's table
        // The table the game already holds, if any (the advisor's); copied when it covers a whole game.
        std::function<const advisor::Strategy *()> heldTable;
    };
    // One decision of the game in view: where it lies in the review.
    struct Step
    {
        int turn = 0;       // index in GameReview::turns
        int play = 0;       // index in Turn::plays
        int decision = 0;   // index in Play::decisions
        friend bool operator==(const Step &, const Step &) = default;
    };

    ReviewWindow(Sources sources, const dice::FacePictures &faces, QWidget *parent);
    ~ReviewWindow() override;

    // What gets the table when the window has to: by default the cache, else a solve written to it.
    void setSolver(advisor::TableLoader::Solver solver);

    // The games of the chooser's page: the last ones first, a page further back each time.
    inline static constexpr int kChooserGames = 200;

    // Reads the file of games again and shows its last game, on that turn (1..14; 0: its first
    // decision). The table is asked for if it is not there yet.
    void openOn(int turn = 0);

    // Moving through the game in view (the keys Left/Right, Up/Down), and through the games
    // (PgUp to an earlier one, PgDn to a later one).
    void stepDecision(int by);
    void stepTurn(int by);
    void stepGame(int by);
    void showGame(int index);

    // What the window shows, as tests and a screen reader read it. The games and lines counted
    // are those read so far: all of them once allRead().
    int gameCount() const;
    int gameIndex() const;                              // in the file's order; -1 with none
    int skippedLines() const;
    bool allRead() const;
    const match::GameRecord *shownGame() const;         // the game in view, as read; none with none
    const GameReview *shownReview() const;             // none while the table loads
    std::optional<Step> currentStep() const;
    int currentTurn() const;                            // 1..14; 0 with no decision in view
    bool solving() const;
    int progress() const { return m_progress; }        // 0..100 while solving
    QString sentence() const;                           // the sheet's accessible name
    QStringList seatHeads() const;                      // what heads each seat's rows and totals, in playing order
    QWidget *sheet() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    bool handleKey(const QKeyEvent *e);
    void requestTable();
    void tableReady(std::shared_ptr<const advisor::Strategy> table);
    void readOn();
    void readLater();
    void showAge(qsizetype age);
    void loadGame();
    void fillChooser();
    void refresh();
    void showSummary();
    void showCurrent();
    // A key that finds the review at its edge says where it stays: the first or last decision,
    // turn or game, or the file's only game.
    enum class Edge { FirstDecision, LastDecision, FirstTurn, LastTurn, OldestGame, LatestGame, OnlyGame };
    void sayEdge(Edge edge);
    // Home and End: the first or the last decision of the game.
    void toDecision(int index);
    QString message() const;
    QList<Step> steps() const;
    QString gameLabel(const match::GameRecord &game) const;

    Sources m_sources;
    const dice::FacePictures &m_faces;
    advisor::TableLoader *m_loader = nullptr;
    advisor::TableLoader::Solver m_solver;
    std::shared_ptr<const advisor::Strategy> m_table;
    std::unique_ptr<history::GamesIndex> m_index;   // none when the file could not be read
    QTimer *m_reading;                  // reads on through the file, a block a tick, while it is up
    QString m_failure;                  // why the file could not be read; empty when it was
    qsizetype m_age = -1;               // the game in view, counted back from the file's last; -1: none
    std::optional<match::GameRecord> m_game;   // that game as read; none when it no longer reads
    std::optional<GameReview> m_review;        // its review, once the table is there
    qsizetype m_pageFirst = 0;          // the chooser's games: the ages from m_pageFirst on
    qsizetype m_pageSize = 0;           // and how many
    int m_current = 0;                  // index into steps()
    int m_wantedTurn = 0;               // asked for before the table was there
    int m_progress = 0;

    QLabel *m_title;
    QComboBox *m_chooser;
    QLabel *m_summary;
    QScrollArea *m_scroll;
    ReviewSheet *m_sheet;
    // A screen reader reads the sheet's name as the window opens; each step after that is said as
    // a notice, since it ignores a new name of the object it is on.
    widgets::Notice *m_notice;
    QString m_said;
};

} // namespace review
