// The statistics of the games at tables on a real form, from crafted Tables.txt files: a row a
// name across tables, ties for first, unreadable lines, the chart's line a seat; a table's game
// saved while the window is open; nothing of it without Tables.txt; what a screen reader reads of
// it; a long Tables.txt read in the background; the window with it on a laptop's screen.
#include <QAccessible>
#include <QApplication>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "game/Seats.h"
#include "opponent/OpponentSwitch.h"
#include "stats/Charts.h"
#include "stats/StatisticsWindow.h"
#include "stats/TableChart.h"
#include "stats/TablesSection.h"
#include "tests/testsupport.h"

namespace {

// A game written as the seats' words and totals in playing order, "MOI=212 Léa=231 expert=198";
// a line starting with "!" is written as it stands, the rest of it: a line no table wrote.
QByteArray tablesFile(const QStringList &games)
{
    static const QHash<QString, QString> kinds{{"MOI", "person"},          {"ordinateur", "classic"}, {"expert", "expert"},
                                               {"debutant", "beginner"}, {"moyen", "average"},      {"fort", "strong"}};
    QByteArray bytes;
    int day = 0;
    for (const QString &game : games) {
        if (game.startsWith(QLatin1Char('!'))) {
            bytes += game.mid(1).toUtf8() + "\r\n";
            continue;
        }
        QStringList fields{QStringLiteral("2027-01-%1T10:15:00").arg(++day % 28 + 1, 2, 10, QLatin1Char('0'))};
        for (const QString &seat : game.split(QLatin1Char(' '))) {
            const QStringList wordAndTotal = seat.split(QLatin1Char('='));
            fields << kinds.value(wordAndTotal[0], QStringLiteral("person")) << wordAndTotal[0] << wordAndTotal[1];
        }
        bytes += fields.join(QLatin1Char('\t')).toUtf8() + "\r\n";
    }
    return bytes;
}

// A long history of tables, each game of the same four.
QByteArray longTablesFile(int games)
{
    QStringList lines;
    for (int i = 0; i < games; ++i)
        lines << QStringLiteral("MOI=%1 Léa=%2 expert=%3 Paul=%4").arg(150 + i % 100).arg(200 - i % 50).arg(260).arg(180 + i % 7);
    return tablesFile(lines);
}

stats::TablesSection *sectionOf(const TForm1 &f)
{
    return f.statistics() ? f.statistics()->tablesSection() : nullptr;
}

// The rows the table of names shows, as the eyes read them: its heads, then "MOI 3 0 200,0 220"...
QStringList rowsShown(const stats::TablesSection *section)
{
    QGridLayout *grid = section->namesPart()->findChild<QGridLayout *>();
    QStringList rows;
    for (int r = 0; grid && r < grid->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            if (QLayoutItem *item = grid->itemAtPosition(r, c))
                if (auto *l = qobject_cast<QLabel *>(item->widget()); l && !l->isHidden())
                    cells << l->text();
        if (!cells.isEmpty())
            rows << cells.join(QLatin1Char(' '));
    }
    return rows;
}

// The labels of the section the eyes see, in its order: its heading, its count of games, the
// names left out...
QStringList textsShown(const stats::TablesSection *section)
{
    QStringList texts;
    for (QLabel *l : section->findChildren<QLabel *>())
        if (l->isVisibleTo(section))
            texts << l->text();
    return texts;
}

// The screens of a laptop, 1366 x 768 at scales 1 and 1.5, which the offscreen platform makes;
// main() hands them over.
QJsonObject screens()
{
    QJsonArray list;
    list.append(QJsonObject{{"name", "laptop"}, {"x", 0}, {"y", 0}, {"width", 1366}, {"height", 768}, {"logicalDpi", 96},
                            {"logicalBaseDpi", 96}});
    list.append(QJsonObject{{"name", "laptop at 1.5"}, {"x", 1366}, {"y", 0}, {"width", 1366}, {"height", 768},
                            {"logicalDpi", 144}, {"logicalBaseDpi", 96}});
    return QJsonObject{{"screens", list}};
}

} // namespace

