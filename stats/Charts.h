// The history drawn in the game's style: the totals of the last games as two lines, and the
// player's totals as a histogram. What a chart shows is also its accessible text.
#pragma once

#include <QList>
#include <QRectF>
#include <QWidget>
#include <array>
#include <optional>

#include "stats/Figures.h"

class QScrollBar;

namespace opponent {
class OpponentInfo;
}

namespace stats {

// Registers how a screen reader reads the charts (their figures as text); once per run.
void installChartAccessibility();

// The totals of the games in view, MOI and CPU, one point per game, each with its average as a
// line inside a band of one standard deviation. A scroll bar goes back through a long history.
class TotalsPlot : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGamesInView = 40;

    // What the legend above the chart explains, and where it says it.
    enum class Key { MoiLine, CpuLine, Band };
    struct LegendEntry
    {
        Key key;
        QString text;
        QRectF rect;    // sample and text
    };

    explicit TotalsPlot(QWidget *parent = nullptr);
    void setFigures(const Figures *figures);    // kept, not copied: the window owns them
    // Whose line the second one is (the expert's, a friend's): named so in the legend and read so.
    void setOpponent(const opponent::OpponentInfo &opponent);
    QScrollBar *scrollBar() const { return m_scroll; }
    int firstInView() const;
    QList<LegendEntry> legend() const;          // in a row from the left, the chart never narrower
    QRectF plotArea() const;                    // where the games are drawn
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    void describe();
    const Figures *m_figures = nullptr;
    QScrollBar *m_scroll;
    const opponent::OpponentInfo *m_opponent;
};

// How many of the player's games fall in each band of points.
class TotalsHistogram : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBinWidth = 25;
    static constexpr int kLeastBands = 8;       // a game or two still read against a scale

    explicit TotalsHistogram(QWidget *parent = nullptr);
    void setFigures(const Figures *figures);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Histogram m_bins;
};

// The expected points the review saw lost at each of a game's fourteen turns, one bar a turn; a
// turn it did not judge has a dash, not a zero. A click on a turn's column asks for that turn's
// review.
class LostPlot : public QWidget
{
    Q_OBJECT
public:
    // Turns 1..14: the points lost, or none for a turn not judged.
    using Losses = std::array<std::optional<double>, 15>;

    explicit LostPlot(QWidget *parent = nullptr);
    void setLosses(const Losses &perTurn);
    // No figures yet: they are being worked out. Only the axis is drawn, no dash.
    void setPending();
    const Losses &losses() const { return m_lost; }
    QSize sizeHint() const override;
    // The turn (1..14) whose column holds that point, its bar and its figures; 0 outside them.
    int turnAt(QPointF point) const;
    // Where turn t's column lies.
    QRectF turnColumn(int turn) const;

signals:
    void turnClicked(int turn);

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QRectF barArea() const;
    Losses m_lost{};
    bool m_pending = false;
};

} // namespace stats
