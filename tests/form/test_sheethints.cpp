// What the sheet and the throw button show a player beside the scores, on a real window offscreen:
// the shade under the mouse, only over a cell a click would fill; the score preview, off until
// asked, remembered, and only in the open cells of whoever plays; the pips of the throws left.
#include <QtTest>

#include "app/Unit1.h"
#include "art/Palette.h"
#include "game/Settings.h"
#include "opponent/OpponentSwitch.h"
#include "scoring/PreviewSwitch.h"
#include "tests/testsupport.h"

using game::Adversary;
namespace sheet = game::sheet;

namespace {

// The fourteen rows a player fills by hand. Rows 7 and 8 are left out: the mouse tests treat row 7
// as computed, and no preview is expected in either. The whole game step walks this list in order,
// so the last entry, row 16, is the cell that ends the game.
const int kCategoryRows[14] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};

// A throw showing `hand`, stopped there with "Valider" and gathered: the sheet takes it.
void throwHand(TForm1 &f, const QString &hand)
{
    // The click has to come first: it starts the throw, and the wanted faces are then written over
    // the dice while they are still in the air. Written before the click, they could be replaced
    // by the throw itself.
    f.LanceDClick(f.LanceD);
    // One character goes to each die, starting at ThrowBase, which is read after the click. The
    // hand needs five characters, since mid() past the end gives an empty string.
    for (int i = 0; i < 5; ++i)
        f.state().Tir3[f.state().ThrowBase + i] = hand.mid(i, 1);
    landDice(f);
    f.ValiderClick(f.Valider);
    f.Timer6Timer();
}

// The point is in the grid widget's coordinates, not its viewport's, so callers that send mouse
// events convert it first.
QPoint cellCentre(const TForm1 &f, int col, int row)
{
    return f.SG->CellRect(col, row).center();
}

// The mouse over a cell of the sheet, or off it, as the window delivers it.
void hover(TForm1 &f, int col, int row)
{
    // The event goes to the viewport, so the cell's centre is mapped from the grid into viewport
    // coordinates. Without that, any frame or margin around the viewport would shift the point.
    const QPoint at = f.SG->viewport()->mapFrom(f.SG, cellCentre(f, col, row));
    QMouseEvent move(QEvent::MouseMove, at, f.SG->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the shade is already up to date when this returns and no
    // event loop has to run.
    QApplication::sendEvent(f.SG->viewport(), &move);
}

void leaveSheet(TForm1 &f)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.SG->viewport(), &leave);
}

// A real click: the grid's own press and release, which select the cell, then the game's handler.
void clickCell(TForm1 &f, int col, int row)
{
    // QTest::mouseClick sends the press and release without a move before them. Hovering first
    // leaves the mouse over the clicked cell, which the rows with "the mouse still there" count
    // on.
    hover(f, col, row);
    QTest::mouseClick(f.SG->viewport(), Qt::LeftButton, Qt::NoModifier, f.SG->viewport()->mapFrom(f.SG, cellCentre(f, col, row)));
}

// Fires Timer7 by hand until it stops, so the computer's turn takes no real time. It does nothing
// when the timer is idle, and the guard of 200 ticks keeps a turn that never ends from hanging the
// test.
void playComputersTurn(TForm1 &f)
{
    for (int guard = 0; guard < 200 && f.Timer7->isActive(); ++guard)
        f.Timer7Timer();
}

// The cells the sheet paints shaded: a pixel of each cell's top, clear of its text, its preview
// and the keyboard's frame, differs from the cells' own colour.
QStringList shadedOnScreen(const TForm1 &f)
{
    // The whole grid is painted once and every cell is read from that one picture, so the test
    // sees what is really drawn and not a flag in the grid.
    const QImage shot = f.SG->grab().toImage();
    QStringList shaded;
    for (int row = 1; row < sheet::kRowCount; ++row)
        for (int col = 1; col < sheet::kColumnCount; ++col) {
            // The sample point is halfway across the cell and 4 pixels below its top edge. Row 0
            // and column 0, the headings, are never sampled.
            const QRect cell = f.SG->CellRect(col, row);
            if (shot.pixelColor(cell.center().x(), cell.top() + 4) != art::kWindowColor)
                shaded << QStringLiteral("%1,%2").arg(col).arg(row);
        }
    return shaded;
}

