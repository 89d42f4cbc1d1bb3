// The statistics window on a real form: how it opens, what it shows, how it follows the history,
// what a screen reader reads of its charts, which turns "Conseil" has figures for, and how it fits
// a laptop's screen.
#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>

#include "advisor/Advisor.h"
#include "advisor/Coach.h"
#include "game/Language.h"
#include "game/DataFolder.h"
#include "history/GamesFile.h"
#include "history/HistoryFile.h"
#include "review/Analysis.h"
#include "stats/Charts.h"
#include "stats/StatisticsWindow.h"
#include "tests/testsupport.h"

namespace {
QByteArray gamesFile(int games)
{
    QByteArray bytes = kHeaderOnly;
    for (int i = 0; i < games; ++i)
        bytes += QByteArray::number(100 + i % 200).rightJustified(3, '0') + "150\r\n";
    return bytes;
}

// A chart's figures, which its accessible name reads after its title.
QString descriptionOf(QWidget *w)
{
    return w->accessibleDescription();
}

// The screens the game was played on: a 1366 x 768 laptop at scales 1, 1.5 and 2 (as X11 gives
// them, through the screen's dots per inch), the same under a 48-pixel panel, and a screen twice
// as big at scale 2. The offscreen platform makes them from this; main() hands it over.
QJsonObject screens()
{
    QJsonArray list;
    int x = 0;
    const auto add = [&](const char *name, int width, int height, int dpi) {
        list.append(QJsonObject{{"name", QLatin1String(name)}, {"x", x}, {"y", 0}, {"width", width},
                                {"height", height}, {"logicalDpi", dpi}, {"logicalBaseDpi", 96}});
        x += width;
    };
    add("laptop", 1366, 768, 96);
    add("laptop under a panel", 1366, 720, 96);
    add("laptop at 1.5", 1366, 768, 144);
    add("laptop at 2", 1366, 768, 192);
    add("large screen at 2", 2732, 1536, 192);
    return QJsonObject{{"screens", list}};
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    return nullptr;
}

// The tallest the window gets: a long history, and what "Conseil" measured of a whole game.
void showWithTheAdvisorsChart(stats::StatisticsWindow &w)
{
    std::array<std::optional<double>, 15> lost{};
    for (int t = 1; t <= 14; ++t)
        lost[t] = t % 4 * 3.5;
    w.refresh();
    w.showLostExpectation(lost, 254.6, QDateTime(QDate(2026, 3, 12), QTime(20, 15)), QStringLiteral("Ordinateur"));
    w.show();
}

// The player's whole-game table, solved once for the run: "Conseil" takes it at its first press.
const advisor::Strategy &wholeTable()
{
    static const advisor::Strategy solved = *advisor::Strategy::solve();
    return solved;
}

// The player's throws up to the announced hand: three, nothing kept.
void throwToTheHand(TForm1 &f)
{
    for (int t = 1; t <= 3; ++t) {
        f.LanceDClick(f.LanceD);
        landDice(f);
    }
    f.Timer6Timer();
    QVERIFY(f.match()->sheetOpen());
    QCOMPARE(f.state().Res.size(), 5);
}

// The hand placed in the player's first open cell, and the computer's reply played out.
void placeAndLetTheComputerReply(TForm1 &f)
{
    const std::optional<game::Category> open = f.match()->nextOpen(game::kPlayerSeat, std::nullopt, 1);
    QVERIFY(open);
    const QPoint at = f.SG->CellRect(game::sheet::kPlayerColumn, game::sheet::rowOfCategory(game::number(*open))).center();
    f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    for (int guard = 0; guard < 3000 && f.Timer7->isActive(); ++guard)
        f.Timer7Timer();
    QVERIFY(!f.Timer7->isActive());
}

// Where a widget of the window lies, in the window's coordinates.
QRect placeOf(const QWidget *w, const QWidget *window)
{
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}
} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT
private slots:
    void opensFromItsButtonsAndTheKeyT_data();
    void opensFromItsButtonsAndTheKeyT();
    void itsButtonsCoverNoControlOfTheLayout();
    void followsSavesAndTheErase();
    void aLongHistoryScrollsToItsLatestGames();
    void chartsReadAsTheirData();
    void aScreenReaderHearsAFewWordsThenEachPartAlone();
    void fitsTheScreenWithTheAdvisorsChart_data();
    void fitsTheScreenWithTheAdvisorsChart();
    void reopensWhereItWasLeftInsideTheScreen();
    void eachTitleSitsWithItsOwnChart();
    void noGameShowsADashForEveryFigure_data();
    void noGameShowsADashForEveryFigure();
    void aSingleGameIsOneBandOfAScale();
    void theLegendExplainsTheBandsClearOfTheGames();
    void theChartIsTheLastFinishedGamesWhateverIsPlayedSince_data();
    void theChartIsTheLastFinishedGamesWhateverIsPlayedSince();
};

