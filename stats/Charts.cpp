// The two charts, painted with QPainter in the colours of the history panel.
#include "stats/Charts.h"

#include "art/Palette.h"
#include "game/Language.h"
#include "opponent/OpponentInfo.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace stats {

namespace {
const QColor kChartBackground = art::kDesktopColor;
const QColor kAxis(150, 170, 180);
const QColor kMoi(255, 90, 90);                 // red, as "MOI" over the history
const QColor kCpu(0, 255, 255);                 // aqua, as the history's numbers
constexpr int kLeft = 42, kRight = 12, kTop = 14, kBottom = 26;
// The plot's legend has a row of its own above the games, so that it never hides one.
constexpr int kLegendTop = 5, kLegendHeight = 16, kLegendGap = 16, kSampleWidth = 18;
constexpr int kBandAlpha = 40;

QFont chartFont(int px, bool bold = false)
{
    return art::comicFont(px, bold);
}

QFont legendFont()
{
    return chartFont(12, true);
}

// Between two games when a chart is read aloud; French puts a space before the semicolon.
QString gameSeparator()
{
    //: Between two games when a chart is read aloud.
    return QCoreApplication::translate("Statistics", " ; ");
}

// A round step for the value axis.
int stepFor(int span)
{
    for (int step : {10, 20, 25, 50, 100, 200, 500})
        if (span / step <= 6)
            return step;
    return 1000;
}

// A turn's figure on the chart of lost points, painted and read aloud: a dash for a turn not
// judged, where a zero would claim it was played as advised.
QString figureOf(const std::optional<double> &lost)
{
    return lost ? game::numberLocale().toString(*lost, 'f', 1) : QCoreApplication::translate("Statistics", "–");
}
} // namespace

TotalsPlot::TotalsPlot(QWidget *parent)
    : QWidget(parent), m_scroll(new QScrollBar(Qt::Horizontal, this)),
      m_opponent(&opponent::opponentFor(game::Adversary::Computer))
{
    setAccessibleName(QCoreApplication::translate("Statistics", "Totaux des dernières parties"));
    // Never narrower than its legend: the legend is never cut.
    const QList<LegendEntry> entries = legend();
    setMinimumSize(int(entries.constLast().rect.right()) + kRight, 190);
    connect(m_scroll, &QScrollBar::valueChanged, this, [this] {
        describe();
        update();
    });
}

void TotalsPlot::setFigures(const Figures *figures)
{
    m_figures = figures;
    const int hidden = figures ? std::max(0, figures->played() - kGamesInView) : 0;
    m_scroll->setRange(0, hidden);
    m_scroll->setPageStep(kGamesInView);
    m_scroll->setValue(hidden);     // the latest games in view
    m_scroll->setVisible(hidden > 0);
    describe();
    update();
}

void TotalsPlot::setOpponent(const opponent::OpponentInfo &opponent)
{
    if (std::exchange(m_opponent, &opponent) == &opponent)
        return;
    // The legend is as wide as its words: never narrower than it.
    const QList<LegendEntry> entries = legend();
    setMinimumWidth(int(entries.constLast().rect.right()) + kRight);
    describe();
    update();
}

int TotalsPlot::firstInView() const
{
    return m_scroll->value();
}

QSize TotalsPlot::sizeHint() const
{
    return {480, 240};
}

QRectF TotalsPlot::plotArea() const
{
    const int top = kLegendTop + kLegendHeight + kTop / 2;
    const int scrollH = m_scroll->isHidden() ? 0 : m_scroll->height();
    return QRectF(kLeft, top, width() - kLeft - kRight, height() - top - kBottom - scrollH);
}

QList<TotalsPlot::LegendEntry> TotalsPlot::legend() const
{
    const QFontMetricsF metrics(legendFont());
    //: The chart's legend: the player's line, headed as the player's column on the sheet.
    const std::pair<Key, QString> keys[] = {{Key::MoiLine, QCoreApplication::translate("Statistics", "MOI")},
                                            {Key::CpuLine, m_opponent->legendName()},
                                            //: The chart's legend: each side's dashed line is its average
                                            //: total, its shaded band one standard deviation either side.
                                            {Key::Band, QCoreApplication::translate("Statistics", "moyenne ± écart type")}};
    QList<LegendEntry> entries;
    qreal x = kLeft + 6;
    for (const auto &[key, text] : keys) {
        const qreal w = kSampleWidth + 4 + std::ceil(metrics.horizontalAdvance(text));
        entries.append({key, text, QRectF(x, kLegendTop, w, kLegendHeight)});
        x += w + kLegendGap;
    }
    return entries;
}