// Every preview on the sheet, "col,row=points".
QStringList previews(const TForm1 &f)
{
    // The list runs row by row, and column by column within a row. Expected lists must keep that
    // order, because they are compared as lists. A preview of "0" counts as shown; only an empty
    // string means none.
    QStringList shown;
    for (int row = 1; row < sheet::kRowCount; ++row)
        for (int col = 1; col < sheet::kColumnCount; ++col)
            if (const QString p = f.SG->cellPreview(col, row); !p.isEmpty())
                shown << QStringLiteral("%1,%2=%3").arg(col).arg(row).arg(p);
    return shown;
}

} // namespace

// QtTest runs init() and cleanup() around every data row, so each row gets its own window and no
// row depends on the one before it.
class TestSheetHints : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void onlyACellAClickWouldFillIsShaded_data();
    void onlyACellAClickWouldFillIsShaded();
    void thePreviewShowsWhatEachOpenCellWouldScore_data();
    void thePreviewShowsWhatEachOpenCellWouldScore();
    void thePreviewIsRememberedAndOffByDefault();
    void thePipsCountTheThrowsLeft_data();
    void thePipsCountTheThrowsLeft();

private:
    // The opponent is chosen before FormShow and FormActivate run, so the game starts with it. The
    // fixed size keeps the exact geometry checks and the sampled pixels the same on each run.
    void start(Adversary opponent)
    {
        f->opponentSwitch()->choose(opponent);
        f->FormShow();
        f->FormActivate();
        f->resize(816, 568);
        f->show();
    }

    FormFixture f;
};

void TestSheetHints::init()
{
    f.open(kHeaderOnly);
    // Each window draws its seeds from 77 upwards, 77, 78 and so on, so dice the test does not
    // write itself come out the same on every run.
    f->hooks().SeedSource = [seed = 77u]() mutable { return seed++; };
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    // The solver is replaced by one that ignores its progress callback and its stop flag and
    // returns no strategy at once, so no test waits for a computation.
    f->opponentSwitch()->setSolver(
        [](const std::function<void(int)> &, const std::atomic<bool> *) { return std::optional<advisor::Strategy>(); });
}

void TestSheetHints::cleanup()
{
    f.reset();
}

void TestSheetHints::onlyACellAClickWouldFillIsShaded_data()
{
    QTest::addColumn<bool>("friendsGame");
    QTest::addColumn<QString>("steps");     // what is done, in order, with the mouse left where it ends
    QTest::addColumn<QStringList>("shaded");
    QTest::newRow("an open cell of MOI under the mouse, the hand announced") << false << "hand,over 1 4" << QStringList{"1,4"};
    QTest::newRow("the mouse gone off the sheet") << false << "hand,over 1 4,leave" << QStringList{};
    QTest::newRow("a taken cell") << false << "hand,click 1 4,turn,hand,over 1 4" << QStringList{};
    QTest::newRow("the computer's column") << false << "hand,over 2 4" << QStringList{};
    QTest::newRow("a computed row") << false << "hand,over 1 7" << QStringList{};
    QTest::newRow("before the hand: the sheet takes nothing yet") << false << "over 1 4" << QStringList{};
    QTest::newRow("placed, the computer playing, the mouse still there") << false << "hand,click 1 4" << QStringList{};
    // With the mouse gone, a shade still seen here would be one left over from the earlier click,
    // which also selected the cell.
    QTest::newRow("a new game with N, its first hand, the mouse gone")
        << false << "hand,click 1 4,turn,new game,hand,leave" << QStringList{};
    QTest::newRow("a whole game ended with Oui, the next one's first hand, the mouse gone")
        << false << "whole game,hand,leave" << QStringList{};
    // The first hand goes into MOI's cell 1,1 and passes the turn, so the second hand is the
    // friend's and the click on 1,4 must fill nothing. The mouse stays over that cell, which is
    // open but not the friend's.
    QTest::newRow("a friend's turn: MOI's cell refused, the mouse still over it")
        << true << "hand,click 1 1,hand,click 1 4" << QStringList{};
    QTest::newRow("a friend's turn: MOI's cell refused, the mouse gone") << true << "hand,click 1 1,hand,click 1 4,leave"
                                                                        << QStringList{};
    QTest::newRow("a friend's turn: the friend's open cell") << true << "hand,click 1 1,hand,over 2 4" << QStringList{"2,4"};
}