void TestStatistics::opensFromItsButtonsAndTheKeyT_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("top button") << "StatsButton";
    QTest::newRow("history panel") << "PanelStatsButton";
    QTest::newRow("key T") << "T";
}

void TestStatistics::opensFromItsButtonsAndTheKeyT()
{
    QFETCH(QString, way);
    TempWorkDir dir(gamesFile(20));
    TForm1 f;
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(!f.statistics());   // nothing of it before it is asked for
    if (way == QLatin1String("T")) {
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        QTest::keyClick(&f, Qt::Key_T);
    } else {
        f.BitBtn1Click();
        auto *button = f.findChild<QAbstractButton *>(way);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY(f.statistics());
    QTRY_VERIFY(f.statistics()->isVisible());
    QCOMPARE(f.statistics()->figures().played(), 20);
    // Escape closes it (the game's own Escape, for the history panel, stays in the game's window).
    QVERIFY(QTest::qWaitForWindowActive(f.statistics()));
    QTest::keyClick(f.statistics(), Qt::Key_Escape);
    QTRY_VERIFY(!f.statistics()->isVisible());
}

void TestStatistics::itsButtonsCoverNoControlOfTheLayout()
{
    TempWorkDir dir(kHeaderOnly);
    TForm1 f;
    f.FormActivate();
    for (QAbstractButton *added : {static_cast<QAbstractButton *>(f.StatsButton), static_cast<QAbstractButton *>(f.PanelStatsButton)}) {
        for (QObject *o : added->parentWidget()->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w == added || w->isHidden())
                continue;
            QVERIFY2(!w->geometry().intersects(added->geometry()),
                     qPrintable(added->objectName() + QStringLiteral(" covers ") + w->objectName()));
        }
    }
}

void TestStatistics::followsSavesAndTheErase()
{
    TempWorkDir dir(gamesFile(3));
    TForm1 f;
    f.FormShow();
    f.showStatistics();
    QCOMPARE(f.statistics()->figures().played(), 3);
    fillCell(f, 1, 17, 250);
    fillCell(f, 2, 17, 90);
    f.SaveGameResult();
    QCOMPARE(f.statistics()->figures().played(), 4);
    QCOMPARE(f.statistics()->figures().moiBest, 250);
    BoxAnswerer answers({QMessageBox::Yes});
    f.SpeedButton2Click();
    QCOMPARE(answers.texts.size(), 1);
    QCOMPARE(f.statistics()->figures().played(), 0);
}

void TestStatistics::aLongHistoryScrollsToItsLatestGames()
{
    TempWorkDir dir(gamesFile(1000));
    TForm1 f;
    f.show();
    f.showStatistics();
    auto *plot = f.statistics()->findChild<stats::TotalsPlot *>();
    QVERIFY(plot);
    QVERIFY(plot->scrollBar()->isVisible());
    QCOMPARE(plot->firstInView(), 1000 - stats::TotalsPlot::kGamesInView);
    QCOMPARE(plot->scrollBar()->maximum(), 1000 - stats::TotalsPlot::kGamesInView);
}

void TestStatistics::chartsReadAsTheirData()
{
    TempWorkDir dir("000000\r\n112087\r\n095140\r\n");
    TForm1 f;
    f.showStatistics();
    auto *plot = f.statistics()->findChild<stats::TotalsPlot *>();
    auto *histogram = f.statistics()->findChild<stats::TotalsHistogram *>();
    QVERIFY(plot && histogram);
    QCOMPARE(descriptionOf(plot), QStringLiteral("Partie 1 : MOI 112, CPU 87 ; Partie 2 : MOI 95, CPU 140"));
    QCOMPARE(descriptionOf(histogram), QStringLiteral("75 à 99 points : 1 partie ; 100 à 124 points : 1 partie"));
    // Read once, after the chart's title.
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(plot);
    QCOMPARE(read->text(QAccessible::Name),
             QStringLiteral("Totaux des dernières parties : Partie 1 : MOI 112, CPU 87 ; Partie 2 : MOI 95, CPU 140"));
    QVERIFY(read->text(QAccessible::Description).isEmpty());
}

