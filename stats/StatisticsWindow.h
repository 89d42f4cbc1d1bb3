// "Statistiques": the score history as figures and pictures. It reads "Scores.txt" (the expert's
// "ScoresExpert.txt") as the history panel does, and reads it again whenever the history changes
// while it is open.
#pragma once

#include <QDialog>
#include <array>
#include <optional>

#include "game/GameState.h"
#include "game/Seats.h"
#include "opponent/OpponentInfo.h"
#include "stats/Figures.h"

class QGridLayout;
class QLabel;
class QScrollArea;

namespace stats {

class LostPlot;
class TablesSection;
class TotalsHistogram;
class TotalsPlot;

class StatisticsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget *parent = nullptr);

    // Reads the history file of the games against that opponent again and shows what it holds,
    // named for it where the window names the computer (the original computer's "CPU" stays as it was).
    void refresh(const opponent::OpponentInfo &whose = opponent::opponentFor(game::Adversary::Computer));
    // What "Conseil" measured of the last game played with it: the expected points lost at each
    // turn (1..14), none for a turn it did not judge, and what a perfect player averages. Hidden
    // without them.
    void showLostExpectation(const std::array<std::optional<double>, 15> &perTurn, double perfectAverage);
    void hideLostExpectation();
    // What the section says, as a screen reader reads it; empty while hidden.
    QString lostExpectationText() const;
    const Figures &figures() const { return m_figures; }
    LostPlot *lostPlot() const { return m_lostPlot; }

    // The games at tables of several, from the tables' history at path, with the chart of that
    // table (none: the last game's); shown while the history holds any, or `always`.
    void refreshTables(const QString &path, const std::optional<game::Roster> &table, bool always);
    TablesSection *tablesSection() const { return m_tablesSection; }

    // Opens at the size its figures and charts ask for, as far as the screen allows; what does
    // not fit scrolls, the button to close it stays in view.
    void setVisible(bool visible) override;

signals:
    // The player asks to review the last game: from the button (turn 0), or from a turn's bar of
    // the lost points (that turn, 1..14).
    void reviewAsked(int turn);

private:
    void display(const Figures &figures);
    void placeTotals(bool besideLosses);
    void fitScreen();
    void nameParts();

    Figures m_figures;
    const opponent::OpponentInfo *m_whose;     // whose games the figures are
    QLabel *m_title;
    QLabel *m_cpuHeading;
    QLabel *m_totalsTitle;
    QScrollArea *m_scroll;
    QGridLayout *m_grid;
    QWidget *m_totalsSection;
    QWidget *m_lostSection;
    bool m_shownBefore = false;
    QLabel *m_played;
    QLabel *m_outcomes;
    QLabel *m_streaks;
    QLabel *m_lost;
    LostPlot *m_lostPlot;
    QLabel *m_table[3][2];          // average, best, worst x MOI, CPU
    QWidget *m_results;             // the parts a screen reader reads one at a time, by Tab
    QWidget *m_totals;
    TotalsPlot *m_plot;
    TotalsHistogram *m_histogram;
    TablesSection *m_tablesSection;
};

} // namespace stats
