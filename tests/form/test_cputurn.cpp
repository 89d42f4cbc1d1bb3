// The computer's turn on a real window offscreen: its pre-draw, the throw animation, the move and
// the close of the turn, and a whole game against the player's handlers.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "advisor/Advisor.h"
#include "app/Unit1.h"
#include "game/Sheet.h"
#include "match/Match.h"
#include "turn/SpeedSwitch.h"
#include "turn/TurnDriver.h"
#include "widgets/BankImg.h"
#include "opponent/CpuRules.h"
#include "widgets/Tray.h"
#include "tests/testsupport.h"
#include "widgets/Notice.h"

namespace {

// The line Label5 carries while the computer's dice are still rolling; the tick that scores the
// hand replaces it with the announcement of the points.
const QString kRolling = QStringLiteral("Le CPU joue son dernier coup de dé !");
// Five groups of six digits, one per die: three for its Left, three for its Top. 274043 sends die
// 1 to (274, 43), and 448177 sends die 5 to (448, 177).
const QString kLayout1 = QStringLiteral("274043158090216115332115448177");

// A started game whose computer turn 0 is the given entry, handed over as a placement does.
struct CpuTurnFixture
{
    // Declared before the form, so it is constructed first and destroyed last: the working folder
    // outlives everything the form does in it.
    TempWorkDir dir;
    TForm1 f;

    // The entry is 35 characters: five faces, then the 30 digits of a layout. Faces::Missing gives
    // the same game without the picture files of the dice.
    explicit CpuTurnFixture(const QString &entry, TempWorkDir::Faces faces = TempWorkDir::Faces::Written)
        : dir(std::nullopt, faces)
    {
        // Without pauses the closing tick returns at once; a test that measures them sets its own
        // values afterwards.
        f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
        f.hooks().SeedSource = [] { return 1234u; };
        // Activation draws fourteen turns from the seed; the next line replaces them all with the
        // single entry, so only turn 0 can be played from here.
        f.FormActivate();
        f.state().List = QStringList{entry};
        // Dice are numbered from 1, so slot 0 is padding. Five different starting frames let a
        // test tell which die moved on a given tick.
        const int startFrames[6] = {0, 4, 3, 1, 5, 2};
        for (int i = 1; i <= 5; ++i) {
            f.tray().setFrame(i, startFrames[i]);
            f.state().CpuDieArrived[i] = 0;
        }
        // The timer is started so that isActive() tells whether the turn is still running. The
        // ticks themselves come from direct calls, so their number does not depend on the clock.
        f.Timer7->start();
        f.NewTurn();
    }
    // Calls the timer's handler n times without going through the event loop. Calls add up:
    // ticks(14) then ticks(1) is the same as ticks(15), with a chance to look at the form before
    // the closing tick.
    void ticks(int n)
    {
        for (int k = 0; k < n; ++k)
            f.Timer7Timer(f.Timer7);
    }
    QString lefts() const { return join([this](int i) { return f.die(i)->Left(); }); }
    QString tops() const { return join([this](int i) { return f.die(i)->Top(); }); }
    QString frames() const { return join([this](int i) { return f.tray().frame(i); }); }
    // One digit per die, die 1 first: "01000" means that only die 2 has landed.
    QString arrived() const
    {
        QString s;
        for (int i = 1; i <= 5; ++i)
            s += QString::number(f.state().CpuDieArrived[i]);
        return s;
    }
    // Reads the picture from the working folder, so a comparison with it proves that the die shows
    // the file's image.
    QImage face(int n) const { return QImage(dir.file(QStringLiteral("%1.BMP").arg(n))); }

private:
    // Joins the values of dice 1 to 5 with spaces, so one QCOMPARE covers all five and a failure
    // prints the whole row.
    template <class F> static QString join(F value)
    {
        QStringList parts;
        for (int i = 1; i <= 5; ++i)
            parts << QString::number(value(i));
        return parts.join(' ');
    }
};

} // namespace