class TestTableStatistics : public QObject
{
    Q_OBJECT
private slots:
    void eachNameKeepsItsFiguresAcrossTables_data();
    void eachNameKeepsItsFiguresAcrossTables();
    void withoutGamesAtTablesNothingOfItShows_data();
    void withoutGamesAtTablesNothingOfItShows();
    void aTableChosenWhileTheWindowIsOpenBringsTheSectionInView();
    void aTablesGameSavedWhileTheWindowIsOpenAppears_data();
    void aTablesGameSavedWhileTheWindowIsOpenAppears();
    void aScreenReaderReadsTheNamesThenTheChart();
    void theChartDrawsALineASeatNamedInItsLegend();
    void aLongHistoryIsReadInTheBackgroundAndMayBeLeftUnfinished();
    void theWindowWithItFitsALaptopAndScrolls_data();
    void theWindowWithItFitsALaptopAndScrolls();
};

void TestTableStatistics::eachNameKeepsItsFiguresAcrossTables_data()
{
    QTest::addColumn<QStringList>("games");     // Tables.txt, oldest first
    QTest::addColumn<QString>("table");         // the table chosen for the next game; none: a game of two
    QTest::addColumn<QStringList>("rows");      // name, games played, won, average, best
    QTest::addColumn<QStringList>("under");     // the section's other words, after its heading
    QTest::addColumn<QString>("chart");         // the chart's games, as a screen reader reads them

    QTest::newRow("a name across two tables, the chart of the last game's")
        << QStringList{"MOI=200 Léa=210 expert=250", "MOI=180 Paul=190", "MOI=220 Léa=150 Paul=230"} << ""
        << QStringList{"MOI 3 0 200,0 220", "Paul 2 2 210,0 230", "Léa 2 0 180,0 210", "L'Expert 1 1 250,0 250"}
        << QStringList{"Parties jouées : 3"}
        << "Partie 1 : MOI 200, Léa 210 ; Partie 2 : MOI 180, Paul 190 ; Partie 3 : MOI 220, Léa 150, Paul 230";
    // The chart keeps to the games where one of the table's other seats sat.
    QTest::newRow("a computer's kind is one name at every table")
        << QStringList{"MOI=200 expert=260 Léa=190", "MOI=210 Jo=150", "MOI=230 ordinateur=180 expert=200"}
        << "MOI,expert" << QStringList{"MOI 3 2 213,3 230", "L'Expert 2 1 230,0 260", "Léa 1 0 190,0 190", "Jo 1 0 150,0 150", "L'Ordinateur 1 0 180,0 180"}
        << QStringList{"Parties jouées : 3"} << "Partie 1 : MOI 200, L'Expert 260 ; Partie 2 : MOI 230, L'Expert 200";
    QTest::newRow("ties for first are won by each seat in them")
        << QStringList{"MOI=230 Léa=230 expert=200", "MOI=150 Léa=260 expert=260", "MOI=90 Léa=90 expert=90"} << ""
        << QStringList{"MOI 3 2 156,7 230", "Léa 3 3 193,3 260", "L'Expert 3 2 183,3 260"} << QStringList{"Parties jouées : 3"}
        << "Partie 1 : MOI 230, Léa 230, L'Expert 200 ; Partie 2 : MOI 150, Léa 260, L'Expert 260 ; "
           "Partie 3 : MOI 90, Léa 90, L'Expert 90";
    QTest::newRow("unreadable lines are skipped and counted")
        << QStringList{"MOI=200 Léa=180", "!ceci n'est pas une partie", "!2027-01-05T10:15:00\tperson\tMOI\t2x0\tperson\tLéa\t100",
                       "!2027-01-05T10:15:00\tperson\tLéa\t200\tperson\tMOI\t100", "!", "MOI=150 Léa=250"}
        << "" << QStringList{"MOI 2 1 175,0 200", "Léa 2 1 215,0 250"}
        << QStringList{"Parties jouées : 2   (lignes illisibles : 4)"} << "Partie 1 : MOI 200, Léa 180 ; Partie 2 : MOI 150, Léa 250";
    // Two of a kind at the table: the first at the table is the first at each game.
    QTest::newRow("two experts: each line is the nth expert of each game")
        << QStringList{"MOI=200 expert=250 expert=270", "MOI=210 expert=240"} << "MOI,expert,expert"
        << QStringList{"MOI 2 0 205,0 210", "L'Expert 3 2 253,3 270"} << QStringList{"Parties jouées : 2"}
        << "Partie 1 : MOI 200, L'Expert 1 250, L'Expert 2 270 ; Partie 2 : MOI 210, L'Expert 1 240";
    QTest::newRow("the table chosen has its names even before their first game")
        << QStringList{"MOI=200 Paul=180"} << "MOI,Léa,ordinateur"
        << QStringList{"MOI 1 1 200,0 200", "Paul 1 0 180,0 180", "Léa 0 0 – –", "L'Ordinateur 0 0 – –"}
        << QStringList{"Parties jouées : 1"} << "Pas encore de partie à cette table.";
    QTest::newRow("more names than rows: the table's and the most played, the others counted")
        << QStringList{"MOI=100 Ana=101", "MOI=100 Bob=102", "MOI=100 Cid=103", "MOI=100 Dan=104 Ana=90", "MOI=100 Eve=105",
                       "MOI=100 Fay=106", "MOI=100 Gus=107", "MOI=100 Hal=108", "MOI=100 Ivy=109"}
        << "MOI,Zoé"
        << QStringList{"MOI 9 0 100,0 100", "Ana 2 1 95,5 101", "Bob 1 1 102,0 102", "Cid 1 1 103,0 103", "Dan 1 1 104,0 104",
                       "Eve 1 1 105,0 105", "Fay 1 1 106,0 106", "Zoé 0 0 – –"}
        << QStringList{"Parties jouées : 9", "Et 3 autres noms."} << "Pas encore de partie à cette table.";
    QTest::newRow("no game yet at the table chosen")
        << QStringList{} << "MOI,Léa,expert" << QStringList{"MOI 0 0 – –", "Léa 0 0 – –", "L'Expert 0 0 – –"}
        << QStringList{"Parties jouées : 0"} << "Aucune partie enregistrée.";
}

