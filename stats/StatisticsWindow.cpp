// The statistics window: figures above, the two charts below, in the colours of the game.
#include "stats/StatisticsWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "art/Palette.h"
#include "game/Language.h"
#include "history/HistoryFile.h"
#include "opponent/OpponentInfo.h"
#include "stats/Charts.h"
#include "stats/TablesSection.h"

namespace stats {

namespace {
constexpr const char *kLabelStyle = "color: rgb(0,255,255);";
constexpr int kMargin = 16;
// Between a chart and the title of the next: wider than between a title and its own chart.
constexpr int kSectionGap = 18, kTitleGap = 4;

QLabel *label(const QString &text, QWidget *parent, int px = 13, const char *style = kLabelStyle)
{
    auto *l = new QLabel(text, parent);
    l->setFont(art::comicFont(px));
    l->setStyleSheet(QString::fromLatin1(style));
    return l;
}

QString decimal(double v)
{
    return game::numberLocale().toString(v, 'f', 1);
}

// The rows of the table of totals, as shown and as read.
//: A row of the table of totals: the average game total.
const char *const kTotalsRows[3] = {QT_TRANSLATE_NOOP("Statistics", "Moyenne"),
                                    //: A row of the table of totals: the highest game total.
                                    QT_TRANSLATE_NOOP("Statistics", "Meilleur total"),
                                    //: A row of the table of totals: the lowest game total.
                                    QT_TRANSLATE_NOOP("Statistics", "Pire total")};

QString none()
{
    //: Stands for a figure there is none of (an average, a best total, the share of games won):
    //: no game has been played yet.
    return QCoreApplication::translate("Statistics", "–");
}

// A chart under its title, with what follows it; the title's label goes to `titleLabel` if asked.
QWidget *section(const QString &title, QWidget *chart, int chartStretch, QLabel *after = nullptr,
                 QLabel **titleLabel = nullptr)
{
    auto *box = new QWidget;
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kTitleGap);
    QLabel *heading = label(title, box, 13, "color: yellow;");
    if (titleLabel)
        *titleLabel = heading;
    layout->addWidget(heading);
    layout->addWidget(chart, chartStretch);
    if (after)
        layout->addWidget(after);
    return box;
}

// The window reads as a window: a dialog's opening reads every text in it at once. Each part of
// it is read alone when Tab reaches it, by its name, which holds its figures.
class PartAccessible : public QAccessibleWidget
{
public:
    explicit PartAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Section) {}
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (auto *l = qobject_cast<const QLabel *>(widget()))
            return l->text();
        return widget()->accessibleName();
    }
    // Its labels are in its name already.
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
};

constexpr const char *kPart = "statisticsPart";

QAccessibleInterface *windowFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *w = static_cast<QWidget *>(object);
    if (className == QLatin1String("stats::StatisticsWindow"))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (object->property(kPart).toBool())
        return new PartAccessible(w);
    return nullptr;
}

// A part Tab stops at, as a screen reader reads it.
void makePart(QWidget *w)
{
    w->setProperty(kPart, true);
    w->setFocusPolicy(Qt::TabFocus);
}

// Where Tab is, for the eyes: a thin yellow frame around the part, laid over it.
class FocusRing : public QWidget
{
public:
    explicit FocusRing(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    void follow(QWidget *part)
    {
        if (!part) {
            hide();
            return;
        }
        setParent(part->parentWidget());
        setGeometry(part->geometry());   // inside it: its box may end where it does
        show();
        raise();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(255, 255, 0, 200), 1.5));
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
};

// Asks for the whole of what it shows: the window, not the scroll area, decides how much of it
// the screen has room for.
class WholeScrollArea : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
    }
};
} // namespace