// Most tests build a CpuTurnFixture, advance it by a chosen number of ticks and compare positions,
// frames, arrival flags and sheet cells. The pre-draw tests and the two that start from the
// player's throws build the form themselves.
class TestCpuTurn : public QObject
{
    Q_OBJECT

private slots:
    void preDrawTakesLayoutThenHandFromTheGenerator();
    void preDrawAppendsToWhatListHolds();

    void layoutOneTakesFifteenTicks_data();
    void layoutOneTakesFifteenTicks();
    void aLandingTickLeavesTheLaterDiceUntouched();
    void atRapideTheHandLandsOnOneTickAndIsPlacedOnTheNext();
    void landedDiceShowTheirFacesFromTheHand();
    void aMissingFaceFileStillLandsAndIsReportedOnce();
    void aThrowPressedDuringTheComputersTurnIsCarriedOutAfterIt();

    void theMoveIsWrittenWithTotalsAndTheTurnClosed();
    void noEventIsHandledDuringThePauses();
    void aTurnAtFourteenChangesNothingAndDoesNotPause();

    void aWholeGameClosesEveryCategoryOfBothColumns();
    void computersSittingTogetherPlayInTurnAndAThrowWaitsForBoth();
};

void TestCpuTurn::preDrawTakesLayoutThenHandFromTheGenerator()
{
    TempWorkDir dir;
    TForm1 f;
    // The seed has to be in place before FormActivate, which is what draws the fourteen turns.
    f.hooks().SeedSource = [] { return 1234u; };
    f.FormActivate();
    QCOMPARE(f.state().List.size(), 14);

    // The same seed gives the same numbers: layout of turn 0, hand of turn 0, layout of turn 1...
    game::Hooks hooks;
    hooks.SeedSource = [] { return 1234u; };
    // A second generator with the same seed replays the form's draws, so the expected entries are
    // computed here and no drawn value is written into the test.
    game::Rng rng(hooks);
    rng.Randomize();
    for (int turn = 0; turn < 14; ++turn) {
        // The order of the two calls matters: the layout is drawn first although the hand comes
        // first in the entry. Swapping them would shift the whole sequence. Layouts run from 1 to
        // 29, hands from 0 to 183.
        const int layoutNo = rng.Random(29) + 1;
        const int hand = rng.Random(184);
        const QString entry = f.state().List.at(turn);
        QCOMPARE(entry.size(), 35);
        QCOMPARE(entry.left(5), QString::fromLatin1(opponent::kHands[hand].data(), 5));
        QCOMPARE(entry.mid(5), QString::fromLatin1(opponent::layout(layoutNo).data(), 30));
    }
}

void TestCpuTurn::preDrawAppendsToWhatListHolds()
{
    TempWorkDir dir;
    TForm1 f;
    f.hooks().SeedSource = [] { return 99u; };
    f.FormActivate();
    const QStringList first = f.state().List;
    // A second draw adds to the list and does not clear it, so entries 0 to 13 remain the ones the
    // computer reads first.
    f.DrawCpuHands(&f);
    QCOMPARE(f.state().List.size(), 28);
    QCOMPARE(f.state().List.mid(0, 14), first);
    // Reseeded from the same source: the same fourteen turns again.
    QCOMPARE(f.state().List.mid(14), first);
}