void TestStatistics::aScreenReaderHearsAFewWordsThenEachPartAlone()
{
    TempWorkDir dir("000000\r\n112087\r\n095140\r\n");
    TForm1 f;
    f.show();
    f.showStatistics();
    stats::StatisticsWindow *w = f.statistics();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A window, not a dialog, which Orca would open by reading every text in it at once.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(w);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Description),
             QStringLiteral("Parties contre l'Ordinateur. Parties jouées : 2, gagnées : 1, moyenne : 103,5."));
    // Tab goes round the parts, each named with its figures; none is a nameless filler.
    QStringList heard;
    for (int i = 0; i < 12; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && focus->window() == w);
        QAccessibleInterface *part = QAccessible::queryAccessibleInterface(focus);
        const QString name = part->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty() && part->role() != QAccessible::Client && part->role() != QAccessible::Pane,
                 qPrintable(QStringLiteral("%1 %2").arg(focus->metaObject()->className(), name)));
        if (heard.contains(name))
            break;
        heard << name;
        // A part, which the eyes find by its yellow ring.
        if (focus->focusPolicy() == Qt::TabFocus) {
            auto *ring = w->findChild<QWidget *>(QStringLiteral("focusRing"));
            QVERIFY(ring && ring->isVisible() && ring->parentWidget() == focus->parentWidget());
            QCOMPARE(ring->geometry(), focus->geometry());
        }
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(heard.size(), 6);
    QVERIFY2(heard.contains(QStringLiteral("Parties jouées : 2. Gagnées : 1    Perdues : 1    Nulles : 0    Taux de victoire : 50,0 %. "
                                           "Victoires d'affilée : 0 en cours, 1 au plus")),
             qPrintable(heard.join(QLatin1Char('|'))));
    QVERIFY2(heard.contains(QStringLiteral("Moyenne : MOI 103,5, CPU 113,5. Meilleur total : MOI 112, CPU 140. "
                                           "Pire total : MOI 95, CPU 87")),
             qPrintable(heard.join(QLatin1Char('|'))));
    QCOMPARE(heard.mid(4), (QStringList{QStringLiteral("Revoir la partie"), QStringLiteral("Fermer")}));
    QCOMPARE(heard.filter(QStringLiteral("Répartition de vos totaux")).size(), 1);
}

void TestStatistics::fitsTheScreenWithTheAdvisorsChart_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("allInView");    // nothing to scroll to
    QTest::newRow("laptop") << "laptop" << true;
    QTest::newRow("laptop under a panel") << "laptop under a panel" << true;
    QTest::newRow("large screen at 2") << "large screen at 2" << true;
    // Too small for it all at once: it scrolls, its button stays in view.
    QTest::newRow("laptop at 1.5") << "laptop at 1.5" << false;
    QTest::newRow("laptop at 2") << "laptop at 2" << false;
}

void TestStatistics::fitsTheScreenWithTheAdvisorsChart()
{
    QFETCH(QString, screen);
    QFETCH(bool, allInView);
    QScreen *s = screenNamed(screen);
    QVERIFY2(s, "the offscreen platform made no such screen");
    TempWorkDir dir(gamesFile(1000));
    TForm1 f;
    f.setScreen(s);
    f.move(s->geometry().topLeft());
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(f.screen(), s);
    stats::StatisticsWindow w(&f);     // as the game opens it
    showWithTheAdvisorsChart(w);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.screen(), s);
    const QRect available = s->availableGeometry();
    QVERIFY2(available.contains(w.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2 at %3, %4 on a screen of %5 x %6")
                            .arg(w.frameGeometry().width()).arg(w.frameGeometry().height())
                            .arg(w.frameGeometry().x()).arg(w.frameGeometry().y())
                            .arg(available.width()).arg(available.height())));
    QPushButton *close = nullptr;
    for (QPushButton *b : w.findChildren<QPushButton *>())
        if (b->text() == QLatin1String("Fermer"))
            close = b;
    QVERIFY(close);
    QVERIFY(close->isVisible());
    QVERIFY(w.rect().contains(placeOf(close, &w)));
    auto *scroll = w.findChild<QScrollArea *>();
    QVERIFY(scroll);
    QVERIFY(!scroll->isAncestorOf(close));
    if (allInView) {
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
    } else {
        // What is out of view can be scrolled to.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(scroll->verticalScrollBar()->maximum() + scroll->viewport()->height(), scroll->widget()->height());
    }
}

