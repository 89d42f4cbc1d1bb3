// The window as it opens: its controls, the score sheet laid out at start, the new-turn reset
// and which presses move the window.
#include <QtTest>

#include "app/Unit1.h"
#include "widgets/BankImg.h"
#include "widgets/Tray.h"
#include "tests/testsupport.h"

class TestWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Showing the window reads the history: give it one so no box asks about a missing file.
        f.open(kHeaderOnly);
        f->FormActivate();
    }
    void cleanup()
    {
        f.reset();
    }

    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void windowIsBorderlessAndSized();
    void panelsAndGridLieAboveEveryOtherControl();
    void timersAreOffWithTheirIntervals();
    void freshSheetShowsLabelsEmptyCellsAndZeroTotals();
    void sheetCannotBeTypedInAndHasNoScrollBars();
    void sheetShowsTheWindowBeyondItsLastCells();
    void startOfGameLeavesTheFirstTurnReady();
    void activatingAgainDoesNotRestartTheGame();
    void newTurnResetsTheTurnAndLeavesTheRest();
    void pressMovesTheWindowOnlyOnTheBareSurface_data();
    void pressMovesTheWindowOnlyOnTheBareSurface();
    void dragOnTheBareSurfaceMovesTheWindowByTheDrag();

private:
    QWidget *control(const QString &name) const { return f->findChild<QWidget *>(name); }
    FormFixture f;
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
    QTest::newRow("help") << "BA00" << QRect(671, 0, 45, 25) << "" << "Aide (touche F1)" << true;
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
        QCOMPARE(f->mark(i)->text(), QStringLiteral("GARDER"));
        QCOMPARE(f->mark(i)->toolTip(), QString::number(i));
        QCOMPARE(f->die(i)->size(), QSize(58, 62));
    }
    QCOMPARE(f->Bank->Rows(), 1);
    QCOMPARE(f->Bank->Cols(), 6);
    QCOMPARE(f->Lmoi->count(), 1);
    QCOMPARE(f->Lmoi->text(0), QStringLiteral("000"));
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

void TestWindow::sheetShowsTheWindowBeyondItsLastCells()
{
    const QImage sheet = f->SG->grab().toImage();
    const QRgb window = qRgb(82, 104, 118);
    const int right = f->SG->columnViewportPosition(2) + f->SG->columnWidth(2);
    const int bottom = f->SG->rowViewportPosition(17) + f->SG->rowHeight(17);
    QVERIFY(right < sheet.width() && bottom < sheet.height());
    for (int y = 0; y < sheet.height(); y += 7)
        for (int x = right; x < sheet.width(); ++x)
            QCOMPARE(sheet.pixel(x, y) & 0xFFFFFF, window & 0xFFFFFF);
    for (int x = 0; x < sheet.width(); x += 7)
        for (int y = bottom; y < sheet.height(); ++y)
            QCOMPARE(sheet.pixel(x, y) & 0xFFFFFF, window & 0xFFFFFF);
}

void TestWindow::startOfGameLeavesTheFirstTurnReady()
{
    QVERIFY(f->LanceD->isEnabled());
    QVERIFY(!f->Valider->isEnabled());
    QVERIFY(!f->SG->isEnabled());
    QVERIFY(f->Scores->isHidden());
    QCOMPARE(f->Label5->text(), QString());
    QCOMPARE(f->Mem->text(), QStringLiteral("0"));
    QCOMPARE(f->state().ThrowNo, 0);
    QCOMPARE(f->state().CpuTurn, 0);
    QCOMPARE(f->state().CpuTurnsPlayed, 0);
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(f->die(i)->Left(), -74);
        QCOMPARE(f->mark(i)->Left(), -60);
    }
    for (int k = 1; k <= 14; ++k)
        QCOMPARE(f->state().PlayerScore[k], 0);
    QCOMPARE(f->startDir(), QDir::currentPath());
}

void TestWindow::activatingAgainDoesNotRestartTheGame()
{
    fillCell(*f, 1, 3, 9);
    f->state().PlayerScore[3] = 9;
    f->state().CpuTurn = 4;
    f->Scores->show();
    f->FormActivate();
    QCOMPARE(f->SG->Cells(1, 3), QStringLiteral("9"));
    QCOMPARE(f->state().PlayerScore[3], 9);
    QCOMPARE(f->state().CpuTurn, 4);
    QVERIFY(!f->Scores->isHidden());
}