void TestCpuTurn::layoutOneTakesFifteenTicks_data()
{
    // Each row gives the state after that many ticks from a fresh fixture, so a row can be run
    // alone and does not depend on the ones before it.
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("lefts");
    QTest::addColumn<QString>("frames");    // dice start on frames 4 3 1 5 2
    QTest::addColumn<QString>("arrived");

    // A slide adds 58 to Left and 1 to the frame, modulo 6. From the parking place at -74 the
    // first tick gives -16, and die 2's frame goes from 3 to 4.
    QTest::newRow("tick 1: all slide in") << 1 << "-16 -16 -16 -16 -16" << "5 4 2 0 3" << "00000";
    QTest::newRow("tick 2") << 2 << "42 42 42 42 42" << "0 5 3 1 4" << "00000";
    QTest::newRow("tick 3") << 3 << "100 100 100 100 100" << "1 0 4 2 5" << "00000";
    QTest::newRow("tick 4") << 4 << "158 158 158 158 158" << "2 1 5 3 0" << "00000";
    // Dice are handled in order and a landing ends the tick. Die 1 slides to 216, die 2 is already
    // at its 158 and lands, and dice 3 to 5 stay at 158 for this tick.
    QTest::newRow("tick 5: die 1 slides, die 2 lands") << 5 << "216 158 158 158 158" << "3 1 5 3 0" << "01000";
    QTest::newRow("tick 6: die 1 and dice 3 to 5 slide") << 6 << "274 158 216 216 216" << "4 1 0 4 1" << "01000";
    // Die 1 reached 274 on the tick before; landing takes a tick of its own, and as it is handled
    // first nothing else moves.
    QTest::newRow("tick 7: die 1 lands") << 7 << "274 158 216 216 216" << "4 1 0 4 1" << "11000";
    QTest::newRow("tick 8: die 3 lands") << 8 << "274 158 216 216 216" << "4 1 0 4 1" << "11100";
    QTest::newRow("tick 9") << 9 << "274 158 216 274 274" << "4 1 0 5 2" << "11100";
    QTest::newRow("tick 10") << 10 << "274 158 216 332 332" << "4 1 0 0 3" << "11100";
    QTest::newRow("tick 11: die 4 lands") << 11 << "274 158 216 332 332" << "4 1 0 0 3" << "11110";
    QTest::newRow("tick 12") << 12 << "274 158 216 332 390" << "4 1 0 0 4" << "11110";
    QTest::newRow("tick 13") << 13 << "274 158 216 332 448" << "4 1 0 0 5" << "11110";
    QTest::newRow("tick 14: die 5 lands") << 14 << "274 158 216 332 448" << "4 1 0 0 5" << "11111";
    // Die 5 needs nine slides from -74 to 448, since 522 / 58 = 9. The five landings take one tick
    // each and scoring takes the last: 9 + 5 + 1 = 15.
    QTest::newRow("tick 15: scored, dice parked") << 15 << "-74 -74 -74 -74 -74" << "4 1 0 0 5" << "11111";
}

void TestCpuTurn::layoutOneTakesFifteenTicks()
{
    QFETCH(int, ticks);
    QFETCH(QString, lefts);
    QFETCH(QString, frames);
    QFETCH(QString, arrived);

    CpuTurnFixture t(QStringLiteral("22211") + kLayout1);
    t.ticks(ticks);
    QCOMPARE(t.lefts(), lefts);
    QCOMPARE(t.frames(), frames);
    QCOMPARE(t.arrived(), arrived);
    // The tops are the layout's from the first tick to the last: the dice slide horizontally only,
    // and parking them changes Left alone.
    QCOMPARE(t.tops(), QStringLiteral("43 90 115 115 177"));
    // Fourteen ticks only move and land the dice. The fifteenth does the rest together: it scores,
    // stops the timer and advances CpuTurn.
    const bool scored = ticks == 15;
    QCOMPARE(t.f.Timer7->isActive(), !scored);
    QCOMPARE(t.f.state().CpuTurn, scored ? 1 : 0);
    QCOMPARE(t.f.Label5->text(), scored ? QStringLiteral("Le CPU marque: 30 Points au Full") : kRolling);
}