void TotalsPlot::resizeEvent(QResizeEvent *)
{
    const int h = m_scroll->sizeHint().height();
    m_scroll->setGeometry(kLeft, height() - h, width() - kLeft - kRight, h);
}

void TotalsPlot::wheelEvent(QWheelEvent *e)
{
    QCoreApplication::sendEvent(m_scroll, e);
}

// A screen reader reads the games in view, as the chart shows them.
void TotalsPlot::describe()
{
    const QString game = m_opponent->chartGameRow();
    QStringList rows;
    if (m_figures) {
        const int first = firstInView();
        const int last = std::min(m_figures->played(), first + kGamesInView);
        for (int i = first; i < last; ++i)
            rows << game.arg(i + 1).arg(m_figures->games[size_t(i)].moi).arg(m_figures->games[size_t(i)].cpu);
    }
    setAccessibleDescription(rows.isEmpty() ? QCoreApplication::translate("Statistics", "Aucune partie enregistrée.")
                                            : rows.join(gameSeparator()));
}

void TotalsPlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kChartBackground);
    const QRectF area = plotArea();
    p.setFont(chartFont(11));
    if (!m_figures || m_figures->games.empty()) {
        p.setPen(kAxis);
        p.drawText(area, Qt::AlignCenter, QCoreApplication::translate("Statistics", "Aucune partie enregistrée"));
        return;
    }
    const Figures &f = *m_figures;
    const int first = firstInView();
    const int count = std::min(f.played() - first, kGamesInView);
    int top = 0;
    for (int i = first; i < first + count; ++i)
        top = std::max({top, f.games[size_t(i)].moi, f.games[size_t(i)].cpu});
    top = std::max({top, int(f.moiAverage + f.moiDeviation), int(f.cpuAverage + f.cpuDeviation), 50});
    const int step = stepFor(top);
    top = (top / step + 1) * step;
    auto y = [&](double v) { return area.bottom() - v / top * area.height(); };
    auto x = [&](int i) {
        return count == 1 ? area.center().x() : area.left() + (i - first) * area.width() / (count - 1);
    };

    // Axes, with the totals on the left and the game numbers below.
    p.setPen(QPen(kAxis, 1));
    for (int v = 0; v <= top; v += step) {
        p.setPen(QPen(QColor(kAxis.red(), kAxis.green(), kAxis.blue(), v ? 50 : 255), 1));
        p.drawLine(QPointF(area.left(), y(v)), QPointF(area.right(), y(v)));
        p.setPen(kAxis);
        p.drawText(QRectF(0, y(v) - 8, kLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    p.drawLine(area.bottomLeft(), area.topLeft());
    const int labelEvery = std::max(1, count / 8);
    for (int i = first; i < first + count; i += labelEvery)
        p.drawText(QRectF(x(i) - 20, area.bottom() + 3, 40, 16), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(i + 1));

    // Each side's average inside a band of one standard deviation, then its totals.
    for (const auto &[colour, average, deviation, ofMoi] :
         {std::tuple{kCpu, f.cpuAverage, f.cpuDeviation, false}, std::tuple{kMoi, f.moiAverage, f.moiDeviation, true}}) {
        QColor band = colour;
        band.setAlpha(kBandAlpha);
        const double lo = std::max(0.0, average - deviation), hi = std::min(double(top), average + deviation);
        p.fillRect(QRectF(QPointF(area.left(), y(hi)), QPointF(area.right(), y(lo))), band);
        p.setPen(QPen(colour, 1, Qt::DashLine));
        p.drawLine(QPointF(area.left(), y(average)), QPointF(area.right(), y(average)));
        QPainterPath line;
        for (int i = first; i < first + count; ++i) {
            const Game &g = f.games[size_t(i)];
            const QPointF at(x(i), y(ofMoi ? g.moi : g.cpu));
            if (i == first)
                line.moveTo(at);
            else
                line.lineTo(at);
        }
        p.setPen(QPen(colour, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(line);
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        for (int i = first; i < first + count; ++i) {
            const Game &g = f.games[size_t(i)];
            p.drawEllipse(QPointF(x(i), y(ofMoi ? g.moi : g.cpu)), 2.5, 2.5);
        }
    }

    // The legend: each line, then what the dashed lines and their bands are.
    p.setFont(legendFont());
    for (const LegendEntry &entry : legend()) {
        const QRectF sample(entry.rect.left(), entry.rect.top() + 1, kSampleWidth, entry.rect.height() - 2);
        const QColor colour = entry.key == Key::MoiLine ? kMoi : entry.key == Key::CpuLine ? kCpu : kAxis;
        if (entry.key == Key::Band) {
            // Half of each side's band, as the chart shades them, the dashed average across both.
            QColor moiBand = kMoi, cpuBand = kCpu;
            moiBand.setAlpha(kBandAlpha);
            cpuBand.setAlpha(kBandAlpha);
            p.fillRect(QRectF(sample.topLeft(), QSizeF(sample.width() / 2, sample.height())), moiBand);
            p.fillRect(QRectF(QPointF(sample.center().x(), sample.top()), sample.bottomRight()), cpuBand);
            p.setPen(QPen(Qt::white, 1, Qt::DashLine));
        } else {
            p.setPen(QPen(colour, 2));
        }
        p.drawLine(QPointF(sample.left(), sample.center().y()), QPointF(sample.right(), sample.center().y()));
        p.setPen(colour);
        p.drawText(entry.rect.adjusted(kSampleWidth + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entry.text);
    }
}

TotalsHistogram::TotalsHistogram(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QCoreApplication::translate("Statistics", "Répartition de vos totaux"));
    setMinimumSize(260, 130);
}

QSize TotalsHistogram::sizeHint() const
{
    return {420, 170};
}

void TotalsHistogram::setFigures(const Figures *figures)
{
    m_bins = figures ? histogram(*figures, kBinWidth, kLeastBands) : Histogram{};
    QStringList rows;
    for (size_t b = 0; b < m_bins.counts.size(); ++b) {
        const int n = m_bins.counts[b];
        if (!n)
            continue;
        // One game or several: two whole sentences, so the translator words each.
        QString row;
        if (n > 1)
            //: A bar of the histogram, read aloud: the player's totals from %1 to %2 points were
            //: made in %3 games (%3 is 2 or more).
            row = QCoreApplication::translate("Statistics", "%1 à %2 points : %3 parties");
        else
            //: A bar of the histogram, read aloud: the player's totals from %1 to %2 points were
            //: made in one game (%3 is 1).
            row = QCoreApplication::translate("Statistics", "%1 à %2 points : %3 partie");
        rows << row.arg(m_bins.from + int(b) * kBinWidth).arg(m_bins.from + int(b + 1) * kBinWidth - 1).arg(n);
    }
    setAccessibleDescription(rows.isEmpty() ? QCoreApplication::translate("Statistics", "Aucune partie enregistrée.")
                                            : rows.join(gameSeparator()));
    update();
}

void TotalsHistogram::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kChartBackground);
    const QRectF area(kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom);
    p.setFont(chartFont(11));
    p.setPen(kAxis);
    const std::vector<int> &bins = m_bins.counts;
    if (bins.empty()) {
        p.drawText(area, Qt::AlignCenter, QCoreApplication::translate("Statistics", "Aucune partie enregistrée"));
        return;
    }
    const int most = *std::max_element(bins.begin(), bins.end());
    const double barWidth = area.width() / double(bins.size());
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.setPen(QColor(kAxis.red(), kAxis.green(), kAxis.blue(), 50));
    p.drawLine(area.topLeft(), area.topRight());
    p.setPen(kAxis);
    p.drawText(QRectF(0, area.top() - 6, kLeft - 6, 14), Qt::AlignRight | Qt::AlignVCenter, QString::number(most));
    p.drawText(QRectF(0, area.bottom() - 8, kLeft - 6, 14), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    // The bands' edges are read on the axis, as far apart as their numbers need.
    const int labelEvery = std::max(1, int(std::ceil(36 / barWidth)));
    for (size_t b = 0; b < bins.size(); ++b) {
        const double h = bins[b] * area.height() / most;
        const QRectF bar(area.left() + b * barWidth + 1.5, area.bottom() - h, barWidth - 3, h);
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, kMoi);
        g.setColorAt(1, kMoi.darker(160));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        if (h > 0)
            p.drawRoundedRect(bar, 2, 2);
    }
    p.setPen(kAxis);
    for (size_t b = 0; b <= bins.size(); b += size_t(labelEvery)) {
        const double x = area.left() + b * barWidth;
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 3));
        p.drawText(QRectF(x - 20, area.bottom() + 4, 40, 16), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(m_bins.from + int(b) * kBinWidth));
    }
}