void TestTableStatistics::eachNameKeepsItsFiguresAcrossTables()
{
    QFETCH(QStringList, games);
    QFETCH(QString, table);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, under);
    QFETCH(QString, chart);
    TempWorkDir dir(kHeaderOnly);
    if (!games.isEmpty())
        QVERIFY(dir.writeFile(QStringLiteral("Tables.txt"), tablesFile(games)));
    TForm1 f;
    if (!table.isEmpty())
        f.opponentSwitch()->chooseTable(*game::readTable(table).table, false);
    f.showStatistics();
    stats::TablesSection *section = sectionOf(f);
    QVERIFY(section && section->isVisible());
    QVERIFY(!section->reading());
    QCOMPARE(rowsShown(section), QStringList{QStringLiteral("Parties Gagnées Moyenne Meilleur")} + rows);
    QCOMPARE(textsShown(section).mid(0, 2), (QStringList{QStringLiteral("Parties à plusieurs"), under[0]}));
    if (under.size() > 1)
        QVERIFY2(textsShown(section).contains(under[1]), qPrintable(textsShown(section).join(QLatin1Char('|'))));
    else
        QVERIFY(!textsShown(section).join(QLatin1Char('|')).contains(QStringLiteral("Et ")));
    QCOMPARE(section->chart()->accessibleDescription(), chart);
}

void TestTableStatistics::withoutGamesAtTablesNothingOfItShows_data()
{
    QTest::addColumn<QByteArray>("tables");     // "none": no Tables.txt
    QTest::addColumn<QString>("chosen");        // the switch's choice: a table, or "ami" for a game of two
    QTest::newRow("no Tables.txt") << QByteArray("none") << "";
    QTest::newRow("an empty Tables.txt") << QByteArray() << "";
    QTest::newRow("a table set once, then a game of two chosen") << QByteArray("none") << "after MOI,Léa";
}