void TestWindow::newTurnResetsTheTurnAndLeavesTheRest()
{
    game::GameState &st = f->state();
    // A turn in full swing.
    st.Tir3 = st.Cleft = st.Ctop = QStringList(15, QStringLiteral("3"));
    st.Res = {"1", "2", "3", "4", "5"};
    st.SumOffer = 15;
    st.PetiteSuiteOffer = 25;
    st.GrandeSuiteOffer = st.YamOffer = st.CarreOffer = st.FullOffer = st.BrelanOffer = 7;
    st.ThrowNo = 3;
    st.ThrowBase = 10;
    f->Mem->setText(QStringLiteral("10"));
    for (int s = 1; s <= 29; ++s)
        st.SpotTaken[s] = s % 2;
    for (int i = 1; i <= 5; ++i) {
        f->mark(i)->move(100, 100);
        f->die(i)->move(216, 177);
        f->die(i)->Tag = i;
        f->tray().setFrame(i, i);
        st.FacePoints[i] = i;
    }
    st.FacePoints[6] = 6;
    f->LanceD->setEnabled(false);
    f->SG->setEnabled(true);
    f->Valider->setEnabled(true);
    f->Label5->setText(QStringLiteral("Vous avez un Full!"));

    f->NewTurn();

    QVERIFY(st.Tir3.isEmpty() && st.Cleft.isEmpty() && st.Ctop.isEmpty() && st.Res.isEmpty());
    QCOMPARE(st.SumOffer + st.PetiteSuiteOffer + st.GrandeSuiteOffer + st.YamOffer + st.CarreOffer + st.FullOffer
                 + st.BrelanOffer,
             0);
    QCOMPARE(st.ThrowNo, 0);
    QCOMPARE(st.ThrowBase, 0);
    QCOMPARE(f->Mem->text(), QStringLiteral("0"));
    for (int s = 1; s <= 29; ++s)
        QCOMPARE(st.SpotTaken[s], 0);
    for (int i = 1; i <= 6; ++i)
        QCOMPARE(st.FacePoints[i], 0);
    QVERIFY(f->LanceD->isEnabled());
    QVERIFY(!f->SG->isEnabled());
    QCOMPARE(f->Label5->text(), QString());
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(f->mark(i)->Left(), -60);
        QCOMPARE(f->die(i)->Left(), -74);
        // Left alone: only read while a die is kept, or restarted by the next throw.
        QCOMPARE(f->die(i)->Top(), 177);
        QCOMPARE(f->die(i)->Tag, i);
        QCOMPARE(f->tray().frame(i), i);
    }
    QVERIFY(f->Valider->isEnabled());
}

void TestWindow::pressMovesTheWindowOnlyOnTheBareSurface_data()
{
    QTest::addColumn<QString>("target");     // a control's name, or "" for the window itself
    QTest::addColumn<QPoint>("at");          // in the target's coordinates
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("sheetEnabled");
    QTest::addColumn<bool>("validerEnabled");
    QTest::addColumn<bool>("lanceDEnabled");
    QTest::addColumn<bool>("moves");
    const int left = Qt::LeftButton;
    QTest::newRow("bare surface") << "" << QPoint(620, 300) << left << false << false << true << true;
    QTest::newRow("bare surface, right button") << "" << QPoint(620, 20) << int(Qt::RightButton) << false << false << true << true;
    QTest::newRow("tray picture") << "Image0" << QPoint(200, 200) << left << false << false << true << false;
    QTest::newRow("instruction label") << "Label6" << QPoint(20, 10) << left << false << false << true << false;
    QTest::newRow("enabled throw button") << "LanceD" << QPoint(50, 30) << left << false << false << true << false;
    QTest::newRow("move button without handler") << "BDE1" << QPoint(20, 12) << left << false << false << true << false;
    QTest::newRow("sheet between turns") << "SG" << QPoint(80, 100) << left << false << false << true << true;
    QTest::newRow("sheet open for a choice") << "SG" << QPoint(80, 100) << left << true << false << true << false;
    QTest::newRow("Valider before the first throw") << "Valider" << QPoint(100, 15) << left << false << false << true << true;
    QTest::newRow("Valider after a throw") << "Valider" << QPoint(100, 15) << left << false << true << true << false;
    QTest::newRow("throw button after the third throw") << "LanceD" << QPoint(50, 30) << left << false << false << false << true;
}

void TestWindow::pressMovesTheWindowOnlyOnTheBareSurface()
{
    QFETCH(QString, target);
    QFETCH(QPoint, at);
    QFETCH(int, button);
    QFETCH(bool, sheetEnabled);
    QFETCH(bool, validerEnabled);
    QFETCH(bool, lanceDEnabled);
    QFETCH(bool, moves);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->SG->setEnabled(sheetEnabled);
    f->Valider->setEnabled(validerEnabled);
    f->LanceD->setEnabled(lanceDEnabled);
    QWidget *w = target.isEmpty() ? static_cast<QWidget *>(f.get()) : control(target);
    QVERIFY(w);
    QSignalSpy moveStarts(f.get(), &TForm1::moveStarted);
    // Presses come from the platform window and reach the widget under the mouse.
    const QPoint inWindow = w->mapTo(f.get(), at);
    QTest::mousePress(f->windowHandle(), Qt::MouseButton(button), {}, inWindow);
    QTest::mouseRelease(f->windowHandle(), Qt::MouseButton(button), {}, inWindow);
    QCOMPARE(moveStarts.size(), moves ? 1 : 0);
}

void TestWindow::dragOnTheBareSurfaceMovesTheWindowByTheDrag()
{
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    const QPoint start = f->pos();
    const QPoint grip(620, 300);
    QSignalSpy moveStarts(f.get(), &TForm1::moveStarted);
    QTest::mousePress(f.get(), Qt::LeftButton, {}, grip);
    QTest::mouseMove(f.get(), grip + QPoint(30, 20));
    QTest::mouseRelease(f.get(), Qt::LeftButton, {}, grip + QPoint(30, 20));
    QCOMPARE(moveStarts.size(), 1);
    QTRY_COMPARE(f->pos(), start + QPoint(30, 20));
}

QTEST_MAIN(TestWindow)
#include "test_window.moc"
