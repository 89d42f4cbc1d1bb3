// The window as it opens: its controls, the score sheet laid out at start, the new-turn reset
// and which presses move the window.
#include <QtTest>

#include "app/Unit1.h"
#include "dice/BankImg.h"
#include "tests/testsupport.h"

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        FDir = std::make_unique<TempWorkDir>();
        // Showing the window reads the history: give it one so no box asks about a missing file.
        QVERIFY(FDir->writeFile(QStringLiteral("Scores.txt"), "000000\r\n"));
        f = std::make_unique<TForm1>();
        f->FormActivate();
    }
    void cleanup()
    {
        f.reset();
        FDir.reset();
    }

    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void windowIsBorderlessAndSized();
    void panelsAndGridLieAboveEveryOtherControl();
    void timersAreOffWithTheirIntervals();
    void freshSheetShowsLabelsEmptyCellsAndZeroTotals();
    void sheetCannotBeTypedInAndHasNoScrollBars();
    void startOfGameLeavesTheFirstTurnReady();
    void activatingAgainDoesNotRestartTheGame();
    void newTurnResetsTheTurnAndLeavesTheRest();
    void pressMovesTheWindowOnlyOnTheBareSurface_data();
    void pressMovesTheWindowOnlyOnTheBareSurface();
    void dragOnTheBareSurfaceMovesTheWindowByTheDrag();

private:
    QWidget *control(const QString &name) const { return f->findChild<QWidget *>(name); }
    std::unique_ptr<TempWorkDir> FDir;
    std::unique_ptr<TForm1> f;
};

void TestWindow::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<bool>("visible");
    // Dice and keep marks are left out: the start of the game parks them.
    QTest::newRow("tray") << "Image0" << QRect(6, 8, 578, 456) << "" << "" << true;
    QTest::newRow("instruction") << "Label6" << QRect(676, 500, 132, 57)
                                 << "Placez votre résultat\n en cliquant dans la\ncase de votre choix" << "" << true;
    QTest::newRow("Mem") << "Mem" << QRect(568, 72, 17, 17) << "0" << "" << false;
    QTest::newRow("bank") << "Bank" << QRect(120, 422, 348, 60) << "" << "" << false;
    QTest::newRow("message line") << "Label5" << QRect(120, 16, 457, 25) << "" << "" << true;
    QTest::newRow("arrow 1") << "Image2" << QRect(590, 466, 16, 16) << "" << "" << true;
    QTest::newRow("arrow 2") << "Image3" << QRect(395, 509, 16, 16) << "" << "" << true;
    QTest::newRow("move") << "BDE1" << QRect(718, 0, 45, 25) << "" << "Déplacement" << true;
    QTest::newRow("help") << "BA00" << QRect(671, 0, 45, 25) << "" << "Aide" << true;
    QTest::newRow("author") << "BI0" << QRect(8, 0, 45, 25) << "" << "Site Auteur" << true;
    QTest::newRow("throw") << "LanceD" << QRect(542, 486, 109, 74) << "Lancer les Dés" << "" << true;
    QTest::newRow("history") << "BitBtn1" << QRect(8, 531, 249, 31) << "Voir le tableau des Scores" << "" << true;
    QTest::newRow("validate") << "Valider" << QRect(282, 531, 240, 31) << "Valider avant le 3ème Lancé" << ""
                              << true;
    QTest::newRow("credit") << "Label3" << QRect(58, 8, 66, 13) << "Yams 1.0" << "" << true;
    QTest::newRow("panel") << "Scores" << QRect(194, 16, 233, 400) << "" << "" << false;
    QTest::newRow("TOI") << "Label1" << QRect(148, 8, 33, 23) << "TOI" << "" << true;
    QTest::newRow("MOI") << "Label2" << QRect(50, 8, 36, 23) << "MOI" << "" << true;
    QTest::newRow("close panel") << "SpeedButton1" << QRect(32, 328, 169, 30) << "Fermer le Tableau" << "" << true;
    QTest::newRow("erase") << "SpeedButton2" << QRect(32, 364, 169, 26) << "Efface les scores" << "" << true;
    QTest::newRow("cpu list") << "Lcpu" << QRect(128, 33, 73, 289) << "" << "" << true;
    QTest::newRow("my list") << "Lmoi" << QRect(32, 33, 73, 289) << "" << "" << true;
    QTest::newRow("sheet") << "SG" << QRect(673, 29, 137, 470) << ""
                           << "Cliquez sur 1 case pour valider votre résultat" << true;
    QTest::newRow("close frame") << "PanQ" << QRect(767, 0, 47, 25) << "" << "" << true;
    QTest::newRow("close") << "BB3" << QRect(0, 0, 45, 25) << "" << "Fermer" << true;
}