void TestSheetHints::onlyACellAClickWouldFillIsShaded()
{
    QFETCH(bool, friendsGame);
    QFETCH(QString, steps);
    QFETCH(QStringList, shaded);
    start(friendsGame ? Adversary::Friend : Adversary::Computer);
    // Steps are split at commas and their arguments at spaces: "click 1 4" gives column 1, row 4.
    // A word not known below fails the row, so a misspelt step cannot pass unnoticed.
    for (const QString &step : steps.split(QLatin1Char(','))) {
        const QStringList w = step.split(QLatin1Char(' '));
        if (step == QLatin1String("hand")) {
            throwHand(*f, QStringLiteral("44412"));
        } else if (w.first() == QLatin1String("over")) {
            hover(*f, w[1].toInt(), w[2].toInt());
        } else if (w.first() == QLatin1String("click")) {
            clickCell(*f, w[1].toInt(), w[2].toInt());
        } else if (step == QLatin1String("leave")) {
            leaveSheet(*f);
        } else if (step == QLatin1String("turn")) {
            playComputersTurn(*f);
        } else if (step == QLatin1String("new game")) {
            // The answerer has to exist before the key is pressed, because the question comes up
            // during the key press and would otherwise wait for a user.
            BoxAnswerer answers({QMessageBox::Yes});
            QTest::keyClick(f.get(), Qt::Key_N);
            QCOMPARE(answers.texts.size(), 1);
        } else if (step == QLatin1String("whole game")) {
            // Thirteen cells by hand, the fourteenth by the mouse: "Oui" starts the next game.
            for (int i = 0; i < 13; ++i) {
                throwHand(*f, QStringLiteral("44412"));
                clickCell(*f, 1, kCategoryRows[i]);
                playComputersTurn(*f);
            }
            throwHand(*f, QStringLiteral("44412"));
            // Set up before the last click, since the end of the game may be announced during the
            // click, the computer's turn or the posted events that follow.
            BoxAnswerer answers({QMessageBox::Yes});
            clickCell(*f, 1, kCategoryRows[13]);
            playComputersTurn(*f);
            deliverPosted();
            // Nothing left to answer shows that the question was really asked. The two checks
            // after it show that the new game began: cell 1,1 held a score in the game just
            // played.
            QCOMPARE(answers.remaining(), 0);
            QCOMPARE(f->state().ThrowNo, 0);
            QCOMPARE(f->SG->Cells(1, 1), QString());   // a fresh sheet
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QCOMPARE(shadedOnScreen(*f), shaded);
}

void TestSheetHints::thePreviewShowsWhatEachOpenCellWouldScore_data()
{
    QTest::addColumn<bool>("friendsGame");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("shown");
    // 44412 scores: 1 in "1", 2 in "2", 0 in "3", 12 in "4", 0 in "5" and "6"; 15 in PLUS (a sum
    // under 21 does not qualify: 0), 15 in MOINS, 0 in the straights, 12 in BRELAN (three 4s), 0 in FULL,
    // CARRE and YAM.
    const QStringList moi = {"1,1=1", "1,2=2", "1,3=0", "1,4=12", "1,5=0", "1,6=0", "1,9=0", "1,10=15", "1,11=0",
                             "1,12=0", "1,13=12", "1,14=0", "1,15=0", "1,16=0"};
    QTest::newRow("off: nothing but the scores") << false << false << "hand" << QStringList{};
    QTest::newRow("on, before any throw") << false << true << "" << QStringList{};
    QTest::newRow("on, a throw made, no hand yet") << false << true << "throw" << QStringList{};
    QTest::newRow("on, the hand announced: every open MOI cell") << false << true << "hand" << moi;
    // The second hand is again 44412, so the other thirteen previews keep their values and only
    // the filled cell drops out.
    QStringList withoutFour = moi;
    withoutFour.removeAll(QStringLiteral("1,4=12"));
    QTest::newRow("on, the next hand: never over a placed cell")
        << false << true << "hand,place 1 4,turn,hand" << withoutFour;
    QTest::newRow("on, placed: gone while the computer plays") << false << true << "hand,place 1 4" << QStringList{};
    QTest::newRow("on, taken back: the hand's again") << false << true << "hand,place 1 4,turn,undo" << moi;
    QTest::newRow("switched on by P once the hand is there") << false << false << "hand,P" << moi;
    QTest::newRow("switched off by P") << false << true << "hand,P" << QStringList{};
    // The loop copies each entry, so moi is left as it was. Only the first character changes:
    // "1,4=12" becomes "2,4=12". All fourteen cells stay, because the hand placed before went into
    // MOI's column.
    QStringList friendsCells;
    for (QString cell : moi)
        friendsCells << cell.replace(0, 1, QStringLiteral("2"));
    QTest::newRow("a friend's game: the friend's hand in the friend's column only")
        << true << true << "hand,place 1 1,hand" << friendsCells;
}

void TestSheetHints::thePreviewShowsWhatEachOpenCellWouldScore()
{
    QFETCH(bool, friendsGame);
    QFETCH(bool, on);
    QFETCH(QString, steps);
    QFETCH(QStringList, shown);
    start(friendsGame ? Adversary::Friend : Adversary::Computer);
    // Set outright in both directions, because the choice is remembered in the settings and a row
    // must not start from a stored one.
    f->preview()->setOn(on);
    // Empty parts are skipped here because one row has no steps at all; an empty step would
    // otherwise be reported as unknown.
    for (const QString &step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList w = step.split(QLatin1Char(' '));
        if (step == QLatin1String("hand")) {
            throwHand(*f, QStringLiteral("44412"));
        } else if (step == QLatin1String("throw")) {
            // The dice land but Valider is not pressed, so there is no announced hand and nothing
            // may be previewed yet.
            f->LanceDClick(f->LanceD);
            landDice(*f);
        } else if (w.first() == QLatin1String("place")) {
            clickCell(*f, w[1].toInt(), w[2].toInt());
        } else if (step == QLatin1String("turn")) {
            playComputersTurn(*f);
        } else if (step == QLatin1String("undo")) {
            QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
        } else if (step == QLatin1String("P")) {
            QTest::keyClick(f.get(), Qt::Key_P);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QCOMPARE(previews(*f), shown);
    // The control on the window must follow the switch however it was changed, by setOn or by the
    // P key.
    QCOMPARE(f->Apercu->isChecked(), f->preview()->isOn());
    // Never a placed score to a screen reader or to anyone reading the cells: the text stays empty.
    for (const QString &cell : shown) {
        // "1,4=12" is cut at the equals sign to "1,4", then into column 1 and row 4.
        const QStringList at = cell.section(QLatin1Char('='), 0, 0).split(QLatin1Char(','));
        QCOMPARE(f->SG->Cells(at[0].toInt(), at[1].toInt()), QString());
    }
    if (!shown.isEmpty()) {
        // Drawn, and faint: the cell with its figure painted differs from the same cell without it,
        // and none of its pixels is a placed score's navy.
        const QStringList first = shown.first().section(QLatin1Char('='), 0, 0).split(QLatin1Char(','));
        const QRect cell = f->SG->CellRect(first[0].toInt(), first[1].toInt());
        const QImage with = f->SG->grab(cell).toImage();
        // The switch goes off only after the first picture is taken. Both pictures cover the same
        // cell in the same state, so the figure is the only thing that may differ.
        f->preview()->setOn(false);
        const QImage without = f->SG->grab(cell).toImage();
        // Needed before the pixel loop, which would pass on two identical pictures even if no
        // figure had been drawn.
        QVERIFY(with != without);
        // A pixel passes if it did not change, as with borders, or if its red is at least that of
        // the cell colour. Navy has very little red, so a figure drawn in it would fail.
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                QVERIFY(with.pixelColor(x, y) == without.pixelColor(x, y)
                        || with.pixelColor(x, y).red() >= art::kWindowColor.red());
    }
}

void TestSheetHints::thePreviewIsRememberedAndOffByDefault()
{
    start(Adversary::Computer);
    QVERIFY(!f->preview()->isOn());
    QVERIFY(!f->Apercu->isChecked());
    QVERIFY(!f->Apercu->isHidden());
    QCOMPARE(f->Apercu->geometry(), QRect(8, 456, 172, 30));
    QTest::mouseClick(f->Apercu, Qt::LeftButton);
    QVERIFY(f->preview()->isOn());
    // Read through a new Settings object while the window is still open, so the choice must be
    // stored at the click and not when the window closes.
    QCOMPARE(game::Settings().value(QStringLiteral("apercu/actif")).toBool(), true);

    // The next run of the game shows it from its first hand on.
    auto again = std::make_unique<TForm1>();
    again->hooks().PauseFirstMs = again->hooks().PauseSecondMs = 0;
    again->FormShow();
    again->FormActivate();
    QVERIFY(again->preview()->isOn());
    QVERIFY(again->Apercu->isChecked());
    // Five sixes make a YAM, worth 50 in row 16. throwHand writes the dice itself, so this second
    // window needs no fixed seed.
    throwHand(*again, QStringLiteral("66666"));
    QCOMPARE(again->SG->cellPreview(1, 16), QStringLiteral("50"));

    // The switch was on, so one toggle turns it off. The stored value and the preview already on
    // the sheet must both follow at once, without a new hand.
    again->preview()->toggle();
    QCOMPARE(game::Settings().value(QStringLiteral("apercu/actif")).toBool(), false);
    QCOMPARE(again->SG->cellPreview(1, 16), QString());
}

void TestSheetHints::thePipsCountTheThrowsLeft_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("lit");
    // A turn has three throws and each one made puts out a pip, so two throws leave 3 - 2 = 1.
    // Valider gives up the rest, which is why one throw and Valider leave 0 and not 2.
    QTest::newRow("a fresh turn") << "" << 3;
    QTest::newRow("one throw") << "throw" << 2;
    QTest::newRow("two throws") << "throw,throw" << 1;
    QTest::newRow("three throws") << "throw,throw,throw" << 0;
    QTest::newRow("Valider after one: none left") << "throw,valider" << 0;
    QTest::newRow("placed, the computer's dice rolling: the next turn's three") << "throw,valider,place" << 3;
    QTest::newRow("a throw pressed while the computer plays waits, and counts once made")
        << "throw,valider,place,press" << 3;
    QTest::newRow("... then made when the computer is done") << "throw,valider,place,press,turn" << 2;
    // Two throws and Valider leave 0, and placing the hand brings the next turn's 3. Undo must
    // return to the 0 of the validated hand, not to the 1 that two throws alone would leave.
    QTest::newRow("taken back: the hand's turn had none left") << "throw,throw,valider,place,turn,undo" << 0;
    QTest::newRow("a new game") << "throw,throw,new game" << 3;
}

void TestSheetHints::thePipsCountTheThrowsLeft()
{
    QFETCH(QString, steps);
    QFETCH(int, lit);
    start(Adversary::Computer);
    for (const QString &step : steps.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("throw")) {
            f->LanceDClick(f->LanceD);
            landDice(*f);
            f->Timer6Timer();
        } else if (step == QLatin1String("valider")) {
            f->ValiderClick(f->Valider);
            f->Timer6Timer();
        } else if (step == QLatin1String("place")) {
            // Row 16 is open on a fresh sheet, and whatever the seeded dice show can be placed
            // there, even for 0 points.
            clickCell(*f, 1, 16);
            // Makes sure the computer really is playing at this point; otherwise the "press" rows
            // would test an ordinary throw.
            QVERIFY(f->Timer7->isActive());
        } else if (step == QLatin1String("press")) {
            // No landDice here: the press comes during the computer's turn and has to wait, so the
            // three pips stay lit.
            f->LanceDClick(f->LanceD);
        } else if (step == QLatin1String("turn")) {
            playComputersTurn(*f);
            // Once the computer is done the waiting throw is made, and its dice are landed here,
            // which brings the count from 3 to 2.
            landDice(*f);
        } else if (step == QLatin1String("undo")) {
            QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
        } else if (step == QLatin1String("new game")) {
            BoxAnswerer answers({QMessageBox::Yes});
            QTest::keyClick(f.get(), Qt::Key_N);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    QCOMPARE(f->LanceD->litPips(), lit);
    // Checked in every row, so the button keeps the same place and size whether it shows three
    // pips or none.
    QCOMPARE(f->LanceD->geometry(), QRect(542, 486, 109, 74));   // drawn inside the button: nothing moves
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSheetHints)
#include "test_sheethints.moc"