// Closed after the player moved it half off the screen, it opens again there, moved just back in.
void TestStatistics::reopensWhereItWasLeftInsideTheScreen()
{
    QScreen *laptop = screenNamed(QStringLiteral("laptop"));
    TempWorkDir dir(gamesFile(1000));
    TForm1 f;
    f.setScreen(laptop);
    f.show();
    stats::StatisticsWindow w(&f);
    showWithTheAdvisorsChart(w);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QSize size = w.size();
    const QRect available = laptop->availableGeometry();
    w.move(40, available.bottom() + 1 - w.frameGeometry().height() + 100);   // 100 pixels below the bottom
    w.close();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.screen(), laptop);
    QCOMPARE(w.size(), size);
    QCOMPARE(w.frameGeometry().left(), 40);
    QCOMPARE(w.frameGeometry().bottom(), available.bottom());
}

// A title reads as its chart's: it sits nearer to it than to whatever is above it.
void TestStatistics::eachTitleSitsWithItsOwnChart()
{
    TempWorkDir dir(gamesFile(1000));
    TForm1 f;
    f.setScreen(screenNamed(QStringLiteral("laptop")));
    f.show();
    stats::StatisticsWindow w(&f);
    showWithTheAdvisorsChart(w);
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QList<QWidget *> charts{w.findChild<stats::TotalsPlot *>(), w.findChild<stats::TotalsHistogram *>(),
                                  w.findChild<stats::LostPlot *>()};
    QList<QWidget *> shown;
    for (QWidget *c : w.findChildren<QWidget *>())
        if (c->isVisible() && (qobject_cast<QLabel *>(c) || charts.contains(c)))
            shown << c;
    // The nearest of `among` above `below`, in the same column.
    const auto nearestAbove = [&](const QRect &below, const QList<QWidget *> &among) {
        QWidget *nearest = nullptr;
        for (QWidget *c : among) {
            const QRect r = placeOf(c, &w);
            if (r.bottom() < below.top() && r.left() < below.right() && below.left() < r.right()
                && (!nearest || r.bottom() > placeOf(nearest, &w).bottom()))
                nearest = c;
        }
        return nearest;
    };
    for (QWidget *chart : charts) {
        QVERIFY(chart && chart->isVisible());
        const QRect c = placeOf(chart, &w);
        auto *title = qobject_cast<QLabel *>(nearestAbove(c, shown));
        QVERIFY2(title, qPrintable(chart->accessibleName()));
        const QRect t = placeOf(title, &w);
        QWidget *above = nearestAbove(t, shown);
        if (!above)
            continue;
        QVERIFY2(t.top() - placeOf(above, &w).bottom() > c.top() - t.bottom(), qPrintable(title->text()));
    }
}

void TestStatistics::noGameShowsADashForEveryFigure_data()
{
    QTest::addColumn<QByteArray>("scores");     // "none": no history file
    QTest::addColumn<QString>("winRate");
    QTest::addColumn<int>("dashes");            // figures of the table shown as a dash
    QTest::newRow("no history") << QByteArray("none") << "–" << 6;
    QTest::newRow("header only") << kHeaderOnly << "–" << 6;
    QTest::newRow("two games") << QByteArray("000000\r\n112087\r\n095140\r\n") << "50,0 %" << 0;
    QTest::newRow("a draw") << QByteArray("000000\r\n150150\r\n") << "0,0 %" << 0;
    // A game, then zeros up to past what any history holds: not read, as the panel does not.
    QTest::newRow("far too big to be a history") << QByteArray("too big") << "–" << 6;
}