// "Vitesse : Rapide": the drawn hand lies on its layout's spots after one tick, with its faces, and
// the tick after places it, where "Normale" takes fifteen.
void TestCpuTurn::atRapideTheHandLandsOnOneTickAndIsPlacedOnTheNext()
{
    CpuTurnFixture t(QStringLiteral("22211") + kLayout1);
    // Switched after the turn has begun, and the very next tick already follows the new speed.
    t.f.speed()->setFast(true);
    t.ticks(1);
    QCOMPARE(t.arrived(), QStringLiteral("11111"));
    QCOMPARE(t.lefts(), QStringLiteral("274 158 216 332 448"));
    QCOMPARE(t.tops(), QStringLiteral("43 90 115 115 177"));
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(t.f.die(i)->Shows, QStringLiteral("22211").mid(i - 1, 1).toInt());
    // Landing and placing remain two separate ticks even at this speed, so the faces are on view
    // before the dice are parked.
    QVERIFY(t.f.Timer7->isActive());
    QCOMPARE(t.f.state().CpuTurn, 0);
    t.ticks(1);
    QVERIFY(!t.f.Timer7->isActive());
    QCOMPARE(t.f.state().CpuTurn, 1);
    QCOMPARE(t.f.Label5->text(), QStringLiteral("Le CPU marque: 30 Points au Full"));
}

void TestCpuTurn::aLandingTickLeavesTheLaterDiceUntouched()
{
    CpuTurnFixture t(QStringLiteral("13456") + kLayout1);
    t.ticks(4);   // every die at 158; die 2 lands on the next tick
    for (int i = 3; i <= 5; ++i)
        t.f.die(i)->setTop(300 + i);   // a tick that reached them would set their Top again
    const QImage before3 = t.f.die(3)->picture();
    // Frames are single digits, so mid(2) drops die 1's digit and its space and leaves dice 2 to 5
    // to compare.
    const QString frames = t.frames();
    t.ticks(1);
    QCOMPARE(t.arrived(), QStringLiteral("01000"));
    QCOMPARE(t.tops(), QStringLiteral("43 90 303 304 305"));
    QCOMPARE(t.lefts(), QStringLiteral("216 158 158 158 158"));
    QCOMPARE(t.f.die(3)->picture(), before3);
    // Only die 1 slid; die 2 keeps its frame on landing.
    QCOMPARE(t.frames().mid(2), frames.mid(2));
    // The hand is 13456, so die 2 shows a 3: its face is the second digit of the entry.
    QCOMPARE(t.f.die(2)->picture(), t.face(3));
}

void TestCpuTurn::landedDiceShowTheirFacesFromTheHand()
{
    CpuTurnFixture t(QStringLiteral("22211") + kLayout1);
    // By tick 6 die 3 has slid five times, from frame 1 to 0. A slide draws the cell first and
    // advances the counter after, so the picture is cell (0 + 5) % 6 = 5.
    t.ticks(6);
    // Still sliding: die 3 shows the bank cell of the frame before its counter.
    QCOMPARE(t.f.die(3)->picture(), *t.f.Bank->GraphicCell((t.f.tray().frame(3) + 5) % 6));
    t.ticks(8);
    QCOMPARE(t.arrived(), QStringLiteral("11111"));
    for (int i = 1; i <= 3; ++i)
        QCOMPARE(t.f.die(i)->picture(), t.face(2));
    for (int i = 4; i <= 5; ++i)
        QCOMPARE(t.f.die(i)->picture(), t.face(1));
}

void TestCpuTurn::aMissingFaceFileStillLandsAndIsReportedOnce()
{
    CpuTurnFixture t(QStringLiteral("44444") + kLayout1, TempWorkDir::Faces::Missing);
    // Two answers are ready although one report is expected, so that a second one would be
    // recorded and counted.
    BoxAnswerer answerer({QMessageBox::Ok, QMessageBox::Ok});
    t.ticks(15);
    QCOMPARE(t.arrived(), QStringLiteral("11111"));
    QVERIFY(!t.f.Timer7->isActive());
    QCOMPARE(t.f.SG->Cells(2, game::sheet::kRowYam), QStringLiteral("50"));
    // With no file to read, each die falls back on the built-in drawing of its face, and the hand
    // still scores as five fours.
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(t.f.die(i)->picture(), art::dieFace(4));
    // Five dice could not show the missing 4.BMP: one report.
    QTRY_COMPARE(answerer.texts.size(), 1);
    // The report comes through the event loop, after the ticks. Delivering what is still posted
    // gives a second one its chance to appear before the count is checked again.
    deliverPosted();
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY(answerer.texts.first().contains(QStringLiteral("4.BMP")));
}