// The games of two read as ever: the window, its first words and Tab's round are theirs alone.
void TestTableStatistics::withoutGamesAtTablesNothingOfItShows()
{
    QFETCH(QByteArray, tables);
    QFETCH(QString, chosen);
    TempWorkDir dir("000000\r\n112087\r\n095140\r\n");
    if (tables != "none")
        QVERIFY(dir.writeFile(QStringLiteral("Tables.txt"), tables));
    TForm1 f;
    if (chosen.startsWith(QStringLiteral("after "))) {
        f.opponentSwitch()->chooseTable(*game::readTable(chosen.mid(6)).table);
        f.opponentSwitch()->choose(game::Adversary::Computer);
        QVERIFY(f.opponentSwitch()->rememberedTable());
    }
    f.show();
    f.showStatistics();
    stats::StatisticsWindow *w = f.statistics();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->tablesSection()->isHidden());
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description),
             QStringLiteral("Parties contre l'Ordinateur. Parties jouées : 2, gagnées : 1, moyenne : 103,5."));
    // Tab never stops in it.
    for (int i = 0; i < 12; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && !w->tablesSection()->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

// Open on the games of two, then a table chosen for the next game: the section comes, and the
// window grows to show it, as far as the screen allows.
void TestTableStatistics::aTableChosenWhileTheWindowIsOpenBringsTheSectionInView()
{
    TempWorkDir dir("000000\r\n112087\r\n095140\r\n");
    TForm1 f;
    f.show();
    f.showStatistics();
    stats::StatisticsWindow *w = f.statistics();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QVERIFY(w->tablesSection()->isHidden());
    const int before = w->height();
    f.opponentSwitch()->chooseTable(*game::readTable(QStringLiteral("MOI,Léa,expert")).table, false);
    QVERIFY(w->tablesSection()->isVisible());
    QCOMPARE(rowsShown(w->tablesSection()).mid(1), (QStringList{"MOI 0 0 – –", "Léa 0 0 – –", "L'Expert 0 0 – –"}));
    QVERIFY2(w->height() > before, qPrintable(QStringLiteral("%1 then %2").arg(before).arg(w->height())));
    QVERIFY(w->screen()->availableGeometry().contains(w->frameGeometry()));
    // Back to a game of two with no game at a table: it goes again.
    f.opponentSwitch()->choose(game::Adversary::Expert);
    QVERIFY(w->tablesSection()->isHidden());
}

void TestTableStatistics::aTablesGameSavedWhileTheWindowIsOpenAppears_data()
{
    QTest::addColumn<int>("before");    // the games already in Tables.txt
    QTest::newRow("the table's first game") << 0;
    QTest::newRow("a few games before it") << 3;
    // Read in the background, before the game and after it.
    QTest::newRow("a long history before it") << 400;
}

void TestTableStatistics::aTablesGameSavedWhileTheWindowIsOpenAppears()
{
    QFETCH(int, before);
    FormFixture f;
    f.open(kHeaderOnly);
    if (before)
        QVERIFY(f.dir().writeFile(QStringLiteral("Tables.txt"), longTablesFile(before)));
    QVERIFY(before < 400 || QFileInfo(f.dir().file(QStringLiteral("Tables.txt"))).size() > stats::TablesSection::kReadAtOnceBytes);
    f->opponentSwitch()->chooseTable(*game::readTable(QStringLiteral("MOI,Léa,expert,Paul")).table, false);
    f->show();
    f->FormActivate();
    f->showStatistics();
    stats::TablesSection *section = sectionOf(*f);
    QVERIFY(section->isVisible());
    waitUntil([&] { return !section->reading(); });
    QCOMPARE(section->figures().games, before);

    // The end of the game, saved: the four totals as the sheet holds them.
    const int totals[4] = {212, 231, 198, 176};
    for (game::Seat seat = 0; seat < 4; ++seat)
        f->state().GrandTotal[seat] = totals[seat];
    f->SaveGameResult();
    waitUntil([&] { return !section->reading(); });
    QCOMPARE(section->figures().games, before + 1);
    QCOMPARE(section->figures().gamesOfTable(), before + 1);
    const auto &last = section->figures().totals.back();
    QCOMPARE((QList<int>{last[0], last[1], last[2], last[3]}), (QList<int>{212, 231, 198, 176}));
    QVERIFY2(section->chart()->accessibleDescription().endsWith(
                 QStringLiteral("Partie %1 : MOI 212, Léa 231, L'Expert 198, Paul 176").arg(before + 1)),
             qPrintable(section->chart()->accessibleDescription().right(120)));
    const QStringList rows = rowsShown(section);
    QVERIFY2(std::any_of(rows.begin(), rows.end(), [&](const QString &r) { return r.startsWith(QStringLiteral("Léa %1 ").arg(before + 1)); }),
             qPrintable(rows.join(QLatin1Char('|'))));
    if (!before)
        QCOMPARE(rows.mid(1), (QStringList{"MOI 1 0 212,0 212", "Léa 1 1 231,0 231", "L'Expert 1 0 198,0 198", "Paul 1 0 176,0 176"}));
    // The games of two are as they were.
    QCOMPARE(f->statistics()->figures().played(), 0);
}

void TestTableStatistics::aScreenReaderReadsTheNamesThenTheChart()
{
    TempWorkDir dir("000000\r\n112087\r\n095140\r\n");
    QVERIFY(dir.writeFile(QStringLiteral("Tables.txt"), tablesFile({"MOI=200 Léa=210 expert=250", "MOI=230 Léa=230"})));
    TForm1 f;
    f.show();
    f.showStatistics();
    stats::StatisticsWindow *w = f.statistics();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A few words more as it opens.
    QCOMPARE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Description),
             QStringLiteral("Parties contre l'Ordinateur. Parties jouées : 2, gagnées : 1, moyenne : 103,5. "
                            "Parties à plusieurs : 2."));
    QStringList heard;
    for (int i = 0; i < 14; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == w);
        const QString name = QAccessible::queryAccessibleInterface(focus)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), focus->metaObject()->className());
        if (heard.contains(name))
            break;
        heard << name;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // After the games of two, before the buttons: the names, then the chart.
    QCOMPARE(heard.size(), 8);
    QCOMPARE(heard.mid(4),
             (QStringList{QStringLiteral("Parties à plusieurs. Parties jouées : 2. MOI : parties jouées 2, gagnées 1, moyenne 215,0, "
                                         "meilleur 230. Léa : parties jouées 2, gagnées 1, moyenne 220,0, meilleur 230. "
                                         "L'Expert : parties jouées 1, gagnées 1, moyenne 250,0, meilleur 250"),
                          QStringLiteral("Totaux de la table, partie après partie : Partie 1 : MOI 200, Léa 210 ; "
                                         "Partie 2 : MOI 230, Léa 230"),
                          QStringLiteral("Revoir la partie"), QStringLiteral("Fermer")}));
    QCOMPARE(QAccessible::queryAccessibleInterface(w->tablesSection()->chart())->role(), QAccessible::Chart);
}

