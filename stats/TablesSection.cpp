// The statistics of the tables: the names' figures beside the chart of one table's totals.
#include "stats/TablesSection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "art/Palette.h"
#include "game/Language.h"
#include "history/TablesFile.h"
#include "stats/TableChart.h"

namespace stats {

namespace {

QLabel *label(const QString &text, QWidget *parent, int px, const QColor &colour)
{
    auto *l = new QLabel(text, parent);
    l->setFont(art::comicFont(px));
    // Its colour through the palette: a style sheet a label costs the opening dearly, and the
    // rows are many.
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->show();   // the rows are made anew while the window may be open
    return l;
}

const QColor kAquaText(0, 255, 255), kWhite(255, 255, 255), kYellow(255, 255, 0);
// A name that has no line on the chart: apart from the seats' colours.
const QColor kOtherName(200, 214, 222);

QString decimal(double v)
{
    return game::numberLocale().toString(v, 'f', 1);
}

QString dash()
{
    return QCoreApplication::translate("Statistics", "–");
}

// The columns of the table of names, as shown.
//: Heads a column of the names at tables: the games each played.
const char *const kColumns[4] = {QT_TRANSLATE_NOOP("Statistics", "Parties"),
                                 //: Heads a column of the names at tables: the games each won, a tie for first included.
                                 QT_TRANSLATE_NOOP("Statistics", "Gagnées"),
                                 //: Heads a column of the names at tables: each one's average total.
                                 QT_TRANSLATE_NOOP("Statistics", "Moyenne"),
                                 //: Heads a column of the names at tables: each one's best total.
                                 QT_TRANSLATE_NOOP("Statistics", "Meilleur")};

QString heading()
{
    //: Heads the statistics of the games at a table of several (the opponent switch's "À plusieurs…").
    return QCoreApplication::translate("Statistics", "Parties à plusieurs");
}

} // namespace

TablesSection::TablesSection(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tablesSection"));
    installTableChartAccessibility();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(label(heading(), this, 15, kYellow));

    auto *columns = new QHBoxLayout;
    columns->setSpacing(24);
    layout->addLayout(columns, 1);

    // The names and their figures, with the count of games above them.
    auto *left = new QVBoxLayout;
    left->setSpacing(8);
    m_names = new QWidget(this);
    m_names->setObjectName(QStringLiteral("tableNames"));
    auto *names = new QVBoxLayout(m_names);
    names->setContentsMargins(0, 0, 0, 0);
    names->setSpacing(8);
    m_summary = label(QString(), m_names, 13, kAquaText);
    names->addWidget(m_summary);
    m_grid = new QGridLayout;
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(18);
    m_grid->setVerticalSpacing(4);
    names->addLayout(m_grid);
    m_left = label(QString(), m_names, 12, kOtherName);
    names->addWidget(m_left);
    left->addWidget(m_names);
    left->addStretch(1);
    columns->addLayout(left, 1);

    // The chart under its title, as the other charts are.
    auto *right = new QVBoxLayout;
    right->setSpacing(4);
    m_chart = new TableTotalsPlot;
    m_chart->setFocusPolicy(Qt::TabFocus);
    right->addWidget(label(m_chart->accessibleName(), this, 13, kYellow));
    right->addWidget(m_chart, 1);
    columns->addLayout(right, 1);
    hide();
}

TablesSection::~TablesSection()
{
    stopReading();
}

void TablesSection::stopReading()
{
    m_cancel = true;
    if (m_worker.joinable())
        m_worker.join();
    m_cancel = false;
    m_reading = false;
}

void TablesSection::refresh(const QString &path, const std::optional<game::Roster> &table, bool always)
{
    stopReading();
    const int generation = ++m_generation;
    const QFileInfo info(path);
    const bool holds = info.exists() && (!info.isFile() || info.size() > 0);
    if (!holds && !always) {
        m_figures = {};
        hide();
        return;
    }
    const QList<TableName> seats = table ? tableNamesOf(*table) : QList<TableName>{};
    if (!holds || !info.isFile() || info.size() <= kReadAtOnceBytes) {
        showFigures(readTableFigures(path, seats));
        setVisible(true);
        return;
    }
    // A long history: the window opens at once, the figures follow. What was shown stays until
    // then; the first time, the section says it is reading.
    m_reading = true;
    if (isHidden() || m_figures.names.isEmpty()) {
        m_figures = {};
        m_chart->setReading();
        m_summary->setText(QCoreApplication::translate("Statistics", "Lecture de Tables.txt…"));
        m_left->hide();
        clearRows();
        m_names->setAccessibleName(heading() + QCoreApplication::translate("Statistics", ". ") + m_summary->text());
    }
    setVisible(true);
    m_worker = std::thread([this, path, seats, generation] {
        TableFigures figures = readTableFigures(path, seats, &m_cancel);
        if (m_cancel)
            return;
        // Queued on the window's thread; dropped with the section, which waits for this thread.
        QMetaObject::invokeMethod(this, [this, generation, figures = std::move(figures)]() mutable {
            if (generation != m_generation)
                return;
            if (m_worker.joinable())
                m_worker.join();
            m_reading = false;
            showFigures(std::move(figures));
            emit figuresShown();
        }, Qt::QueuedConnection);
    });
}

QString TablesSection::nameOf(const TableName &who) const
{
    if (who.isPlayer())
        return QCoreApplication::translate("Statistics", "MOI");
    if (who.brain != game::Brain::Person)
        return game::capitalised(game::Roster::table({game::Brain::Person, who.brain}).name(game::kSecondSeat));
    return who.name;
}

void TablesSection::clearRows()
{
    while (QLayoutItem *item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void TablesSection::showFigures(TableFigures figures)
{
    m_figures = std::move(figures);
    const TableFigures &f = m_figures;

    // The chart's seats named as that table names them: "L'Expert 1" beside "L'Expert 2".
    QList<game::Brain> brains;
    QStringList typed;
    for (const TableName &seat : f.seats) {
        brains << seat.brain;
        typed << seat.name;
    }
    QStringList seatNames;
    if (!brains.isEmpty()) {
        const game::Roster table = game::Roster::table(brains, typed);
        for (game::Seat seat = 0; seat < table.count(); ++seat)
            seatNames << (seat == game::kPlayerSeat ? nameOf(f.seats[seat]) : game::capitalised(table.name(seat)));
    }
    m_chart->setFigures(&m_figures, seatNames);

    //: Between the parts of the statistics of the tables as a screen reader reads them.
    const QString then = QCoreApplication::translate("Statistics", ". ");
    if (!f.failure.isEmpty())
        //: The history of the tables could not be read: %1 its file's name (Tables.txt), %2 why, in a few words.
        m_summary->setText(QCoreApplication::translate("Statistics", "%1 n'a pas pu être lu (%2).")
                               .arg(history::kTablesFile, f.failure));
    else if (f.unreadable)
        m_summary->setText(QCoreApplication::translate("Statistics", "Parties jouées : %1   (lignes illisibles : %2)")
                               .arg(f.games).arg(f.unreadable));
    else
        m_summary->setText(QCoreApplication::translate("Statistics", "Parties jouées : %1").arg(f.games));
    QStringList read{heading(), m_summary->text()};

    clearRows();
    for (int c = 0; c < 4; ++c)
        m_grid->addWidget(label(QCoreApplication::translate("Statistics", kColumns[c]), m_names, 13, kAquaText), 0, c + 1,
                          Qt::AlignRight);
    const NameRows rows = nameRows(f, kMostRows);
    for (qsizetype r = 0; r < rows.rows.size(); ++r) {
        const NameFigures &n = rows.rows[r];
        const qsizetype seat = f.seats.indexOf(n.who);
        const QString name = nameOf(n.who);
        m_grid->addWidget(label(name, m_names, 13, seat >= 0 ? TableTotalsPlot::colourOf(int(seat)) : kOtherName), int(r) + 1, 0);
        const QString values[4] = {QString::number(n.played), QString::number(n.won),
                                   n.played ? decimal(n.average) : dash(), n.played ? QString::number(n.best) : dash()};
        for (int c = 0; c < 4; ++c)
            m_grid->addWidget(label(values[c], m_names, 13, kWhite), int(r) + 1, c + 1, Qt::AlignRight);
        if (n.played)
            //: A row of the names at tables, read aloud: %1 the name, %2 the games it played, %3 those
            //: it won (a tie for first counts), %4 its average total, already formatted, %5 its best.
            read << QCoreApplication::translate("Statistics", "%1 : parties jouées %2, gagnées %3, moyenne %4, meilleur %5")
                        .arg(name).arg(n.played).arg(n.won).arg(decimal(n.average)).arg(n.best);
        else
            //: A row of the names at tables, read aloud, for a name at the table with no game saved: %1 the name.
            read << QCoreApplication::translate("Statistics", "%1 : aucune partie").arg(name);
    }
    m_grid->setColumnStretch(5, 1);
    // One name left out or several: two whole sentences, so the translator words each.
    if (rows.left > 1)
        //: Under the names at tables, when some have no row: %1 how many (2 or more).
        m_left->setText(QCoreApplication::translate("Statistics", "Et %1 autres noms.").arg(rows.left));
    else
        //: Under the names at tables, when one has no row (%1 is 1).
        m_left->setText(QCoreApplication::translate("Statistics", "Et %1 autre nom.").arg(rows.left));
    m_left->setVisible(rows.left > 0);
    if (rows.left > 0)
        read << m_left->text().chopped(1);
    m_names->setAccessibleName(read.join(then));
}

QString TablesSection::openingWords() const
{
    if (isHidden() || m_reading)
        return {};
    //: What a screen reader adds as the statistics open, while they show the games at tables: %1 their number.
    return QCoreApplication::translate("Statistics", "Parties à plusieurs : %1.").arg(m_figures.games);
}

} // namespace stats
