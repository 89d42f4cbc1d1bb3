// The chart of a table's totals, painted with QPainter in the colours of the other charts.
#include "stats/TableChart.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "art/Palette.h"

namespace stats {

namespace {
const QColor kBackground = art::kDesktopColor;
const QColor kAxis(150, 170, 180);
// The player's red as on the other charts, then colours apart from it and from each other on the
// chart's blue; each seat has its own mark as well, for the eyes that tell colours apart poorly.
const QColor kSeatColours[game::kMaxSeats] = {{255, 90, 90},  {0, 255, 255},   art::kAdviceGold,
                                               {130, 230, 110}, {200, 150, 255}, {240, 240, 240}};
constexpr int kLeft = 42, kRight = 12, kTop = 7, kBottom = 26;
constexpr int kLegendTop = 5, kLegendHeight = 16, kLegendRowGap = 2, kLegendGap = 16, kSampleWidth = 18;

QFont legendFont()
{
    return art::comicFont(12, true);
}

int stepFor(int span)
{
    for (int step : {10, 20, 25, 50, 100, 200, 500})
        if (span / step <= 6)
            return step;
    return 1000;
}

// A seat's mark at a game: a disc, a square, a diamond, two triangles and a cross.
void drawMark(QPainter &p, int seat, QPointF at, QColor colour)
{
    constexpr qreal r = 3.2;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    switch (seat % game::kMaxSeats) {
    case 0: p.drawEllipse(at, r - 0.4, r - 0.4); break;
    case 1: p.drawRect(QRectF(at.x() - r + 0.6, at.y() - r + 0.6, 2 * r - 1.2, 2 * r - 1.2)); break;
    case 2: p.drawPolygon(QPolygonF{at + QPointF(0, -r - 0.6), at + QPointF(r + 0.6, 0), at + QPointF(0, r + 0.6), at + QPointF(-r - 0.6, 0)}); break;
    case 3: p.drawPolygon(QPolygonF{at + QPointF(0, -r - 0.4), at + QPointF(r, r - 0.4), at + QPointF(-r, r - 0.4)}); break;
    case 4: p.drawPolygon(QPolygonF{at + QPointF(0, r + 0.4), at + QPointF(r, -r + 0.4), at + QPointF(-r, -r + 0.4)}); break;
    default:
        p.setPen(QPen(colour, 2));
        p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
        p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
        break;
    }
}

QString noGame(const TableFigures *figures, bool reading)
{
    if (reading)
        //: In place of the table's chart while the history of the tables is read.
        return QCoreApplication::translate("Statistics", "Lecture de Tables.txt…");
    if (!figures || figures->games == 0)
        return QCoreApplication::translate("Statistics", "Aucune partie enregistrée");
    //: In place of the table's chart: games at tables were saved, none with these players.
    return QCoreApplication::translate("Statistics", "Pas encore de partie à cette table");
}
} // namespace

TableTotalsPlot::TableTotalsPlot(QWidget *parent) : QWidget(parent), m_scroll(new QScrollBar(Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("tableTotals"));
    //: The chart of the statistics that draws each seat's totals at the table, game after game.
    setAccessibleName(QCoreApplication::translate("Statistics", "Totaux de la table, partie après partie"));
    setMinimumSize(300, 190);
    m_scroll->hide();
    connect(m_scroll, &QScrollBar::valueChanged, this, [this] {
        describe();
        update();
    });
}

QColor TableTotalsPlot::colourOf(int seat)
{
    return kSeatColours[size_t(std::clamp(seat, 0, game::kMaxSeats - 1))];
}

void TableTotalsPlot::setFigures(const TableFigures *figures, const QStringList &names)
{
    m_figures = figures;
    m_names = names;
    m_reading = false;
    const int hidden = figures ? std::max(0, figures->gamesOfTable() - kGamesInView) : 0;
    m_scroll->setRange(0, hidden);
    m_scroll->setPageStep(kGamesInView);
    m_scroll->setValue(hidden);   // the latest games in view
    m_scroll->setVisible(hidden > 0);
    describe();
    update();
}

void TableTotalsPlot::setReading()
{
    m_reading = true;
    m_scroll->hide();
    describe();
    update();
}

int TableTotalsPlot::firstInView() const
{
    return m_scroll->value();
}

QSize TableTotalsPlot::sizeHint() const
{
    return {420, 240};
}

QList<TableTotalsPlot::LegendEntry> TableTotalsPlot::legend() const
{
    const QFontMetricsF metrics(legendFont());
    QList<LegendEntry> entries;
    qreal x = kLeft + 6, y = kLegendTop;
    for (int seat = 0; seat < m_names.size(); ++seat) {
        const qreal w = kSampleWidth + 4 + std::ceil(metrics.horizontalAdvance(m_names[seat]));
        // A name that would pass the right edge starts a row of its own.
        if (seat > 0 && x + w > width() - kRight) {
            x = kLeft + 6;
            y += kLegendHeight + kLegendRowGap;
        }
        entries.append({seat, QRectF(x, y, w, kLegendHeight)});
        x += w + kLegendGap;
    }
    return entries;
}

qreal TableTotalsPlot::legendBottom() const
{
    const QList<LegendEntry> entries = legend();
    return entries.isEmpty() ? kLegendTop + kLegendHeight : entries.constLast().rect.bottom();
}

QRectF TableTotalsPlot::plotArea() const
{
    const qreal top = legendBottom() + kTop;
    const int scrollH = m_scroll->isHidden() ? 0 : m_scroll->height();
    return QRectF(kLeft, top, width() - kLeft - kRight, height() - top - kBottom - scrollH);
}

void TableTotalsPlot::resizeEvent(QResizeEvent *)
{
    const int h = m_scroll->sizeHint().height();
    m_scroll->setGeometry(kLeft, height() - h, width() - kLeft - kRight, h);
}

void TableTotalsPlot::wheelEvent(QWheelEvent *e)
{
    QCoreApplication::sendEvent(m_scroll, e);
}

// A screen reader reads the games in view, each seat that sat in it by its name and total.
void TableTotalsPlot::describe()
{
    QStringList games;
    if (m_figures && !m_reading) {
        const int first = firstInView();
        const int last = std::min(m_figures->gamesOfTable(), first + kGamesInView);
        for (int i = first; i < last; ++i) {
            QStringList seats;
            const auto &totals = m_figures->totals[size_t(i)];
            for (int s = 0; s < m_names.size(); ++s)
                if (totals[size_t(s)] != TableFigures::kAbsent)
                    //: A seat's total in one game of the table's chart, read aloud: %1 its name, %2 its total.
                    seats << QCoreApplication::translate("Statistics", "%1 %2").arg(m_names[s]).arg(totals[size_t(s)]);
            //: A game of the table's chart, read aloud: %1 its number, %2 the total of each seat that
            //: sat in it ("MOI 212, Léa 231").
            games << QCoreApplication::translate("Statistics", "Partie %1 : %2")
                         .arg(i + 1)
                         .arg(seats.join(QCoreApplication::translate("Statistics", ", ")));
        }
    }
    //: Between two games when a chart is read aloud.
    setAccessibleDescription(games.isEmpty() ? noGame(m_figures, m_reading) + QLatin1Char('.')
                                             : games.join(QCoreApplication::translate("Statistics", " ; ")));
}

void TableTotalsPlot::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), kBackground);

    // The legend: each seat's line and mark, then its name in its colour.
    p.setFont(legendFont());
    for (const LegendEntry &entry : legend()) {
        const QColor colour = colourOf(entry.seat);
        const qreal mid = entry.rect.center().y();
        p.setPen(QPen(colour, 2));
        p.drawLine(QPointF(entry.rect.left(), mid), QPointF(entry.rect.left() + kSampleWidth, mid));
        drawMark(p, entry.seat, QPointF(entry.rect.left() + kSampleWidth / 2.0, mid), colour);
        p.setPen(colour);
        p.drawText(entry.rect.adjusted(kSampleWidth + 4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_names[entry.seat]);
    }

    const QRectF area = plotArea();
    p.setFont(art::comicFont(11));
    const int count = m_figures && !m_reading ? std::min(m_figures->gamesOfTable() - firstInView(), kGamesInView) : 0;
    if (count <= 0) {
        p.setPen(kAxis);
        p.drawText(area, Qt::AlignCenter, noGame(m_figures, m_reading));
        return;
    }
    const int first = firstInView();
    const int seats = int(m_names.size());
    int top = 50;
    for (int i = first; i < first + count; ++i)
        for (int s = 0; s < seats; ++s)
            top = std::max(top, m_figures->totals[size_t(i)][size_t(s)]);
    const int step = stepFor(top);
    top = (top / step + 1) * step;
    auto y = [&](double v) { return area.bottom() - v / top * area.height(); };
    auto x = [&](int i) { return count == 1 ? area.center().x() : area.left() + (i - first) * area.width() / (count - 1); };

    // Axes, with the totals on the left and the games' numbers below.
    for (int v = 0; v <= top; v += step) {
        p.setPen(QPen(QColor(kAxis.red(), kAxis.green(), kAxis.blue(), v ? 50 : 255), 1));
        p.drawLine(QPointF(area.left(), y(v)), QPointF(area.right(), y(v)));
        p.setPen(kAxis);
        p.drawText(QRectF(0, y(v) - 8, kLeft - 6, 16), Qt::AlignRight | Qt::AlignVCenter, QString::number(v));
    }
    p.drawLine(area.bottomLeft(), area.topLeft());
    // As far apart as the widest number needs: a long history's numbers have six digits.
    const qreal labelWidth = QFontMetricsF(p.font()).horizontalAdvance(QString::number(first + count)) + 10;
    const qreal perGame = count > 1 ? area.width() / (count - 1) : area.width();
    const int labelEvery = std::max({1, count / 8, int(std::ceil(labelWidth / perGame))});
    for (int i = first; i < first + count; i += labelEvery)
        p.drawText(QRectF(x(i) - labelWidth / 2, area.bottom() + 3, labelWidth, 16), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(i + 1));

    // Each seat's line among the games it sat in, the player's last, on top: solid from one game
    // to the next, dotted over the games it missed.
    for (int s = seats - 1; s >= 0; --s) {
        const QColor colour = colourOf(s);
        int previous = -1;
        for (int i = first; i < first + count; ++i) {
            const int total = m_figures->totals[size_t(i)][size_t(s)];
            if (total == TableFigures::kAbsent)
                continue;
            if (previous >= 0) {
                const bool next = i == previous + 1;
                p.setPen(QPen(colour, next ? 2 : 1.2, next ? Qt::SolidLine : Qt::DotLine));
                p.drawLine(QPointF(x(previous), y(m_figures->totals[size_t(previous)][size_t(s)])), QPointF(x(i), y(total)));
            }
            previous = i;
        }
        for (int i = first; i < first + count; ++i)
            if (const int total = m_figures->totals[size_t(i)][size_t(s)]; total != TableFigures::kAbsent)
                drawMark(p, s, QPointF(x(i), y(total)), colour);
    }
}

namespace {

// Read by its title and its games when Tab reaches it, as the other charts are.
class TableChartAccessible : public QAccessibleWidget
{
public:
    explicit TableChartAccessible(QWidget *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return QString();   // the games are in the name: said once
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        //: A chart as a screen reader reads it: %1 its title, %2 its figures.
        return QCoreApplication::translate("Statistics", "%1 : %2").arg(widget()->accessibleName(), widget()->accessibleDescription());
    }
};

QAccessibleInterface *tableChartFactory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QLatin1String("stats::TableTotalsPlot"))
        return new TableChartAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void installTableChartAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(tableChartFactory);
}

} // namespace stats