void TestCpuTurn::aThrowPressedDuringTheComputersTurnIsCarriedOutAfterIt()
{
    CpuTurnFixture t(QStringLiteral("12345") + kLayout1);
    t.ticks(3);
    t.f.Label5->setText(QStringLiteral("left over"));
    t.f.LanceDClick(t.f.LanceD);
    // The press clears the line at once, as every press does.
    QCOMPARE(t.f.Label5->text(), QString());
    QCOMPARE(t.f.state().ThrowNo, 0);   // held while the computer's dice share the pictures
    // Ticks 3 + 5 + 6 make fourteen: all the dice have landed but the turn is not closed, so the
    // throw is still held.
    t.ticks(5);
    t.f.LanceDClick(t.f.LanceD);        // a second press is the same one throw
    t.ticks(6);
    QCOMPARE(t.f.state().ThrowNo, 0);
    t.ticks(1);
    QVERIFY(!t.f.Timer7->isActive());
    QVERIFY(!t.f.state().ThrowPending);
    // The closing tick itself carries out the held throw. Two presses were made, and the counter
    // stands at 1.
    QCOMPARE(t.f.state().ThrowNo, 1);
    QCOMPARE(t.f.state().Tir3.size(), 15);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(t.f.dieTimer(i)->isActive());
    // The computer's announcement stays up for the player to read, until the next press.
    QCOMPARE(t.f.Label5->text(), QStringLiteral("Le CPU marque: 25 Points à la Suite-"));
    QCOMPARE(t.f.SG->Cells(2, game::sheet::kRowPetiteSuite), QStringLiteral("25"));
    t.f.LanceDClick(t.f.LanceD);
    QCOMPARE(t.f.state().ThrowNo, 2);
    QCOMPARE(t.f.Label5->text(), QString());
}

void TestCpuTurn::theMoveIsWrittenWithTotalsAndTheTurnClosed()
{
    // Five sixes with the sixes free: 30 in the sixes lifts CpuUpper from 40 to 70, past 62.
    CpuTurnFixture t(QStringLiteral("66666") + kLayout1);
    for (int row : {game::sheet::kRowYam, game::sheet::kRowCarre, game::sheet::kRowFull})
        fillCell(t.f, 2, row, 0);
    fillCell(t.f, 2, 5, 20);
    fillCell(t.f, 2, 4, 20);
    // The running totals are set by hand to match the two cells of 20, because the closing tick
    // adds the new points to these counters.
    t.f.state().CpuUpper = 40;
    t.f.state().CpuTotal = 40;
    t.f.state().CpuTurnsPlayed = 3;
    // Stops just before the closing tick, so the player's grand total can be read and shown to be
    // untouched by the computer's move.
    t.ticks(14);
    const QString playerColumn = t.f.SG->Cells(1, 17);
    t.ticks(1);
    QCOMPARE(t.f.SG->Cells(2, 6), QStringLiteral("30"));
    QCOMPARE(t.f.Label5->text(), QStringLiteral("Le CPU marque: 30 Points au 6"));
    QCOMPARE(t.f.state().CpuUpper, 70);
    // The counter holds the points without the bonus: 40 + 30 = 70. The bonus of 50 appears only
    // in the sheet, where the total is 70 + 50 = 120.
    QCOMPARE(t.f.state().CpuTotal, 70);
    QCOMPARE(t.f.SG->Cells(2, game::sheet::kRowBonus), QStringLiteral("50"));
    QCOMPARE(t.f.SG->Cells(2, game::sheet::kRowTotal), QStringLiteral("120"));
    QCOMPARE(t.f.SG->Cells(2, game::sheet::kRowTotaux), QStringLiteral("120"));
    QCOMPARE(t.f.SG->Cells(1, 17), playerColumn);
    QCOMPARE(t.lefts(), QStringLiteral("-74 -74 -74 -74 -74"));
    QCOMPARE(t.f.state().CpuTurn, 1);
    QCOMPARE(t.f.state().CpuTurnsPlayed, 4);
}