// Each seat's line in its colour through its games, its name in the legend in that colour, the
// legend in rows inside the chart and above the games.
void TestTableStatistics::theChartDrawsALineASeatNamedInItsLegend()
{
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QStringLiteral("Tables.txt"),
                          tablesFile({"MOI=100 Marguerite=300 expert=100 Paul=100 ordinateur=100 Jo=100",
                                      "MOI=100 Marguerite=300 expert=100 Paul=100 ordinateur=100 Jo=100"})));
    TForm1 f;
    f.show();
    f.showStatistics();
    stats::TableTotalsPlot *plot = f.statistics()->tablesSection()->chart();
    QVERIFY(QTest::qWaitForWindowExposed(f.statistics()));
    plot->resize(plot->minimumSize());
    const QList<stats::TableTotalsPlot::LegendEntry> legend = plot->legend();
    QCOMPARE(legend.size(), 6);
    for (const auto &entry : legend) {
        QVERIFY2(QRectF(plot->rect()).contains(entry.rect), qPrintable(QString::number(entry.seat)));
        QVERIFY(entry.rect.bottom() <= plot->plotArea().top());
        for (const auto &other : legend)
            QVERIFY(&entry == &other || !entry.rect.intersects(other.rect));
    }
    QVERIFY2(legend.constLast().rect.top() > legend.constFirst().rect.top(), "six names in one row of the least width");
    // Marguerite's line runs high across the chart, in her colour alone; the others' low.
    const QImage picture = plot->grab().toImage();
    const QRectF area = plot->plotArea();
    const QColor hers = stats::TableTotalsPlot::colourOf(1);
    const auto colourAt = [&](double total, const QColor &colour) {
        const int y = int(area.bottom() - total / 350.0 * area.height() + 0.5);   // 300 rounds the scale up to 350
        int n = 0;
        for (int x = int(area.left()) + 4; x < int(area.right()) - 4; ++x)
            for (int dy = -1; dy <= 1; ++dy) {
                const QColor c = picture.pixelColor(x, y + dy);
                n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) < 60;
            }
        return n;
    };
    QVERIFY2(colourAt(300, hers) > area.width() / 2, "no line of hers at 300");
    QCOMPARE(colourAt(300, stats::TableTotalsPlot::colourOf(0)), 0);
    QVERIFY2(colourAt(100, stats::TableTotalsPlot::colourOf(0)) > area.width() / 2, "no line of the player's at 100");
}