void TestWindow::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    QFETCH(QString, tooltip);
    QFETCH(bool, visible);
    QWidget *w = control(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), geometry);
    QCOMPARE(w->toolTip(), tooltip);
    QCOMPARE(!w->isHidden(), visible);
    if (auto *label = qobject_cast<QLabel *>(w))
        QCOMPARE(label->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        QCOMPARE(button->text(), text);
}

void TestWindow::windowIsBorderlessAndSized()
{
    QCOMPARE(f->size(), QSize(816, 568));
    QCOMPARE(f->windowTitle(), QStringLiteral("Form1"));
    QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f->palette().color(QPalette::Window), QColor(82, 104, 118));
    QCOMPARE(f->font().pixelSize(), 11);
    // The keep marks carry their die's number as a tooltip.
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(f->Lab(i)->text(), QStringLiteral("GARDER"));
        QCOMPARE(f->Lab(i)->toolTip(), QString::number(i));
        QCOMPARE(f->Img(i)->size(), QSize(58, 62));
    }
    QCOMPARE(f->Bank->Rows(), 1);
    QCOMPARE(f->Bank->Cols(), 6);
    QCOMPARE(f->Lmoi->count(), 1);
    QCOMPARE(f->Lmoi->item(0)->text(), QStringLiteral("000"));
}

void TestWindow::panelsAndGridLieAboveEveryOtherControl()
{
    const QObjectList children = f->children();
    auto stackIndex = [&](const char *name) { return children.indexOf(control(QString::fromLatin1(name))); };
    const int lowestTop = std::min({stackIndex("Scores"), stackIndex("SG"), stackIndex("PanQ")});
    for (const char *name : {"Image0", "Label6", "Img1", "Img5", "Lab5", "Label5", "LanceD", "BitBtn1", "Valider",
                             "Label3", "BDE1", "BA00", "BI0"})
        QVERIFY2(stackIndex(name) < lowestTop, name);
    // Among pictures and labels, the table's order is the painting order: dice over the tray, marks over dice.
    QVERIFY(stackIndex("Image0") < stackIndex("Img1"));
    QVERIFY(stackIndex("Img5") < stackIndex("Lab1"));
    QVERIFY(stackIndex("Lab5") < stackIndex("Label5"));
}

void TestWindow::timersAreOffWithTheirIntervals()
{
    TForm1 fresh;
    const int intervals[8] = {0, 10, 10, 10, 10, 10, 1, 10};
    for (int i = 1; i <= 7; ++i) {
        auto *t = fresh.findChild<QTimer *>(QStringLiteral("Timer%1").arg(i));
        QVERIFY(t);
        QCOMPARE(t->interval(), intervals[i]);
        QVERIFY(!t->isActive());
    }
    fresh.FormActivate();
    for (QTimer *t : {fresh.Timer1, fresh.Timer2, fresh.Timer3, fresh.Timer4, fresh.Timer5, fresh.Timer6, fresh.Timer7})
        QVERIFY(!t->isActive());
}

void TestWindow::freshSheetShowsLabelsEmptyCellsAndZeroTotals()
{
    const QStringList labels = {"   JC", "    1", "    2", "    3", "    4", "    5", "    6", " BONUS", " TOTAL",
                                "  PLUS", " MOINS", "-SUITE", "+SUITE", " BRELAN", "  FULL", " CARRE", "  YAM",
                                "TOTAUX"};
    QCOMPARE(f->SG->columnCount(), 3);
    QCOMPARE(f->SG->rowCount(), 18);
    for (int row = 0; row <= 17; ++row)
        QCOMPARE(f->SG->item(row, 0)->text(), labels[row]);
    QCOMPARE(f->SG->Cells(1, 0), QStringLiteral("MOI"));
    QCOMPARE(f->SG->Cells(2, 0), QStringLiteral("CPU"));
    for (int row = 1; row <= 17; ++row)
        for (int col = 1; col <= 2; ++col) {
            const bool computed = row == 7 || row == 8 || row == 17;
            QCOMPARE(f->SG->Cells(col, row), computed ? QStringLiteral("0") : QString());
        }
    // The layout's 52/46/52 give way to the game's widths.
    QCOMPARE(f->SG->ColWidths(0), 60);
    QCOMPARE(f->SG->ColWidths(1), 34);
    QCOMPARE(f->SG->ColWidths(2), 34);
    for (int row = 0; row <= 17; ++row)
        QCOMPARE(f->SG->RowHeights(row), 24);
    QCOMPARE(f->SG->font().pixelSize(), 11);
    QVERIFY(f->SG->font().bold());
}