void TestStatistics::noGameShowsADashForEveryFigure()
{
    QFETCH(QByteArray, scores);
    QFETCH(QString, winRate);
    QFETCH(int, dashes);
    const bool tooBig = scores == "too big";
    TempWorkDir dir(scores == "none" ? std::nullopt
                                     : std::optional<QByteArray>(tooBig ? QByteArray("000000\r\n112087\r\n") : scores));
    if (tooBig)
        QVERIFY(QFile::resize(dir.scores(), history::kMaxHistoryBytes + 1));
    TForm1 f;
    f.showStatistics();
    QString outcomes;
    int dashCount = 0;
    for (QLabel *l : f.statistics()->findChildren<QLabel *>()) {
        if (l->text().startsWith(QStringLiteral("Gagnées")))
            outcomes = l->text();
        dashCount += l->text() == QStringLiteral("–");
    }
    QVERIFY2(outcomes.endsWith(QStringLiteral("Taux de victoire : ") + winRate), qPrintable(outcomes));
    QCOMPARE(dashCount, dashes);
}

// One game is a bar in its band of 25 points, on a scale of several: not a bar across the chart.
void TestStatistics::aSingleGameIsOneBandOfAScale()
{
    TempWorkDir dir("000000\r\n225187\r\n");
    TForm1 f;
    f.show();
    f.showStatistics();
    auto *histogram = f.statistics()->findChild<stats::TotalsHistogram *>();
    QVERIFY(histogram);
    QCOMPARE(descriptionOf(histogram), QStringLiteral("225 à 249 points : 1 partie"));
    const QImage picture = histogram->grab().toImage();
    // The bar runs the chart's height: a row across its middle crosses it.
    const int y = picture.height() / 2;
    int bar = 0;
    for (int x = 0; x < picture.width(); ++x) {
        const QColor c = picture.pixelColor(x, y);
        bar += c.red() > 120 && c.red() > 2 * c.green() && c.red() > 2 * c.blue();
    }
    QVERIFY2(bar > 0, "no bar");
    QVERIFY2(bar <= picture.width() / stats::TotalsHistogram::kLeastBands,
             qPrintable(QStringLiteral("a bar %1 pixels wide of %2").arg(bar).arg(picture.width())));
}

// Each side's dashed average and shaded band are named above the chart, where no game is drawn,
// at the least width the chart is given.
void TestStatistics::theLegendExplainsTheBandsClearOfTheGames()
{
    stats::TotalsPlot plot;
    plot.resize(plot.minimumSize());
    const QList<stats::TotalsPlot::LegendEntry> legend = plot.legend();
    QStringList bands;
    for (const auto &entry : legend) {
        QVERIFY2(QRectF(plot.rect()).contains(entry.rect), qPrintable(entry.text));
        QVERIFY2(entry.rect.bottom() <= plot.plotArea().top(), qPrintable(entry.text));
        for (const auto &other : legend)
            QVERIFY(&entry == &other || !entry.rect.intersects(other.rect));
        if (entry.key == stats::TotalsPlot::Key::Band)
            bands << entry.text;
    }
    QCOMPARE(bands, QStringList{QStringLiteral("moyenne ± écart type")});
}

void TestStatistics::theChartIsTheLastFinishedGamesWhateverIsPlayedSince_data()
{
    // A whole game played and saved, then the player's keys and moves in the next one, in order:
    // c the key C, t the throws up to the hand, p the hand placed and the computer's reply, z
    // Ctrl+Z; the key T opens the window after them.
    QTest::addColumn<QString>("moves");
    QTest::addColumn<bool>("advisedGame");      // "Conseil" on during the whole game saved
    QTest::newRow("Conseil never on") << "tp tp" << false;
    QTest::newRow("Conseil on, then off before the turn") << "cc tp" << false;
    QTest::newRow("one turn with Conseil") << "c tp" << false;
    QTest::newRow("a turn without Conseil between two with it") << "c tp c tp c tp" << false;
    QTest::newRow("taken back and placed again without Conseil") << "c tp c t c pz c p" << false;
    QTest::newRow("taken back and placed again with Conseil") << "c tp c t c pz p" << false;
    QTest::newRow("the game saved played with Conseil, nothing since") << "" << true;
}

