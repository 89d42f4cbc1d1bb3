// The totals of one table's seats, game after game: a line a seat among the games it sat in, each
// with its colour and its marks, named in a legend above. A scroll bar goes back through a long
// history; a screen reader reads the games in view.
#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include "stats/TableFigures.h"

class QScrollBar;

namespace stats {

class TableTotalsPlot : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGamesInView = 40;

    struct LegendEntry
    {
        int seat;
        QRectF rect;    // sample and name
    };

    explicit TableTotalsPlot(QWidget *parent = nullptr);
    // The figures are kept, not copied: the section owns them. names: each seat's, as shown.
    void setFigures(const TableFigures *figures, const QStringList &names);
    // While Tables.txt is read: a word in place of the games.
    void setReading();
    QScrollBar *scrollBar() const { return m_scroll; }
    int firstInView() const;
    // Each seat's colour, shared with the names it is told by.
    static QColor colourOf(int seat);
    QList<LegendEntry> legend() const;     // in rows from the left, as wide as the chart allows
    QRectF plotArea() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void describe();
    qreal legendBottom() const;

    const TableFigures *m_figures = nullptr;
    QStringList m_names;
    bool m_reading = false;
    QScrollBar *m_scroll;
};

// Registers how a screen reader reads the chart (its title, then its games); once per run.
void installTableChartAccessibility();

} // namespace stats