LostPlot::LostPlot(QWidget *parent) : QWidget(parent)
{
    setAccessibleName(QCoreApplication::translate("Statistics", "Points d'espérance perdus par tour"));
    setMinimumSize(14 * 26 + kLeft + kRight, 100);     // room for each turn's "12,3"
    setCursor(Qt::PointingHandCursor);
    //: What a click on the chart of lost points does.
    setToolTip(QCoreApplication::translate("Statistics", "Cliquez sur un tour pour revoir sa décision la plus coûteuse."));
}

QRectF LostPlot::barArea() const
{
    return QRectF(kLeft, kTop + 4, width() - kLeft - kRight, height() - kTop - kBottom - 4);
}

QRectF LostPlot::turnColumn(int turn) const
{
    const QRectF area = barArea();
    const double slot = area.width() / 14;
    // The whole height: a turn played well has no bar, and is still there to be reviewed.
    return QRectF(area.left() + (turn - 1) * slot, 0, slot, height());
}

int LostPlot::turnAt(QPointF point) const
{
    for (int t = 1; t <= 14; ++t)
        if (turnColumn(t).contains(point))
            return t;
    return 0;
}

void LostPlot::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        if (const int turn = turnAt(e->position()))
            emit turnClicked(turn);
}

QSize LostPlot::sizeHint() const
{
    return {440, 120};
}