void TestCpuTurn::noEventIsHandledDuringThePauses()
{
    CpuTurnFixture t(QStringLiteral("11234") + kLayout1);
    t.f.hooks().PauseFirstMs = 60;
    t.f.hooks().PauseSecondMs = 90;
    // The fourteen sliding and landing ticks are done before the clock starts, so it measures the
    // closing tick alone: 60 + 90 = 150 ms at least.
    t.ticks(14);
    bool handled = false;
    // A zero timer fires as soon as any event loop runs. If the pauses processed events, this
    // would be set before the tick returned.
    QTimer::singleShot(0, &t.f, [&] { handled = true; });
    QElapsedTimer clock;
    clock.start();
    t.ticks(1);
    QVERIFY2(clock.elapsed() >= 150, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(!handled, "an event was handled while the turn was closing");
    QCOMPARE(t.f.SG->Cells(2, game::sheet::kRowMoins), QStringLiteral("11"));
    // The event was only delayed: it arrives once the loop runs again.
    QTRY_VERIFY(handled);
}

void TestCpuTurn::aTurnAtFourteenChangesNothingAndDoesNotPause()
{
    CpuTurnFixture t(QStringLiteral("66666") + kLayout1);
    t.ticks(14);
    // Turns are numbered 0 to 13, so 14 means that the game is over.
    t.f.state().CpuTurn = 14;
    t.f.state().CpuTurnsPlayed = 14;
    // Either pause alone would exceed the one-second limit checked below, so a pause taken by
    // mistake cannot go unnoticed.
    t.f.hooks().PauseFirstMs = t.f.hooks().PauseSecondMs = 5000;
    t.f.Label5->setText(QStringLiteral("Vous gagnez"));
    QStringList column;
    for (int row = 1; row <= 17; ++row)
        column << t.f.SG->Cells(2, row);
    QElapsedTimer clock;
    clock.start();
    t.f.CpuScoreTurn(t.f.Timer7);
    QVERIFY(clock.elapsed() < 1000);
    for (int row = 1; row <= 17; ++row)
        QCOMPARE(t.f.SG->Cells(2, row), column.at(row - 1));
    QCOMPARE(t.f.Label5->text(), QStringLiteral("Vous gagnez"));
    QCOMPARE(t.f.state().CpuTotal, 0);
    QCOMPARE(t.f.state().CpuUpper, 0);
    QCOMPARE(t.f.state().CpuTurn, 14);
    QCOMPARE(t.f.state().CpuTurnsPlayed, 14);
    // The dice stay where they landed: the early exit comes before the parking too.
    QCOMPARE(t.lefts(), QStringLiteral("274 158 216 332 448"));
}

void TestCpuTurn::aWholeGameClosesEveryCategoryOfBothColumns()
{
    TempWorkDir dir(kHeaderOnly);
    TForm1 f;
    f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = 0;
    f.hooks().SeedSource = [] { return 4321u; };
    f.FormActivate();
    f.show();   // the sheet only maps positions to cells once it is laid out
    const QStringList drawn = f.state().List;
    BoxAnswerer answerer({QMessageBox::No, QMessageBox::No});   // no new game, no save

    // The fourteen categories in sheet order. Rows 7, 8 and 17 are left out because they are
    // computed.
    const int rows[14] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int turn = 0; turn < 14; ++turn) {
        for (int k = 0; k < 3; ++k) {
            f.LanceDClick(f.LanceD);
            landDice(f);
        }
        // Timer6 must run out before the sheet accepts a placement; the limit of five keeps a
        // timer that never stops from hanging the test.
        for (int guard = 0; guard < 5 && f.Timer6->isActive(); ++guard)
            f.Timer6Timer(f.Timer6);
        QVERIFY(f.SG->isEnabled());
        const QPoint at = f.SG->CellRect(1, rows[turn]).center();
        QVERIFY(at.x() >= 0);
        f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        QVERIFY2(!f.SG->Cells(1, rows[turn]).isEmpty(), "placement refused");
        QVERIFY(f.Timer7->isActive());

        // Between the player's placement and the first tick the computer still has only its
        // earlier moves on the sheet.
        int cpuCells = 0;
        for (int row : rows)
            cpuCells += !f.SG->Cells(2, row).isEmpty();
        QCOMPARE(cpuCells, turn);
        for (int tick = 0; tick < 15; ++tick)
            f.Timer7Timer(f.Timer7);
        QVERIFY2(!f.Timer7->isActive(), qPrintable(QStringLiteral("turn %1 not over after 15 ticks").arg(turn)));
        QCOMPARE(f.state().CpuTurnsPlayed, turn + 1);
        // The last turn runs the end of the game, which sets CpuTurn back to 0, so these checks
        // hold only for turns 0 to 12.
        if (turn < 13) {
            QCOMPARE(f.state().CpuTurn, turn + 1);
            cpuCells = 0;
            for (int row : rows)
                cpuCells += !f.SG->Cells(2, row).isEmpty();
            QCOMPARE(cpuCells, turn + 1);
        }
    }
    // The end of the game asked both questions; after two No the sheet keeps the finished game.
    QCOMPARE(answerer.remaining(), 0);
    // Two refusals draw nothing new: the list is still the one made at activation.
    QCOMPARE(f.state().List, drawn);
    QCOMPARE(f.state().CpuTurn, 0);
    for (int col = 1; col <= 2; ++col) {
        int upper = 0;
        int lower = 0;
        for (int row : rows) {
            const QString cell = f.SG->Cells(col, row);
            QVERIFY2(!cell.isEmpty(), qPrintable(QStringLiteral("column %1 row %2 still open").arg(col).arg(row)));
            (row <= 6 ? upper : lower) += cell.toInt();
        }
        // The computer earns its bonus at 62, the player at 63.
        const int bonus = upper >= (col == 1 ? 63 : 62) ? 50 : 0;
        QCOMPARE(f.SG->Cells(col, 7).toInt(), bonus);
        QCOMPARE(f.SG->Cells(col, 8).toInt(), upper + bonus);
        QCOMPARE(f.SG->Cells(col, 17).toInt(), upper + bonus + lower);
    }
}