void TestTableStatistics::aLongHistoryIsReadInTheBackgroundAndMayBeLeftUnfinished()
{
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(dir.writeFile(QStringLiteral("Tables.txt"), longTablesFile(3000)));
    {
        TForm1 f;
        f.showStatistics();
        stats::TablesSection *section = sectionOf(f);
        // The window opens while it reads, and says so.
        QVERIFY(section->isVisibleTo(f.statistics()));
        QVERIFY(section->reading());
        QCOMPARE(textsShown(section).mid(0, 2), (QStringList{QStringLiteral("Parties à plusieurs"), QStringLiteral("Lecture de Tables.txt…")}));
        QSignalSpy shown(section, &stats::TablesSection::figuresShown);
        waitUntil([&] { return !section->reading(); });
        QCOMPARE(shown.size(), 1);
        QCOMPARE(section->figures().games, 3000);
        QCOMPARE(section->chart()->scrollBar()->maximum(), 3000 - stats::TableTotalsPlot::kGamesInView);
        QCOMPARE(rowsShown(section).mid(1, 1), QStringList{QStringLiteral("MOI 3000 0 199,5 249")});
        QVERIFY(QAccessible::queryAccessibleInterface(f.statistics())->text(QAccessible::Description).endsWith(
            QStringLiteral("Parties à plusieurs : 3000.")));
    }
    // Closed while it reads: the read stops, nothing is left behind it.
    for (int i = 0; i < 3; ++i) {
        TForm1 f;
        f.showStatistics();
        QVERIFY(sectionOf(f)->reading());
        // A second read asked for meanwhile takes the first's place.
        f.statistics()->refreshTables(dir.file(QStringLiteral("Tables.txt")), std::nullopt, false);
        QVERIFY(sectionOf(f)->reading());
    }
}

void TestTableStatistics::theWindowWithItFitsALaptopAndScrolls_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("allInView");
    QTest::newRow("laptop") << "laptop" << false;
    QTest::newRow("laptop at 1.5") << "laptop at 1.5" << false;
}

// The tallest it gets: a long history of two, what "Conseil" measured, and eight names at tables.
void TestTableStatistics::theWindowWithItFitsALaptopAndScrolls()
{
    QFETCH(QString, screen);
    QScreen *s = nullptr;
    for (QScreen *each : QGuiApplication::screens())
        s = each->name() == screen ? each : s;
    QVERIFY(s);
    QByteArray scores = kHeaderOnly;
    for (int i = 0; i < 300; ++i)
        scores += QByteArray::number(100 + i % 200) + "150\r\n";
    TempWorkDir dir(scores);
    QVERIFY(dir.writeFile(QStringLiteral("Tables.txt"),
                          tablesFile({"MOI=200 Léa=210 Paul=220 Marguerite=190 expert=250 Jo=180",
                                      "MOI=220 Ana=200 Bob=170 moyen=210 fort=240 debutant=190"})));
    TForm1 f;
    f.setScreen(s);
    f.move(s->geometry().topLeft());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    stats::StatisticsWindow w(&f);
    std::array<std::optional<double>, 15> lost{};
    for (int t = 1; t <= 14; ++t)
        lost[t] = t % 4 * 3.5;
    w.refresh();
    w.refreshTables(dir.file(QStringLiteral("Tables.txt")), std::nullopt, false);
    w.showLostExpectation(lost, 254.6);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.tablesSection()->figures().names.size(), 11);
    QVERIFY(s->availableGeometry().contains(w.frameGeometry()));
    auto *scroll = w.findChild<QScrollArea *>();
    QPushButton *close = nullptr;
    for (QPushButton *b : w.findChildren<QPushButton *>())
        close = b->text() == QLatin1String("Fermer") ? b : close;
    QVERIFY(close && close->isVisible() && !scroll->isAncestorOf(close));
    // The section reaches the bottom of what scrolls, and can be scrolled to.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QCOMPARE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(), scroll->widget()->height());
    const QRect section(w.tablesSection()->mapTo(scroll->widget(), QPoint()), w.tablesSection()->size());
    QVERIFY(section.bottom() < scroll->widget()->height());
    QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    // Eight rows, the others counted; none of the rows overlaps the chart.
    QCOMPARE(rowsShown(w.tablesSection()).size(), 1 + stats::TablesSection::kMostRows);
    QVERIFY(textsShown(w.tablesSection()).contains(QStringLiteral("Et 3 autres noms.")));
    const QRect chart(w.tablesSection()->chart()->mapTo(w.tablesSection(), QPoint()), w.tablesSection()->chart()->size());
    const QRect names(w.tablesSection()->namesPart()->mapTo(w.tablesSection(), QPoint()), w.tablesSection()->namesPart()->size());
    QVERIFY(!chart.intersects(names));
    QVERIFY(names.bottom() <= chart.bottom());
}

int main(int argc, char **argv)
{
    // Before the application exists: the offscreen platform reads its screens from a file.
    QTemporaryDir configDir;
    const QString config = configDir.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(screens()).toJson()) <= 0 || !file.flush())
        qFatal("cannot write the screens for the offscreen platform");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QApplication app(argc, argv);
    TestTableStatistics test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_tablestats.moc"