void LostPlot::setPending()
{
    m_lost = {};
    m_pending = true;
    setAccessibleDescription(QString());
    update();
}

void LostPlot::setLosses(const Losses &perTurn)
{
    m_lost = perTurn;
    m_pending = false;
    // Read aloud, the turns judged only: a dash per other turn is a word to hear for nothing.
    QStringList rows;
    for (int t = 1; t <= 14; ++t)
        if (m_lost[t])
            //: A turn of the chart, read aloud: %1 is the turn (1 to 14), %2 the expected points lost
            //: in it, already formatted.
            rows << QCoreApplication::translate("Statistics", "tour %1 : %2").arg(t).arg(figureOf(m_lost[t]));
    //: Between two turns when the chart of lost points is read aloud.
    setAccessibleDescription(rows.join(QCoreApplication::translate("Statistics", ", ")));
    update();
}

void LostPlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kChartBackground);
    p.setFont(chartFont(11));
    const QRectF area = barArea();
    double most = 1.0;
    for (int t = 1; t <= 14; ++t)
        most = std::max(most, m_lost[t].value_or(0));
    const double slot = area.width() / 14;
    p.setPen(kAxis);
    p.drawLine(area.bottomLeft(), area.bottomRight());
    for (int t = 1; t <= 14; ++t) {
        const double h = m_lost[t].value_or(0) * area.height() / most;
        const QRectF bar(area.left() + (t - 1) * slot + 3, area.bottom() - h, slot - 6, h);
        // Gold, as the advice's marks on the table; a turn played as advised shows no bar.
        QLinearGradient g(bar.topLeft(), bar.bottomLeft());
        g.setColorAt(0, art::kAdviceGold);
        g.setColorAt(1, art::kAdviceGold.darker(170));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        if (h > 0.5)
            p.drawRoundedRect(bar, 2, 2);
        // A turn not judged has its dash in the axis' grey, apart from the figures.
        p.setPen(m_lost[t] ? QColor(Qt::white) : kAxis);
        if (!m_pending)
            p.drawText(QRectF(bar.left() - 6, bar.top() - 15, bar.width() + 12, 14), Qt::AlignCenter, figureOf(m_lost[t]));
        p.setPen(kAxis);
        p.drawText(QRectF(bar.left() - 6, area.bottom() + 3, bar.width() + 12, 16), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(t));
    }
    //: Under the axis that counts the game's turns, 1 to 14: a short word, the space is narrow.
    p.drawText(QRectF(0, area.bottom() + 3, kLeft - 6, 16), Qt::AlignRight | Qt::AlignTop,
               QCoreApplication::translate("Statistics", "tour"));
}

} // namespace stats

namespace stats {

namespace {

// A chart reads by its title and its figures, when Tab reaches it.
class ChartAccessible : public QAccessibleWidget
{
public:
    explicit ChartAccessible(QWidget *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return QString();   // the figures are in the name: said once
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const QString name = widget()->accessibleName(), figures = widget()->accessibleDescription();
        //: A chart as a screen reader reads it: %1 its title, %2 its figures.
        return figures.isEmpty() ? name : QCoreApplication::translate("Statistics", "%1 : %2").arg(name, figures);
    }
};

QAccessibleInterface *chartFactory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType()
        && (className == QLatin1String("stats::TotalsPlot") || className == QLatin1String("stats::TotalsHistogram")
            || className == QLatin1String("stats::LostPlot")))
        return new ChartAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installChartAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(chartFactory);
}

} // namespace stats
