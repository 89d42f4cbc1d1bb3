// "Parties à plusieurs": the statistics of the games at tables of several, from "Tables.txt". A
// row a name (the player first, then the others by games played: games played, won and the
// average), and a chart of one table's totals, a line a seat. A long history is read in the
// background, so that the window opens as fast as without it.
#pragma once

#include <QWidget>
#include <atomic>
#include <optional>
#include <thread>

#include "game/Seats.h"
#include "stats/TableFigures.h"

class QGridLayout;
class QLabel;

namespace stats {

class TableTotalsPlot;

class TablesSection : public QWidget
{
    Q_OBJECT
public:
    // Up to this many names have a row; the others are counted below them.
    static constexpr int kMostRows = 8;
    // A file up to this size is read at once; a longer one in the background.
    static constexpr qint64 kReadAtOnceBytes = 16 * 1024;

    explicit TablesSection(QWidget *parent = nullptr);
    ~TablesSection() override;   // a read under way is cancelled and waited for

    // Reads the tables' history at path afresh and shows it, with the chart of that table (none:
    // the last game's). Shown when the file holds anything or when `always` (a table is played or
    // chosen); otherwise hidden, nothing read.
    void refresh(const QString &path, const std::optional<game::Roster> &table, bool always);
    bool reading() const { return m_reading; }
    const TableFigures &figures() const { return m_figures; }
    // The names and their figures: one part, read at once by its name.
    QWidget *namesPart() const { return m_names; }
    TableTotalsPlot *chart() const { return m_chart; }
    // What the window's first words add while it is shown.
    QString openingWords() const;

signals:
    // The figures read in the background are shown.
    void figuresShown();

private:
    void showFigures(TableFigures figures);
    void clearRows();
    void stopReading();
    QString nameOf(const TableName &who) const;

    TableFigures m_figures;
    std::thread m_worker;
    std::atomic<bool> m_cancel{false};
    int m_generation = 0;           // of the last refresh: a read it did not ask for is dropped
    bool m_reading = false;
    QLabel *m_summary;
    QWidget *m_names;
    QGridLayout *m_grid;
    QLabel *m_left;
    TableTotalsPlot *m_chart;
};

} // namespace stats