StatisticsWindow::StatisticsWindow(QWidget *parent)
    : QDialog(parent), m_whose(&opponent::opponentFor(game::Adversary::Computer))
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(windowFactory);
    setObjectName(QStringLiteral("Statistiques"));
    // Named for the original computer's games until it reads another's.
    setWindowTitle(m_whose->statisticsTitle());
    setAccessibleName(m_whose->statisticsTitle());
    QPalette pal = palette();
    pal.setColor(QPalette::Window, art::kWindowColor);
    setPalette(pal);
    setAutoFillBackground(true);

    // The figures beside the histogram of the player's totals, the totals game by game below them,
    // beside what "Conseil" measured: wide rather than tall, as screens are.
    auto *content = new QWidget;
    m_grid = new QGridLayout(content);
    m_grid->setContentsMargins(kMargin, 12, kMargin, 0);
    m_grid->setHorizontalSpacing(24);
    m_grid->setVerticalSpacing(kSectionGap);
    m_title = label(m_whose->statisticsTitle(), content, 18, "color: yellow;");
    m_grid->addWidget(m_title, 0, 0, 1, 2);

    auto *figures = new QWidget;
    auto *column = new QVBoxLayout(figures);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    m_results = new QWidget(figures);
    makePart(m_results);
    auto *results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    results->setSpacing(8);
    m_played = label(QString(), m_results);
    m_outcomes = label(QString(), m_results);
    m_streaks = label(QString(), m_results);
    results->addWidget(m_played);
    results->addWidget(m_outcomes);
    results->addWidget(m_streaks);
    column->addWidget(m_results);

    // Average, best and worst totals, MOI beside CPU: a small table, read row by row.
    m_totals = new QWidget(figures);
    makePart(m_totals);
    auto *table = new QGridLayout(m_totals);
    table->setContentsMargins(0, 0, 0, 0);
    table->setHorizontalSpacing(24);
    //: Heads the player's column, as on the score sheet.
    table->addWidget(label(QCoreApplication::translate("Statistics", "MOI"), m_totals, 14, "color: rgb(255,90,90);"), 0, 1);
    m_cpuHeading = label(m_whose->statisticsHeading(), m_totals, 14, "color: rgb(0,255,255);");
    table->addWidget(m_cpuHeading, 0, 2);
    for (int r = 0; r < 3; ++r) {
        table->addWidget(label(QCoreApplication::translate("Statistics", kTotalsRows[r]), m_totals), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            m_table[r][c] = label(QString(), m_totals, 13, "color: white;");
            table->addWidget(m_table[r][c], r + 1, c + 1);
        }
    }
    table->setColumnStretch(3, 1);
    column->addWidget(m_totals);
    column->addStretch(1);
    m_grid->addWidget(figures, 1, 0);

    m_histogram = new TotalsHistogram;
    m_grid->addWidget(section(QCoreApplication::translate("Statistics", "Répartition de vos totaux"), m_histogram, 1), 1, 1);

    m_plot = new TotalsPlot;
    m_totalsSection = section(m_whose->totalsTitle(), m_plot, 1, nullptr, &m_totalsTitle);

    m_lostPlot = new LostPlot;
    m_lost = label(QString(), nullptr, 12, "color: white;");
    m_lost->setWordWrap(true);
    // The charts read as charts of their own, with their figures.
    for (QWidget *chart : std::initializer_list<QWidget *>{m_histogram, m_plot, m_lostPlot})
        chart->setFocusPolicy(Qt::TabFocus);
    makePart(m_lost);
    //: "Conseil" is the name of the advice switch on the table.
    m_lostSection = section(QCoreApplication::translate("Statistics", "Points d'espérance perdus (Conseil)"), m_lostPlot,
                            1, m_lost);
    m_grid->addWidget(m_lostSection, 2, 1);
    m_grid->setRowStretch(1, 2);
    m_grid->setRowStretch(2, 3);
    m_grid->setColumnStretch(0, 1);
    m_grid->setColumnStretch(1, 1);
    hideLostExpectation();
    // The games at tables below the games of two, in a section of their own, hidden without any.
    m_tablesSection = new TablesSection;
    makePart(m_tablesSection->namesPart());
    m_grid->addWidget(m_tablesSection, 3, 0, 1, 2);
    connect(m_tablesSection, &TablesSection::figuresShown, this, &StatisticsWindow::nameParts);

    m_scroll = new WholeScrollArea(this);
    m_scroll->setFocusPolicy(Qt::NoFocus);   // Tab goes through it to the parts it holds
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(content);

    auto *close = new QPushButton(QCoreApplication::translate("Statistics", "Fermer"), this);
    close->setFont(art::comicFont(13));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    //: Opens the review of the last finished game, decision by decision (also the key V).
    auto *review = new QPushButton(QCoreApplication::translate("Statistics", "Revoir la partie"), this);
    review->setObjectName(QStringLiteral("reviewButton"));
    review->setFont(art::comicFont(13));
    review->setAutoDefault(false);
    connect(review, &QPushButton::clicked, this, [this] { emit reviewAsked(0); });
    connect(m_lostPlot, &LostPlot::turnClicked, this, &StatisticsWindow::reviewAsked);
    setTabOrder(review, close);   // as they lie, left to right
    // The parts and charts take the focus from Tab only: the ring shows where it is.
    auto *ring = new FocusRing(this);   // always inside the window, which deletes it
    connect(qApp, &QApplication::focusChanged, ring, [this, ring](QWidget *, QWidget *now) {
        const bool part = now && now->window() == this && now->focusPolicy() == Qt::TabFocus;
        ring->follow(part ? now : nullptr);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(12);
    layout->addWidget(m_scroll, 1);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(kMargin, 0, kMargin, 0);
    buttons->addStretch(1);
    buttons->addWidget(review);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void StatisticsWindow::placeTotals(bool besideLosses)
{
    m_grid->removeWidget(m_totalsSection);
    m_grid->addWidget(m_totalsSection, 2, 0, 1, besideLosses ? 1 : 2);
}

void StatisticsWindow::setVisible(bool visible)
{
    if (visible && !isVisible())
        fitScreen();
    QDialog::setVisible(visible);
    if (visible)
        m_shownBefore = true;
}

void StatisticsWindow::fitScreen()
{
    // The screen it opens on: its parent's at first, as a dialog opens over its parent; then the
    // one the player left it on.
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen *screen = over && !m_shownBefore ? over->screen() : this->screen();
    if (!screen)
        return;
    setScreen(screen);
    // What it asks for with its texts and sections as they are now: before the window is shown
    // nothing has laid it out yet, so each layout is brought up to date, the innermost first.
    ensurePolished();
    const QList<QWidget *> inside = findChildren<QWidget *>();
    for (auto w = inside.rbegin(); w != inside.rend(); ++w)
        if ((*w)->layout())
            (*w)->layout()->activate();
    m_scroll->updateGeometry();
    layout()->activate();

    // The window manager's frame, as it was around this window; before that, a usual title bar
    // and border.
    const QRect available = screen->availableGeometry();
    QSize frame = frameGeometry().size() - size();
    if (frame.isEmpty())
        frame = QSize(2 * 8, 40 + 8);
    // Once shown, it keeps the size the player gave it, while that fits.
    QSize wanted = sizeHint();
    if (m_shownBefore)
        wanted = wanted.expandedTo(size());
    resize(wanted.boundedTo(available.size() - frame).expandedTo(minimumSizeHint()));

    // Over the game's window at first, then where the player left it; its whole frame on the
    // screen either way (a dialog placed by Qt may leave its bottom border off the screen).
    QRect outer(QPoint(), size() + frame);
    if (m_shownBefore)
        outer.moveTopLeft(pos());
    else
        outer.moveCenter(over ? over->frameGeometry().center() : available.center());
    outer.moveLeft(std::clamp(outer.left(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())));
    outer.moveTop(std::clamp(outer.top(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
    move(outer.topLeft());
}


void StatisticsWindow::nameParts()
{
    const Figures &f = m_figures;
    // The window opens with a few words, whose games and how they went; the rest is read part by part.
    if (f.played() == 0)
        //: What a screen reader says as the statistics open: %1 whose games they are ("Parties
        //: contre l'Ordinateur"), before any game.
        setAccessibleDescription(QCoreApplication::translate("Statistics", "%1. Aucune partie enregistrée.")
                                     .arg(m_whose->statisticsDescription()));
    else
        //: What a screen reader says as the statistics open: %1 whose games they are, %2 the
        //: games played, %3 those won, %4 the player's average total, already formatted.
        setAccessibleDescription(QCoreApplication::translate("Statistics",
                                                             "%1. Parties jouées : %2, gagnées : %3, moyenne : %4.")
                                     .arg(m_whose->statisticsDescription())
                                     .arg(f.played())
                                     .arg(f.won)
                                     .arg(decimal(f.moiAverage)));
    //: The figures part of the statistics as a screen reader reads it: its lines one after the other.
    const QString then = QCoreApplication::translate("Statistics", ". ");
    m_results->setAccessibleName(QStringList{m_played->text(), m_outcomes->text(), m_streaks->text()}.join(then));
    // The table of totals row by row: "Moyenne : MOI 215,3, CPU 203,0", the other column named
    // as the sheet heads it (the expert's is the CPU's, though its heading here reads EXPERT).
    QStringList table;
    for (int r = 0; r < 3; ++r)
        //: A row of the table of totals as a screen reader reads it: %1 the row ("Moyenne"),
        //: %2 the player's column's head (MOI), %3 its figure, %4 and %5 the other column's.
        table << QCoreApplication::translate("Statistics", "%1 : %2 %3, %4 %5")
                     .arg(QCoreApplication::translate("Statistics", kTotalsRows[r]),
                          QCoreApplication::translate("Statistics", "MOI"), m_table[r][0]->text(),
                          m_whose->columnHeader().trimmed(), m_table[r][1]->text());
    m_totals->setAccessibleName(table.join(then));
    if (const QString tables = m_tablesSection->openingWords(); !tables.isEmpty())
        setAccessibleDescription(accessibleDescription() + QLatin1Char(' ') + tables);
}

void StatisticsWindow::refreshTables(const QString &path, const std::optional<game::Roster> &table, bool always)
{
    const bool before = !m_tablesSection->isHidden();
    m_tablesSection->refresh(path, table, always);
    nameParts();
    // Come into view while open: the window grows to show it, as far as the screen allows.
    if (isVisible() && !before && !m_tablesSection->isHidden())
        fitScreen();
}

void StatisticsWindow::refresh(const opponent::OpponentInfo &whose)
{
    m_whose = &whose;
    const QString title = whose.statisticsTitle();
    setWindowTitle(title);
    setAccessibleName(title);
    m_title->setText(title);
    m_cpuHeading->setText(whose.statisticsHeading());
    m_totalsTitle->setText(whose.totalsTitle());
    m_plot->setOpponent(whose);
    nameParts();

    // The file as the history panel reads it; one that cannot be read, or is far too big to be a
    // history, shows no game.
    QStringList lines;
    const QString name = whose.historyFile();
    QFile file(name);
    const QFileInfo info(name);
    if (info.isFile() && info.size() <= history::kMaxHistoryBytes && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(history::kMaxHistoryBytes + 1);
        if (bytes.size() <= history::kMaxHistoryBytes)
            lines = history::splitLines(bytes);
    }
    display(figuresOf(lines));
}

void StatisticsWindow::showLostExpectation(const std::array<std::optional<double>, 15> &perTurn, double perfectAverage)
{
    double total = 0;
    int judged = 0;
    for (int t = 1; t <= 14; ++t)
        if (perTurn[t]) {
            total += *perTurn[t];
            ++judged;
        }
    m_lostPlot->setLosses(perTurn);
    placeTotals(true);
    // One judged turn or several: two whole sentences, so the translator words each.
    QString text;
    if (judged > 1)
        //: %1 is the expected points lost over the turns "Conseil" judged, %2 the number of those
        //: turns (2 or more), %3 the average total of a perfect player; %1 and %3 already
        //: formatted. "Conseil" is the advice switch.
        text = QCoreApplication::translate("Statistics",
                                           "En tout : %1 points d'espérance perdus sur %2 tours jugés de la dernière "
                                           "partie jouée avec le Conseil. Un joueur parfait marque en moyenne %3 points.");
    else
        //: %1 is the expected points lost over the one turn "Conseil" judged, %2 the number of
        //: judged turns (1), %3 the average total of a perfect player; %1 and %3 already
        //: formatted. "Conseil" is the advice switch.
        text = QCoreApplication::translate("Statistics",
                                           "En tout : %1 points d'espérance perdus sur %2 tour jugé de la dernière "
                                           "partie jouée avec le Conseil. Un joueur parfait marque en moyenne %3 points.");
    m_lost->setText(text.arg(decimal(total)).arg(judged).arg(decimal(perfectAverage)));
    m_lostSection->show();
}

void StatisticsWindow::hideLostExpectation()
{
    m_lostSection->hide();
    m_lost->clear();
    placeTotals(false);
}

QString StatisticsWindow::lostExpectationText() const
{
    return m_lost->text().isEmpty() ? QString() : m_lostPlot->accessibleDescription() + QLatin1Char('\n') + m_lost->text();
}

void StatisticsWindow::display(const Figures &figures)
{
    m_figures = figures;
    const Figures &f = m_figures;
    // Unreadable lines are told only when there are some: two whole sentences, one chosen here.
    if (f.unreadable)
        //: %1 is the number of games in the history, %2 the number of its lines that are no game.
        m_played->setText(QCoreApplication::translate("Statistics", "Parties jouées : %1   (lignes illisibles : %2)")
                              .arg(f.played()).arg(f.unreadable));
    else
        //: %1 is the number of games in the history.
        m_played->setText(QCoreApplication::translate("Statistics", "Parties jouées : %1").arg(f.played()));
    const bool any = f.played() > 0;
    //: The share of games won as a percentage: %1 is the number, already formatted.
    const QString share = any ? QCoreApplication::translate("Statistics", "%1 %").arg(decimal(100 * f.winRate)) : none();
    //: %1, %2, %3 are the numbers of games won, lost and drawn; %4 the share won, already
    //: formatted with its percent sign, or a dash before any game.
    m_outcomes->setText(QCoreApplication::translate("Statistics",
                                                    "Gagnées : %1    Perdues : %2    Nulles : %3    Taux de victoire : %4")
                            .arg(f.won).arg(f.lost).arg(f.drawn).arg(share));
    //: %1 is the number of games won in a row up to the last one, %2 the longest such run.
    m_streaks->setText(QCoreApplication::translate("Statistics", "Victoires d'affilée : %1 en cours, %2 au plus")
                           .arg(f.currentStreak).arg(f.longestStreak));
    const QString values[3][2] = {{decimal(f.moiAverage), decimal(f.cpuAverage)},
                                  {QString::number(f.moiBest), QString::number(f.cpuBest)},
                                  {QString::number(f.moiWorst), QString::number(f.cpuWorst)}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            m_table[r][c]->setText(any ? values[r][c] : none());
    m_plot->setFigures(&m_figures);
    m_histogram->setFigures(&m_figures);
    nameParts();
}

} // namespace stats