// The chart of the points lost is the review's of the file's last finished game: each of its
// fourteen turns has the review's figure, with or without "Conseil" then, and what is played since
// in the game under way changes none of it.
void TestStatistics::theChartIsTheLastFinishedGamesWhateverIsPlayedSince()
{
    QFETCH(QString, moves);
    QFETCH(bool, advisedGame);
    TempWorkDir dir(kHeaderOnly);
    TForm1 f;
    f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = f.hooks().PauseBetweenThrowsMs = 0;
    f.hooks().SeedSource = [seed = 777u]() mutable { return seed += 31; };
    f.FormActivate();
    f.coach()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<advisor::Strategy>(wholeTable());
    });
    // The table in the advice's cache, where the review reads it.
    const QString cache = game::userFolder(QStandardPaths::CacheLocation);
    QVERIFY(QDir().mkpath(cache));
    QVERIFY(wholeTable().save(QDir(cache).filePath(QStringLiteral("conseil.bin"))));
    if (advisedGame) {
        QTest::keyClick(&f, Qt::Key_C);
        waitUntil([&] { return f.coach()->ready(); });
    }
    {
        // The first question answered Yes: the game is saved, and the next one begins.
        BoxAnswerer answers({QMessageBox::Yes, QMessageBox::Ok});
        for (int turn = 0; turn < 14; ++turn) {
            throwToTheHand(f);
            placeAndLetTheComputerReply(f);
            if (QTest::currentTestFailed())
                return;
        }
        waitUntil([&] { return answers.remaining() == 0 || f.match()->underWay() || !f.match()->finished(); });
    }
    const history::GamesRead read = history::readGames(dir.file(QStringLiteral("Parties.txt")));
    QCOMPARE(read.games.size(), 1);
    const review::GameReview saved = review::analyse(read.games.constFirst(), wholeTable());
    if (advisedGame) {
        QTest::keyClick(&f, Qt::Key_C);   // off for what follows
        QVERIFY(!f.coach()->isOn());
    }
    for (const QChar move : moves) {
        switch (move.toLatin1()) {
        case 'c':
            QTest::keyClick(&f, Qt::Key_C);
            waitUntil([&] { return !f.coach()->isOn() || f.coach()->ready(); });
            break;
        case 't': throwToTheHand(f); break;
        case 'p': placeAndLetTheComputerReply(f); break;
        case 'z':
            QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
            QVERIFY(f.match()->sheetOpen());
            break;
        }
        if (QTest::currentTestFailed())
            return;
    }
    QTest::keyClick(&f, Qt::Key_T);
    stats::StatisticsWindow *w = f.statistics();
    QVERIFY(w && w->isVisible());
    waitUntil([&] { return !w->lostExpectationPending(); });
    QVERIFY(w->lostPlot()->isVisible());

    // Read aloud, every turn with its figure; the sentence adds them up and counts the turns.
    const QLocale numbers = game::numberLocale();
    const review::TurnLosses lost = saved.lostPerTurn(game::kPlayerSeat);
    QStringList turns;
    double total = 0;
    for (int t = 1; t <= 14; ++t) {
        QVERIFY(lost[size_t(t)]);
        QCOMPARE(w->lostPlot()->losses()[size_t(t)], lost[size_t(t)]);
        turns << QStringLiteral("tour %1 : %2").arg(t).arg(numbers.toString(*lost[size_t(t)], 'f', 1));
        total += *lost[size_t(t)];
    }
    // As a screen reader reads the chart: its title, then its turns.
    QAccessibleInterface *chart = QAccessible::queryAccessibleInterface(w->lostPlot());
    QVERIFY(chart);
    QCOMPARE(chart->text(QAccessible::Name),
             QStringLiteral("Points d'espérance perdus par tour : ") + turns.join(QStringLiteral(", ")));
    QCOMPARE(w->lostExpectationText(),
             turns.join(QStringLiteral(", ")) + QLatin1Char('\n')
                 + QStringLiteral("En tout : %1 points d'espérance perdus sur 14 tours de la dernière partie terminée (%2, "
                                  "Ordinateur). Un joueur parfait marque en moyenne %3 points.")
                       .arg(numbers.toString(total, 'f', 1),
                            numbers.toString(read.games.constFirst().date, QLocale::ShortFormat),
                            numbers.toString(wholeTable().optimum(), 'f', 1)));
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
    TestStatistics test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_statistics.moc"
