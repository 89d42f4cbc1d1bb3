// The statistics window: figures above, the two charts below, in the colours of the game.
#include "stats/StatisticsWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "art/Palette.h"
#include "history/HistoryFile.h"
#include "stats/Charts.h"

namespace stats {

namespace {
constexpr const char *kLabelStyle = "color: rgb(0,255,255);";

QLabel *label(const QString &text, QWidget *parent, int px = 13, const char *style = kLabelStyle)
{
    auto *l = new QLabel(text, parent);
    l->setFont(art::comicFont(px));
    l->setStyleSheet(QString::fromLatin1(style));
    return l;
}

QString decimal(double v)
{
    return QLocale(QLocale::French).toString(v, 'f', 1);
}
} // namespace

StatisticsWindow::StatisticsWindow(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Statistiques"));
    setWindowTitle(QCoreApplication::translate("Statistics", "Statistiques"));
    setAccessibleName(QCoreApplication::translate("Statistics", "Statistiques"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, art::kWindowColor);
    setPalette(pal);
    setAutoFillBackground(true);
    resize(640, 560);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(label(QCoreApplication::translate("Statistics", "Statistiques"), this, 18, "color: yellow;"));
    m_played = label(QString(), this);
    m_outcomes = label(QString(), this);
    m_streaks = label(QString(), this);
    layout->addWidget(m_played);
    layout->addWidget(m_outcomes);

    // Average, best and worst totals, MOI beside CPU: a small table, read row by row.
    auto *table = new QGridLayout;
    table->setHorizontalSpacing(24);
    //: Heads the player's column, as on the score sheet.
    table->addWidget(label(QCoreApplication::translate("Statistics", "MOI"), this, 14, "color: rgb(255,90,90);"), 0, 1);
    //: Heads the computer's column, as on the score sheet.
    table->addWidget(label(QCoreApplication::translate("Statistics", "CPU"), this, 14, "color: rgb(0,255,255);"), 0, 2);
    //: A row of the table of totals: the average game total.
    static const char *const rows[3] = {QT_TRANSLATE_NOOP("Statistics", "Moyenne"),
                                        //: A row of the table of totals: the highest game total.
                                        QT_TRANSLATE_NOOP("Statistics", "Meilleur total"),
                                        //: A row of the table of totals: the lowest game total.
                                        QT_TRANSLATE_NOOP("Statistics", "Pire total")};
    for (int r = 0; r < 3; ++r) {
        table->addWidget(label(QCoreApplication::translate("Statistics", rows[r]), this), r + 1, 0);
        for (int c = 0; c < 2; ++c) {
            m_table[r][c] = label(QString(), this, 13, "color: white;");
            table->addWidget(m_table[r][c], r + 1, c + 1);
        }
    }
    table->setColumnStretch(3, 1);
    layout->addLayout(table);
    layout->addWidget(m_streaks);

    //: "Conseil" is the name of the advice switch on the table.
    m_lostTitle = label(QCoreApplication::translate("Statistics", "Points d'espérance perdus (Conseil)"), this, 13,
                        "color: yellow;");
    m_lostPlot = new LostPlot(this);
    m_lost = label(QString(), this, 12, "color: white;");
    m_lost->setWordWrap(true);
    layout->addWidget(m_lostTitle);
    layout->addWidget(m_lostPlot, 1);
    layout->addWidget(m_lost);
    hideLostExpectation();

    layout->addWidget(label(QCoreApplication::translate("Statistics", "Vos totaux et ceux du CPU, partie après partie"),
                            this, 13, "color: yellow;"));
    m_plot = new TotalsPlot(this);
    layout->addWidget(m_plot, 3);
    layout->addWidget(label(QCoreApplication::translate("Statistics", "Répartition de vos totaux"), this, 13,
                            "color: yellow;"));
    m_histogram = new TotalsHistogram(this);
    layout->addWidget(m_histogram, 2);

    auto *close = new QPushButton(QCoreApplication::translate("Statistics", "Fermer"), this);
    close->setFont(art::comicFont(13));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void StatisticsWindow::refresh()
{
    // The file as the history panel reads it; one that cannot be read shows no game.
    QStringList lines;
    QFile file(history::kHistoryFile);
    if (QFileInfo(history::kHistoryFile).isFile() && file.open(QIODevice::ReadOnly))
        lines = history::splitLines(file.readAll());
    display(figuresOf(lines));
}

void StatisticsWindow::showLostExpectation(const std::array<double, 15> &perTurn, double perfectAverage)
{
    double total = 0;
    for (int t = 1; t <= 14; ++t)
        total += perTurn[t];
    m_lostPlot->setLosses(perTurn);
    //: %1 is the expected points lost over the whole game, %2 the average total of a perfect
    //: player; both already formatted. "Conseil" is the advice switch.
    m_lost->setText(QCoreApplication::translate("Statistics",
                                                "En tout : %1 points d'espérance perdus sur la dernière partie jouée "
                                                "avec le Conseil. Un joueur parfait marque en moyenne %2 points.")
                        .arg(decimal(total), decimal(perfectAverage)));
    m_lostTitle->show();
    m_lostPlot->show();
    m_lost->show();
}

void StatisticsWindow::hideLostExpectation()
{
    m_lostTitle->hide();
    m_lostPlot->hide();
    m_lost->hide();
    m_lost->clear();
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
    //: %1, %2, %3 are the numbers of games won, lost and drawn; %4 the share won, a number
    //: already formatted, before the percent sign.
    m_outcomes->setText(QCoreApplication::translate("Statistics",
                                                    "Gagnées : %1    Perdues : %2    Nulles : %3    Taux de victoire : %4 %")
                            .arg(f.won).arg(f.lost).arg(f.drawn).arg(decimal(100 * f.winRate)));
    //: %1 is the number of games won in a row up to the last one, %2 the longest such run.
    m_streaks->setText(QCoreApplication::translate("Statistics", "Victoires d'affilée : %1 en cours, %2 au plus")
                           .arg(f.currentStreak).arg(f.longestStreak));
    const bool any = f.played() > 0;
    const QString values[3][2] = {{decimal(f.moiAverage), decimal(f.cpuAverage)},
                                  {QString::number(f.moiBest), QString::number(f.cpuBest)},
                                  {QString::number(f.moiWorst), QString::number(f.cpuWorst)}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            //: Stands in the table for a value there is none of: no game has been played yet.
            m_table[r][c]->setText(any ? values[r][c] : QCoreApplication::translate("Statistics", "–"));
    m_plot->setFigures(&m_figures);
    m_histogram->setFigures(&m_figures);
}

} // namespace stats