void TestWindow::sheetCannotBeTypedInAndHasNoScrollBars()
{
    QCOMPARE(f->SG->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(f->SG->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(f->SG->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(f->SG->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Every row fits: the last row ends inside the grid.
    QVERIFY(f->SG->rowViewportPosition(17) + f->SG->rowHeight(17) <= f->SG->viewport()->height());
    // A press anywhere in a cell finds that cell; a grid line between cells finds none of them.
    for (int row = 0; row <= 17; ++row)
        for (int col = 0; col <= 2; ++col) {
            const QRect cell = f->SG->CellRect(col, row);
            QCOMPARE(cell.size(), QSize(f->SG->ColWidths(col), 24));
            for (const QPoint p : {cell.topLeft(), cell.center(), cell.bottomRight()}) {
                int c = -1, r = -1;
                f->SG->MouseToCell(p.x(), p.y(), c, r);
                QCOMPARE(QPoint(c, r), QPoint(col, row));
            }
        }
    int c = 0, r = 0;
    f->SG->MouseToCell(f->SG->width() + 3, 10, c, r);
    QCOMPARE(QPoint(c, r), QPoint(-1, -1));
}

void TestWindow::startOfGameLeavesTheFirstTurnReady()
{
    QVERIFY(f->LanceD->isEnabled());
    QVERIFY(!f->Valider->isEnabled());
    QVERIFY(!f->SG->isEnabled());
    QVERIFY(f->Scores->isHidden());
    QCOMPARE(f->Label5->text(), QString());
    QCOMPARE(f->Mem->text(), QStringLiteral("0"));
    QCOMPARE(f->ThrowNo, 0);
    QCOMPARE(f->CpuTurn, 0);
    QCOMPARE(f->CpuTurnsPlayed, 0);
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(f->Img(i)->Left(), -74);
        QCOMPARE(f->Lab(i)->Left(), -60);
    }
    for (int k = 1; k <= 14; ++k)
        QCOMPARE(f->PlayerScore[k], 0);
    QCOMPARE(f->StartDir, QDir::currentPath());
}

void TestWindow::activatingAgainDoesNotRestartTheGame()
{
    f->SG->setCells(1, 3, QStringLiteral("9"));
    f->PlayerScore[3] = 9;
    f->CpuTurn = 4;
    f->Scores->show();
    f->FormActivate();
    QCOMPARE(f->SG->Cells(1, 3), QStringLiteral("9"));
    QCOMPARE(f->PlayerScore[3], 9);
    QCOMPARE(f->CpuTurn, 4);
    QVERIFY(!f->Scores->isHidden());
}

void TestWindow::newTurnResetsTheTurnAndLeavesTheRest()
{
    // A turn in full swing.
    f->Tir3 = f->Cleft = f->Ctop = QStringList(15, QStringLiteral("3"));
    f->Res = {"1", "2", "3", "4", "5"};
    f->SumOffer = 15;
    f->PetiteSuiteOffer = 25;
    f->GrandeSuiteOffer = f->YamOffer = f->CarreOffer = f->FullOffer = f->BrelanOffer = 7;
    f->ThrowNo = 3;
    f->ThrowBase = 10;
    f->Mem->setText(QStringLiteral("10"));
    for (int s = 1; s <= 29; ++s)
        f->SpotTaken[s] = s % 2;
    for (int i = 1; i <= 5; ++i) {
        f->Lab(i)->move(100, 100);
        f->Img(i)->move(216, 177);
        f->Img(i)->Tag = i;
        f->DieFrame[i] = i;
        f->FacePoints[i] = i;
    }
    f->FacePoints[6] = 6;
    f->LanceD->setEnabled(false);
    f->SG->setEnabled(true);
    f->Valider->setEnabled(true);
    f->Label5->setText(QStringLiteral("Vous avez un Full!"));

    f->NewTurn();

    QVERIFY(f->Tir3.isEmpty() && f->Cleft.isEmpty() && f->Ctop.isEmpty() && f->Res.isEmpty());
    QCOMPARE(f->SumOffer + f->PetiteSuiteOffer + f->GrandeSuiteOffer + f->YamOffer + f->CarreOffer + f->FullOffer
                 + f->BrelanOffer,
             0);
    QCOMPARE(f->ThrowNo, 0);
    QCOMPARE(f->ThrowBase, 0);
    QCOMPARE(f->Mem->text(), QStringLiteral("0"));
    for (int s = 1; s <= 29; ++s)
        QCOMPARE(f->SpotTaken[s], 0);
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(f->FacePoints[i], 0);
    QVERIFY(f->LanceD->isEnabled());
    QVERIFY(!f->SG->isEnabled());
    QCOMPARE(f->Label5->text(), QString());
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(f->Lab(i)->Left(), -60);
        QCOMPARE(f->Img(i)->Left(), -74);
        // Left alone: only read while a die is kept, or restarted by the next throw.
        QCOMPARE(f->Img(i)->Top(), 177);
        QCOMPARE(f->Img(i)->Tag, i);
        QCOMPARE(f->DieFrame[i], i);
    }
    QVERIFY(f->Valider->isEnabled());
}

void TestWindow::pressMovesTheWindowOnlyOnTheBareSurface_data()
{
    QTest::addColumn<QString>("target");     // a control's name, or "" for the window itself
    QTest::addColumn<QPoint>("at");          // in the target's coordinates
    QTest::addColumn<bool>("sheetEnabled");
    QTest::addColumn<bool>("validerEnabled");
    QTest::addColumn<bool>("moves");
    QTest::newRow("bare surface") << "" << QPoint(620, 300) << false << false << true;
    QTest::newRow("bare surface, right button") << "" << QPoint(620, 20) << false << false << true;
    QTest::newRow("tray picture") << "Image0" << QPoint(200, 200) << false << false << false;
    QTest::newRow("instruction label") << "Label6" << QPoint(20, 10) << false << false << false;
    QTest::newRow("enabled throw button") << "LanceD" << QPoint(50, 30) << false << false << false;
    QTest::newRow("move button without handler") << "BDE1" << QPoint(20, 12) << false << false << false;
    QTest::newRow("sheet between turns") << "SG" << QPoint(80, 100) << false << false << true;
    QTest::newRow("sheet open for a choice") << "SG" << QPoint(80, 100) << true << false << false;
    QTest::newRow("Valider before the first throw") << "Valider" << QPoint(100, 15) << false << false << true;
    QTest::newRow("Valider after a throw") << "Valider" << QPoint(100, 15) << false << true << false;
    QTest::newRow("throw button after the third throw") << "LanceD" << QPoint(50, 30) << false << false << true;
}

void TestWindow::pressMovesTheWindowOnlyOnTheBareSurface()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(bool, sheetEnabled);
    QFETCH(bool, validerEnabled);
    QFETCH(bool, moves);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->SG->setEnabled(sheetEnabled);
    f->Valider->setEnabled(validerEnabled);
    if (QTest::currentDataTag() == QByteArray("throw button after the third throw"))
        f->LanceD->setEnabled(false);
    QWidget *w = target.isEmpty() ? static_cast<QWidget *>(f.get()) : control(target);
    QVERIFY(w);
    // Presses come from the platform window and reach the widget under the mouse.
    const QPoint inWindow = w->mapTo(f.get(), at);
    const Qt::MouseButton button = QTest::currentDataTag() == QByteArray("bare surface, right button")
                                       ? Qt::RightButton : Qt::LeftButton;
    QTest::mousePress(f->windowHandle(), button, {}, inWindow);
    QTest::mouseRelease(f->windowHandle(), button, {}, inWindow);
    QCOMPARE(f->WindowMovesStarted, moves ? 1 : 0);
}

void TestWindow::dragOnTheBareSurfaceMovesTheWindowByTheDrag()
{
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    const QPoint start = f->pos();
    const QPoint grip(620, 300);
    QTest::mousePress(f.get(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(f.get(), grip + QPoint(30, 20));
    QTest::mouseRelease(f.get(), Qt::LeftButton, {}, grip + QPoint(30, 20));
    QCOMPARE(f->WindowMovesStarted, 1);
    QTRY_COMPARE(f->pos(), start + QPoint(30, 20));
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