// Two computers sit one after the other: after the player's placement the turn driver plays the
// first on Timer7, then the second on the same timer, each through the match's own operations; a
// throw pressed meanwhile waits for both, and the turn comes back to the player once.
void TestCpuTurn::computersSittingTogetherPlayInTurnAndAThrowWaitsForBoth()
{
    using game::Brain;
    // Static, so the table is solved once and shared; the form receives it as a pointer to const.
    static const auto table = std::make_shared<const advisor::Strategy>(
        *advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Computer));
    TempWorkDir dir;
    TForm1 f;
    f.hooks().PauseFirstMs = f.hooks().PauseSecondMs = f.hooks().PauseBetweenThrowsMs = 0;
    f.hooks().SeedSource = [] { return 4321u; };
    f.FormActivate();
    f.match()->setExpertTable(table);
    f.match()->newTable(game::Roster({Brain::Person, Brain::Classic, Brain::Expert}));
    f.NewTurn();
    QSignalSpy played(f.computerTurn(), &turn::TurnDriver::turnPlayed);
    QSignalSpy said(f.findChild<widgets::Notice *>(QStringLiteral("Notice")), &widgets::Notice::said);

    f.LanceDClick();
    landDice(f);
    f.ValiderClick();
    f.Timer6Timer();
    const QPoint at = f.SG->CellRect(game::sheet::kPlayerColumn, game::sheet::kRowPlus).center();
    f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    QVERIFY(f.Timer7->isActive());
    QCOMPARE(f.state().Turn, 1);
    f.LanceDClick();
    QVERIFY(f.state().ThrowPending);   // the computers' dice are on the pictures

    int ticks = 0;
    // The expert's turn has no fixed number of ticks, so the loop follows the timer, with a limit
    // that turns an endless turn into a failure.
    while (f.Timer7->isActive() && ticks < 2000) {
        f.Timer7Timer(f.Timer7);
        ++ticks;
        if (f.Timer7->isActive() && f.state().CpuSeat == 2)
            QVERIFY2(f.state().ThrowPending, "the throw waits for the second computer too");
    }
    QVERIFY(!f.Timer7->isActive());
    // One signal covers both computers: it marks the turn coming back to the player, not each
    // move.
    QCOMPARE(played.count(), 1);
    for (game::Seat seat : {1, 2}) {
        int taken = 0;
        for (game::Category c : game::kCategories)
            taken += f.match()->isTaken(seat, c);
        QCOMPARE(taken, 1);
    }
    QCOMPARE(f.state().Turn, game::kPlayerSeat);
    QCOMPARE(f.state().Playing, game::kPlayerSeat);
    // Counts rounds, not moves: two computers have played and it stands at 1.
    QCOMPARE(f.state().CpuTurnsPlayed, 1);
    // In the journal: the player's placement, the original computer's, the expert's throws and
    // placement, then the held throw.
    QStringList kinds;
    // Skips the journal's first line and the draws, then keeps the first word of each line, with
    // the number as well for a placement. After duplicates are removed, positions in the list give
    // the order of first appearance.
    for (const QString &line : f.match()->journal().mid(1))
        if (!line.startsWith(QLatin1String("draw")))
            kinds << line.section(QLatin1Char(' '), 0, line.startsWith(QLatin1String("place")) ? 1 : 0);
    kinds.removeDuplicates();
    QCOMPARE(kinds.first(), QStringLiteral("throw"));
    const qsizetype first = kinds.indexOf(QStringLiteral("place 1")), second = kinds.indexOf(QStringLiteral("place 2"));
    const qsizetype expertThrows = kinds.indexOf(QStringLiteral("cpu-throw")), third = kinds.indexOf(QStringLiteral("place 3"));
    QVERIFY(first > 0 && first < second && second < expertThrows && expertThrows < third);
    // The held throw has the same first word as the player's opening one, so removing duplicates
    // hid it. The last journal line is checked separately for that reason.
    QCOMPARE(f.match()->journal().constLast().section(QLatin1Char(' '), 0, 0), QStringLiteral("throw"));
    QCOMPARE(f.state().ThrowNo, 1);
    QVERIFY(!f.state().ThrowPending);
    // Heard: each computer's move, one after the other, then the player's dice.
    landDice(f);
    // Joins everything announced so far, in order, so that the text before the player's dice can
    // be cut out and searched.
    const auto heard = [&] {
        QStringList all;
        for (const QList<QVariant> &args : said)
            all << args.at(0).toString();
        return all.join(QLatin1Char(' '));
    };
    QTRY_VERIFY2(heard().contains(QStringLiteral("Dés : ")), qPrintable(heard()));
    const QString before = heard().section(QStringLiteral("Dés : "), 0, 0);
    // At a table each computer is said by its name.
    QVERIFY2(before.count(QRegularExpression(QStringLiteral("(L'Ordinateur|L'Expert) [1-6]( [1-6]){4}, [^,.]+ \\d+"))) == 2,
             qPrintable(before));
}

QTEST_MAIN(TestCpuTurn)
#include "test_cputurn.moc"
