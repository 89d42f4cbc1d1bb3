// The statistics window on a real form: how it opens, what it shows, how it follows the history,
// and what a screen reader reads of its charts.
#include <QAccessible>
#include <QScrollBar>
#include <QtTest>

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

QString descriptionOf(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Description) : QString();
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
    f.SG->setCells(1, 17, QStringLiteral("250"));
    f.SG->setCells(2, 17, QStringLiteral("90"));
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
}

QTEST_MAIN(TestStatistics)
#include "test_statistics.moc"
