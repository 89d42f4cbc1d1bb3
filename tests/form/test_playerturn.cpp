// The player's turn on a real window: throws, tumbling dice, keeping, evaluation and placing a score,
// driven through the handlers and timer ticks.
#include <QStyleHints>
#include <QtTest>

#include "app/Unit1.h"
#include "widgets/BankImg.h"
#include "dice/Throw.h"
#include "game/ShippedFiles.h"
#include "art/Art.h"
#include "widgets/Tray.h"
#include "tests/testsupport.h"

namespace {
using game::sheet::kRowBrelan;
using game::sheet::kRowMoins;
using game::sheet::kRowPlus;
using game::sheet::kRowYam;

// Frame k of the test strip is a block of colour k, so the frame a die shows can be read back.
const QList<QRgb> kFrameColours = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200),
                                   qRgb(200, 200, 0), qRgb(0, 200, 200), qRgb(200, 0, 200)};

// The strip holds six cells of 58 by 60 pixels side by side, and each block is inset by 10 pixels.
// Block 2, for example, fills x 126 to 163. The middle of a cell, (29, 30), therefore falls inside
// its block, and that is the pixel shownFrame samples.
QImage frameStrip()
{
    QImage strip(348, 60, QImage::Format_Indexed8);
    // Index 0 is the white background, so colour k sits at index k + 1. That is why setPixel
    // writes k + 1.
    strip.setColorTable(QList<QRgb>{qRgb(255, 255, 255)} + kFrameColours);
    strip.fill(0);
    for (int k = 0; k < 6; ++k)
        for (int y = 10; y < 50; ++y)
            for (int x = 58 * k + 10; x < 58 * k + 48; ++x)
                strip.setPixel(x, y, uint(k + 1));
    return strip;
}

// Gives a hand the shape of Res, one single-character string per die, so that both can be compared
// as lists.
QStringList digits(const QString &hand)
{
    QStringList list;
    for (QChar c : hand)
        list << QString(c);
    return list;
}
} // namespace

// Each test presses the form's handlers directly, overwrites the drawn entries in state() when it
// needs known dice, then steps the die timers by hand instead of waiting for them. The order
// matters: LanceDClick fills the entries, setThrowFaces replaces them, and only then do landing
// ticks read them. evaluate chains this up to a gathered hand, which clickCell can place. Timer7
// is the computer's turn: most placements end by stopping it so that it does not play into the
// test.
class TestPlayerTurn : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void dieSlidesInTumblingAndLandsOnItsSpot_data();
    void dieSlidesInTumblingAndLandsOnItsSpot();
    void firstThrowDrawsTheTurnAndStartsEveryDie();
    void everyPressReseedsTheGenerator();
    void keptDiceStayWhileTheOthersLandOnLaterThrows();
    void clickOnTheKeepMarkLeavesTheDieKept();
    void doubleClickOnADieTogglesItOnce();
    void dieClickWithoutEntriesIsIgnored();
    void earlyValidationEvaluatesTheFirstThrow();
    void placementWritesPointsTotalsAndHandsOver_data();
    void placementWritesPointsTotalsAndHandsOver();
    void refusedClicksOnTheSheetChangeNothing_data();
    void refusedClicksOnTheSheetChangeNothing();
    void throwDuringTheComputersTurnIsHeldUntilItCloses();
    void missingFaceIsReportedOnceAndTheDieStillLands();
    void aFirstThrowReadsTheFacesStillWaitingToBeCopied();
    void aFaceCutShortIsDrawnByTheGameAndSaid_data();
    void aFaceCutShortIsDrawnByTheGameAndSaid();
    void aDeletedFolderIsSaidOnceByItsNameAndTheDiceStillLand();
    void wholePlayerGameThroughTheHandlers();

private:
    // One step of one die, made without the event loop, so a test can check the state between two
    // steps.
    void tick(int die);
    void landAll();
    int shownFrame(int die) const;
    bool showsFace(int die, const QString &face) const;
    void setThrowFaces(int throwNo, const QString &hand);
    void evaluate(const QString &hand);     // first throw showing hand, validated and gathered
    QPoint cellPoint(int col, int row) const;
    void clickCell(int col, int row, Qt::MouseButton button = Qt::LeftButton);

    // The arrow reaches the form itself; the dot reaches the fixture, such as the folder with the
    // face files.
    FormFixture f;
    int m_seedsAsked = 0;
    // The seed hook reads this member at every call, so a test can change it between two presses.
    quint32 m_seed = 1234u;
};

// Runs before every test and every data row. The hooks are set before FormActivate because
// activation already asks for a seed.
void TestPlayerTurn::init()
{
    // Showing the window reads the history: give it one so no box asks about a missing file.
    f.open(kHeaderOnly);
    m_seedsAsked = 0;
    m_seed = 1234u;
    f->hooks().SeedSource = [this] {
        ++m_seedsAsked;
        return m_seed;
    };
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->Bank->setPicture(frameStrip());
    f->FormActivate();
    m_seedsAsked = 0;    // the computer's pre-draw is not a throw
}

void TestPlayerTurn::cleanup()
{
    // Drops the form after each test, so the next init starts with a new one and no timer or sheet
    // carries over.
    f.reset();
}

void TestPlayerTurn::tick(int die)
{
    tickDie(*f, die);
}

// Steps each die until its timer stops. The longest slide in the tests, to left 448, takes nine
// moves and a landing tick, so 20 ticks are ample. The limit turns a die that never lands into a
// failure instead of an endless loop.
void TestPlayerTurn::landAll()
{
    for (int i = 1; i <= 5; ++i)
        for (int n = 0; n < 20 && f->dieTimer(i)->isActive(); ++n)
            tick(i);
    for (int i = 1; i <= 5; ++i)
        QVERIFY2(!f->dieTimer(i)->isActive(), qPrintable(QStringLiteral("die %1 never landed").arg(i)));
}

// Reads the centre pixel back to a frame number. The result is -1 when the colour is none of the
// six, as it can be once a die shows a face.
int TestPlayerTurn::shownFrame(int die) const
{
    return int(kFrameColours.indexOf(f->die(die)->picture().pixel(29, 30)));
}

// Compares with the file as it is now in the fixture's folder. The null check matters: without it,
// an unreadable file and an empty picture would count as equal.
bool TestPlayerTurn::showsFace(int die, const QString &face) const
{
    const QImage expected(f.dir().file(face + QStringLiteral(".BMP")));
    return !expected.isNull() && f->die(die)->picture() == expected;
}

// Throw n owns entries 5(n - 1) to 5(n - 1) + 4, one per die in order, so throw 2 owns 5 to 9. The
// turn's first press must have come before, because Tir3 is empty until then.
void TestPlayerTurn::setThrowFaces(int throwNo, const QString &hand)
{
    for (int i = 0; i < 5; ++i)
        f->state().Tir3[5 * (throwNo - 1) + i] = hand.mid(i, 1);
}

// Goes from a new turn to a hand ready to place. ValiderClick only starts Timer6, and the tick
// called here does the gathering that fills Res and opens the sheet. The hand must be set between
// the press and the landing.
void TestPlayerTurn::evaluate(const QString &hand)
{
    f->LanceDClick();
    setThrowFaces(1, hand);
    landAll();
    f->ValiderClick();
    f->Timer6Timer();
    QVERIFY(f->SG->isEnabled());
    QCOMPARE(f->state().Res.size(), 5);
}

// visualRect answers in viewport coordinates while SGMouseUp takes those of the whole grid, hence
// the mapping. The model index takes row then column, the reverse of Cells(col, row).
QPoint TestPlayerTurn::cellPoint(int col, int row) const
{
    const QRect cell = f->SG->visualRect(f->SG->model()->index(row, col));
    return f->SG->viewport()->mapTo(f->SG, cell.center());
}

void TestPlayerTurn::clickCell(int col, int row, Qt::MouseButton button)
{
    // Calls the handler itself, so Qt does not filter the click out when the grid is disabled. The
    // handler has to refuse it on its own, which the refusal tests rely on.
    const QPoint at = cellPoint(col, row);
    f->SGMouseUp(f->SG, button, Qt::NoModifier, at.x(), at.y());
}

// A die starts at left -74 and moves 58 pixels a tick: -16, 42, 100, and 448 after nine ticks.
// Frames run modulo 6 from the die's own starting frame, 4 for die 1 and 1 for die 3. The landing
// tick advances the counter too: die 1 shows 4, 5, 0, leaves 1 as the next frame, and ends at 2.
void TestPlayerTurn::dieSlidesInTumblingAndLandsOnItsSpot_data()
{
    QTest::addColumn<int>("die");
    QTest::addColumn<int>("targetLeft");
    QTest::addColumn<int>("targetTop");
    QTest::addColumn<QList<int>>("slideLefts");
    QTest::addColumn<QList<int>>("frames");
    QTest::addColumn<int>("frameAfter");

    QTest::newRow("die 1 bound for 100") << 1 << 100 << 115 << QList<int>{-16, 42, 100} << QList<int>{4, 5, 0} << 2;
    QTest::newRow("die 1 bound for 448") << 1 << 448 << 177 << QList<int>{-16, 42, 100, 158, 216, 274, 332, 390, 448}
                                         << QList<int>{4, 5, 0, 1, 2, 3, 4, 5, 0} << 2;
    QTest::newRow("die 3 bound for 100") << 3 << 100 << 239 << QList<int>{-16, 42, 100} << QList<int>{1, 2, 3} << 5;
}

void TestPlayerTurn::dieSlidesInTumblingAndLandsOnItsSpot()
{
    QFETCH(int, die);
    QFETCH(int, targetLeft);
    QFETCH(int, targetTop);
    QFETCH(QList<int>, slideLefts);
    QFETCH(QList<int>, frames);
    QFETCH(int, frameAfter);

    f->LanceDClick();
    // The target and face are replaced after the press, which has just drawn them, and before the
    // first tick reads them. Entry die - 1 belongs to the first throw.
    f->state().Cleft[die - 1] = QString::number(targetLeft);
    f->state().Ctop[die - 1] = QString::number(targetTop);
    f->state().Tir3[die - 1] = QStringLiteral("4");
    QCOMPARE(f->die(die)->Left(), -74);
    const QImage *cell = f->Bank->GraphicCell(0);
    for (int n = 0; n < slideLefts.size(); ++n) {
        tick(die);
        QCOMPARE(f->die(die)->Left(), slideLefts[n]);
        QCOMPARE(f->die(die)->Top(), targetTop);
        QCOMPARE(shownFrame(die), frames[n]);
        QVERIFY(f->dieTimer(die)->isActive());
    }
    tick(die);      // over its spot: lands
    QCOMPARE(f->die(die)->Left(), targetLeft);
    QVERIFY(showsFace(die, QStringLiteral("4")));
    QVERIFY(!f->dieTimer(die)->isActive());
    QCOMPARE(f->tray().frame(die), frameAfter);
    QCOMPARE(f->Bank->GraphicCell(0), cell);    // the ticks went through the bank's one cell picture
}

void TestPlayerTurn::firstThrowDrawsTheTurnAndStartsEveryDie()
{
    // A message left from the computer's turn, so that the empty line checked below proves the
    // press cleared it.
    f->Label5->setText(QStringLiteral("Le CPU marque: 40 Points au Carré"));
    f->LanceDClick();

    QCOMPARE(m_seedsAsked, 1);
    QCOMPARE(f->state().ThrowNo, 1);
    QCOMPARE(f->state().ThrowBase, 0);
    QCOMPARE(f->Mem->text(), QStringLiteral("0"));
    QCOMPARE(f->Label5->text(), QString());
    QCOMPARE(f->state().Tir3.size(), 15);
    QCOMPARE(f->state().Cleft.size(), 15);
    QCOMPARE(f->state().Ctop.size(), 15);
    QSet<int> spots;
    // The first press draws all three throws of the turn at once: 15 faces and 15 spots. Each left
    // and top pair is looked up in the spot table, which counts from 1, so 0 means no match.
    for (int j = 0; j < 15; ++j) {
        const int face = f->state().Tir3[j].toInt();
        QVERIFY(face >= 1 && face <= 6);
        int spot = 0;
        for (int s = 1; s <= dice::kSpotCount; ++s)
            if (dice::kSpots[s].left == f->state().Cleft[j].toInt() && dice::kSpots[s].top == f->state().Ctop[j].toInt())
                spot = s;
        QVERIFY2(spot != 0, qPrintable(QStringLiteral("entry %1 is not a spot of the table").arg(j)));
        QVERIFY(f->state().SpotTaken[spot]);
        spots << spot;
    }
    // Fifteen different spots: a die kept from an early throw can never lie where a later one
    // lands.
    QCOMPARE(spots.size(), 15);
    QCOMPARE(int(std::count(std::begin(f->state().SpotTaken), std::end(f->state().SpotTaken), 1)), 15);
    QList<int> frames;
    for (int i = 1; i <= 5; ++i)
        frames << f->tray().frame(i);
    // Each die starts on a different frame, so the five do not tumble in step.
    QCOMPARE(frames, (QList<int>{4, 3, 1, 5, 2}));
    for (int i = 1; i <= 5; ++i) {
        QVERIFY(f->dieTimer(i)->isActive());
        QCOMPARE(f->die(i)->Left(), -74);
        QCOMPARE(f->mark(i)->Left(), -60);
    }
    // The gathering timer waits for the third throw or for Valider, so it must still be off after
    // a first throw.
    QVERIFY(!f->Timer6->isActive());
    QVERIFY(f->Valider->isEnabled());
    QVERIFY(f->LanceD->isEnabled());
    QVERIFY(!f->SG->isEnabled());

    landAll();
    for (int i = 1; i <= 5; ++i) {
        QCOMPARE(f->die(i)->Left(), f->state().Cleft[i - 1].toInt());
        QCOMPARE(f->die(i)->Top(), f->state().Ctop[i - 1].toInt());
        QVERIFY(showsFace(i, f->state().Tir3[i - 1]));
    }
}

void TestPlayerTurn::everyPressReseedsTheGenerator()
{
    f->LanceDClick();
    // Faces, lefts and tops joined into one list of 45 strings, so a single comparison covers the
    // whole draw.
    const QStringList firstDraw = f->state().Tir3 + f->state().Cleft + f->state().Ctop;
    f->LanceDClick();
    f->LanceDClick();
    QCOMPARE(m_seedsAsked, 3);

    // The same seed at the next turn's press draws the same turn again.
    f->NewTurn();
    f->LanceDClick();
    QCOMPARE(f->state().Tir3 + f->state().Cleft + f->state().Ctop, firstDraw);

    // NewTurn makes the next press a first one again, which draws all 15 entries anew. A later
    // press within a turn asks for a seed but keeps the entries.
    f->NewTurn();
    m_seed = 98765u;
    f->LanceDClick();
    QVERIFY(f->state().Tir3 + f->state().Cleft + f->state().Ctop != firstDraw);
}

void TestPlayerTurn::keptDiceStayWhileTheOthersLandOnLaterThrows()
{
    f->LanceDClick();
    // Dice 2 and 4 show sixes; the entries of later throws that they sit out hold other faces.
    setThrowFaces(1, QStringLiteral("36261"));
    setThrowFaces(2, QStringLiteral("21313"));
    // Dice 1, 3 and 5 take 4, 4 and 4 from this throw, while dice 2 and 4 keep their sixes, giving
    // 44466. Reading this throw's entries for all five would give 4, 1, 4, 3, 4 instead, so the
    // two ways of counting cannot be confused.
    setThrowFaces(3, QStringLiteral("41434"));
    landAll();

    f->Img2Click();
    f->Img4Click();
    for (int i : {2, 4}) {
        // A kept die has its mark at the same left and 10 pixels higher, and its Tag holds the
        // face. Released, the mark goes back to left -60 and the Tag to 0.
        QCOMPARE(f->mark(i)->Left(), f->state().Cleft[i - 1].toInt());
        QCOMPARE(f->mark(i)->Top(), f->state().Ctop[i - 1].toInt() - 10);
        QCOMPARE(f->die(i)->Tag, 6);
    }
    const QPoint die2 = f->Img2->pos(), die4 = f->Img4->pos();
    const QPoint mark2 = f->Lab2->pos(), mark4 = f->Lab4->pos();

    f->LanceDClick();
    QCOMPARE(f->state().ThrowNo, 2);
    QCOMPARE(f->Mem->text(), QStringLiteral("5"));
    QCOMPARE(f->state().ThrowBase, 5);
    for (int i : {1, 3, 5}) {
        QVERIFY(f->dieTimer(i)->isActive());
        QCOMPARE(f->die(i)->Left(), -74);
    }
    // The kept dice must not be started at all, or they would slide in again from the left.
    QVERIFY(!f->Timer2->isActive());
    QVERIFY(!f->Timer4->isActive());
    landAll();
    for (int i : {1, 3, 5}) {
        const int entry = 5 + i - 1;    // entries 5, 7 and 9
        QCOMPARE(f->die(i)->pos(), QPoint(f->state().Cleft[entry].toInt(), f->state().Ctop[entry].toInt()));
        QVERIFY(showsFace(i, f->state().Tir3[entry]));
    }
    QCOMPARE(f->Img2->pos(), die2);
    QCOMPARE(f->Img4->pos(), die4);
    QCOMPARE(f->Lab2->pos(), mark2);
    QCOMPARE(f->Lab4->pos(), mark4);
    QVERIFY(showsFace(2, QStringLiteral("6")));
    QVERIFY(showsFace(4, QStringLiteral("6")));

    // Released and kept again without having moved: the mark and face of where it lies, entry 1.
    f->Img2Click();
    QCOMPARE(f->Lab2->Left(), -60);
    QCOMPARE(f->Img2->Tag, 0);
    f->Img2Click();
    QCOMPARE(f->Lab2->pos(), mark2);
    QCOMPARE(f->Img2->Tag, 6);

    f->LanceDClick();
    QCOMPARE(f->state().ThrowNo, 3);
    QCOMPARE(f->state().ThrowBase, 10);
    QVERIFY(!f->LanceD->isEnabled());
    QVERIFY(f->Timer6->isActive());
    QCOMPARE(f->Label5->text(), QString());
    // The three dice just thrown have not been stepped since the press. The hand is still
    // complete, because it comes from the entries and the Tags, not from where the dice are.
    f->Timer6Timer();
    QVERIFY(!f->Timer6->isActive());
    // Kept dice count with the faces recorded on them, not with their entries of the third throw.
    QCOMPARE(f->state().Res, digits(QStringLiteral("44466")));
    QCOMPARE(f->Label5->text(), QStringLiteral("Vous avez un Full!"));
    QVERIFY(f->SG->isEnabled());
}

void TestPlayerTurn::clickOnTheKeepMarkLeavesTheDieKept()
{
    // A real window is needed here: the click is sent to the window and Qt picks the control under
    // it, which calling Img3Click would bypass.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->LanceDClick();
    landAll();
    // Clicks come from the platform window and reach the control under the mouse.
    const QPoint dieAt = f->Img3->pos();
    // The point (29, 40) lies well below the mark, which reaches only a little way over the die's
    // top, so it hits the die in both states.
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, dieAt + QPoint(29, 40));
    QCOMPARE(f->Lab3->pos(), dieAt - QPoint(0, 10));
    QCOMPARE(f->Img3->Tag, f->state().Tir3[2].toInt());
    // The mark covers the die's top edge: a click there goes to the mark, which does nothing.
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, dieAt + QPoint(26, 4));
    QCOMPARE(f->Lab3->pos(), dieAt - QPoint(0, 10));
    QCOMPARE(f->Img3->Tag, f->state().Tir3[2].toInt());
    QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, dieAt + QPoint(29, 40));
    QCOMPARE(f->Lab3->Left(), -60);
    QCOMPARE(f->Img3->Tag, 0);
}

void TestPlayerTurn::doubleClickOnADieTogglesItOnce()
{
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->LanceDClick();
    landAll();
    const QPoint dieAt = f->Img2->pos() + QPoint(29, 40);
    // A double-click sends two presses. If both toggled, the die would end as it began, with Tag 0
    // and its mark away.
    QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, dieAt);
    QCOMPARE(f->Lab2->pos(), f->Img2->pos() - QPoint(0, 10));
    QCOMPARE(f->Img2->Tag, f->state().Tir3[1].toInt());
    // Well after the double-click, so that the next press is a click of its own.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    QTest::mouseDClick(f->windowHandle(), Qt::LeftButton, {}, dieAt);
    QCOMPARE(f->Lab2->Left(), -60);
    QCOMPARE(f->Img2->Tag, 0);
}

void TestPlayerTurn::dieClickWithoutEntriesIsIgnored()
{
    // Between a placement and the next throw the pictures may show the computer's dice.
    f->Img3->move(216, 115);
    f->Img3->Tag = 0;
    f->Img3Click();
    QCOMPARE(f->Lab3->Left(), -60);
    QCOMPARE(f->Img3->Tag, 0);

    evaluate(QStringLiteral("12345"));
    clickCell(1, 11);
    // Stops the computer's turn, leaving the state between a placement and the next throw, when
    // Tir3 is empty.
    f->Timer7->stop();
    QVERIFY(f->state().Tir3.isEmpty());
    // Puts the die on the tray, so that only the absence of entries can explain why the click
    // keeps nothing.
    f->Img1->move(274, 43);
    f->Img1Click();
    QCOMPARE(f->Lab1->Left(), -60);
}

void TestPlayerTurn::earlyValidationEvaluatesTheFirstThrow()
{
    f->LanceDClick();
    setThrowFaces(1, QStringLiteral("12134"));
    landAll();
    f->ValiderClick();
    // Validating early uses up the remaining throws: the count jumps from 1 to 3 and the throw
    // button goes off.
    QCOMPARE(f->state().ThrowNo, 3);
    QVERIFY(!f->LanceD->isEnabled());
    QVERIFY(f->SG->isEnabled());
    QVERIFY(f->Timer6->isActive());
    QVERIFY(f->state().Res.isEmpty());

    // A click on the sheet before the gathering's tick would place an empty hand: it waits too.
    clickCell(1, 1);
    QCOMPARE(f->SG->Cells(1, 1), QString());
    QVERIFY(!f->Timer7->isActive());

    // A second press before the gathering's tick waits for it.
    f->ValiderClick();
    QVERIFY(f->state().Res.isEmpty());
    QVERIFY(f->Timer6->isActive());
    QCOMPARE(f->Label5->text(), QString());

    f->Timer6Timer();
    QVERIFY(!f->Timer6->isActive());
    QCOMPARE(f->state().Res, digits(QStringLiteral("11234")));
    QCOMPARE(f->Label5->text(), QStringLiteral("Vous avez: 11 points, ou à votre choix ?"));
    // The hand 1, 1, 2, 3, 4 sums to 11. FacePoints, counted from 1, holds each face times its
    // number of dice: two ones give 2, then 2, 3 and 4, and 0 for the absent fives and sixes.
    QCOMPARE(f->state().SumOffer, 11);
    QCOMPARE(QList<int>(f->state().FacePoints + 1, f->state().FacePoints + 7), (QList<int>{2, 2, 3, 4, 0, 0}));
    QVERIFY(f->Valider->isEnabled());

    // Pressing again re-evaluates the same hand.
    f->Label5->clear();
    f->ValiderClick();
    QCOMPARE(f->Label5->text(), QStringLiteral("Vous avez: 11 points, ou à votre choix ?"));
    QCOMPARE(f->state().Res.size(), 5);
    QCOMPARE(f->state().SumOffer, 11);
}

// The last column gives BONUS, TOTAL and TOTAUX in that order. The starting sheet has 25 + 30 = 55
// in the upper part and 105 in all, so 21 on PLUS gives 126, while the 0 on MOINS leaves 105.
void TestPlayerTurn::placementWritesPointsTotalsAndHandsOver_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QList<int>>("bonusTotalTotaux");

    // Before each placement the sheet holds 25 on fives, 30 on sixes and 50 on YAM.
    QTest::newRow("sum 21 on PLUS") << "33456" << kRowPlus << int(Qt::LeftButton) << "21" << QList<int>{0, 55, 126};
    QTest::newRow("sum 21 on MOINS scores 0") << "33456" << kRowMoins << int(Qt::LeftButton) << "0" << QList<int>{0, 55, 105};
    // Three fours give 12, and 55 + 12 = 67 passes the 63 needed for the bonus: TOTAL is 67 + 50 =
    // 117, and TOTAUX adds the 50 of YAM for 167.
    QTest::newRow("fours reach the bonus") << "44412" << 4 << int(Qt::LeftButton) << "12" << QList<int>{50, 117, 167};
    // The hand sums to 15 but only the three fours count, hence 12. The score is in the lower
    // part, so TOTAL stays at 55 and TOTAUX is 55 + 50 + 12 = 117.
    QTest::newRow("right button places too") << "44412" << kRowBrelan << int(Qt::RightButton) << "12" << QList<int>{0, 55, 117};
}

void TestPlayerTurn::placementWritesPointsTotalsAndHandsOver()
{
    QFETCH(QString, hand);
    QFETCH(int, row);
    QFETCH(int, button);
    QFETCH(QString, written);
    QFETCH(QList<int>, bonusTotalTotaux);

    // Each entry is row, score category and points. The cell and PlayerScore are both filled,
    // since a real placement writes both.
    const std::tuple<int, int, int> filled[] = {{5, 5, 25}, {6, 6, 30}, {kRowYam, 14, 50}};
    for (const auto &[r, category, points] : filled) {
        fillCell(*f, 1, r, points);
        f->state().PlayerScore[category] = points;
    }
    // Set to 1 beforehand, so the zeros checked after the placement prove that it clears them for
    // the computer's turn.
    for (int i = 1; i <= 5; ++i)
        f->state().CpuDieArrived[i] = 1;
    evaluate(hand);

    clickCell(1, row, Qt::MouseButton(button));
    QCOMPARE(f->SG->Cells(1, row), written);
    // Rows 7 and 8 are computed and have no category, so the rows below them shift by two: row 9
    // is category 7 and row 16 is category 14.
    const int category = row <= 6 ? row : row - 2;
    QCOMPARE(f->state().PlayerScore[category], written.toInt());
    QCOMPARE(f->SG->Cells(1, 7), QString::number(bonusTotalTotaux[0]));
    QCOMPARE(f->SG->Cells(1, 8), QString::number(bonusTotalTotaux[1]));
    QCOMPARE(f->SG->Cells(1, 17), QString::number(bonusTotalTotaux[2]));

    QCOMPARE(QList<int>(f->state().CpuDieArrived + 1, f->state().CpuDieArrived + 6), (QList<int>{0, 0, 0, 0, 0}));
    QVERIFY(f->Timer7->isActive());
    QVERIFY(!f->Valider->isEnabled());
    // The next turn is ready at once.
    QVERIFY(f->LanceD->isEnabled());
    QVERIFY(!f->SG->isEnabled());
    QCOMPARE(f->state().ThrowNo, 0);
    QVERIFY(f->state().Tir3.isEmpty() && f->state().Res.isEmpty());
    QCOMPARE(f->Label5->text(), QString());
    f->Timer7->stop();
}

void TestPlayerTurn::refusedClicksOnTheSheetChangeNothing_data()
{
    QTest::addColumn<bool>("evaluated");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");

    QTest::newRow("label column") << true << 0 << 3;
    QTest::newRow("computer's column") << true << 2 << 3;
    QTest::newRow("header") << true << 1 << 0;
    QTest::newRow("BONUS") << true << 1 << 7;
    QTest::newRow("TOTAL") << true << 1 << 8;
    QTest::newRow("TOTAUX") << true << 1 << 17;
    // A 0 is a score already placed. The cell counts as taken, unlike an empty one.
    QTest::newRow("cell already showing 0") << true << 1 << kRowPlus;
    // Negative numbers stand for no cell: the test turns them into a point beyond the grid's right
    // edge and above its top.
    QTest::newRow("outside every cell") << true << -1 << -1;
    QTest::newRow("hand not yet evaluated") << false << 1 << 3;
}

void TestPlayerTurn::refusedClicksOnTheSheetChangeNothing()
{
    QFETCH(bool, evaluated);
    QFETCH(int, col);
    QFETCH(int, row);

    fillCell(*f, 1, kRowPlus, 0);
    if (evaluated) {
        evaluate(QStringLiteral("33345"));
    } else {
        f->LanceDClick();
        landAll();
    }
    const QStringList before = sheetCells(*f);
    const int throwNo = f->state().ThrowNo;
    const QString message = f->Label5->text();
    const QPoint at = col >= 0 ? cellPoint(col, row) : QPoint(f->SG->width() + 5, -5);
    // Both buttons are tried, because the right one places a score as well.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton})
        f->SGMouseUp(f->SG, button, Qt::NoModifier, at.x(), at.y());
    QCOMPARE(sheetCells(*f), before);
    QCOMPARE(f->state().ThrowNo, throwNo);
    QCOMPARE(f->Label5->text(), message);
    // A placement would have emptied the entries, so 15 of them show that the turn is still open.
    QCOMPARE(f->state().Tir3.size(), 15);
    QVERIFY(f->Valider->isEnabled());
    QVERIFY(!f->Timer7->isActive());
}

void TestPlayerTurn::throwDuringTheComputersTurnIsHeldUntilItCloses()
{
    evaluate(QStringLiteral("22222"));
    clickCell(1, kRowYam);
    QVERIFY(f->Timer7->isActive());
    // Forgets the seed asked for by evaluate's own throw, so only the presses below are counted.
    m_seedsAsked = 0;

    f->LanceDClick();
    f->LanceDClick();   // pressing again holds the same one throw
    QVERIFY(f->state().ThrowPending);
    QCOMPARE(f->state().ThrowNo, 0);
    QVERIFY(f->state().Tir3.isEmpty());
    QCOMPARE(m_seedsAsked, 0);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(!f->dieTimer(i)->isActive());
    // The button stays on while the throw is held, so the player is not shown a refusal.
    QVERIFY(f->LanceD->isEnabled());
    QVERIFY(!f->Valider->isEnabled());

    // What the close of the computer's turn does with a held throw.
    f->Timer7->stop();
    // With Timer7 stopped the same handler throws at once and clears the held flag. Three presses
    // in all have led to one throw and one seed.
    f->LanceDClick();
    QVERIFY(!f->state().ThrowPending);
    QCOMPARE(f->state().ThrowNo, 1);
    QCOMPARE(f->state().Tir3.size(), 15);
    QCOMPARE(m_seedsAsked, 1);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(f->dieTimer(i)->isActive());
}

// A new player's faces are copied once the window is up: a throw that comes first copies them
// itself, and shows the folder's faces without a word about missing files.
void TestPlayerTurn::aFirstThrowReadsTheFacesStillWaitingToBeCopied()
{
    QTemporaryDir shipped;
    QVERIFY(art::writeFaceFiles(shipped.path()));
    QStringList faces;
    for (int i = 1; i <= 6; ++i) {
        faces << QStringLiteral("%1.BMP").arg(i);
        // With the folder's own faces gone, the pictures checked below can only match if the throw
        // brought the files in, since showsFace reads them from this folder.
        QVERIFY(QFile::remove(f.dir().file(faces.constLast())));
    }
    game::copyShippedFilesLater(f.dir().path(), shipped.path(), faces);
    BoxAnswerer answerer({QMessageBox::Ok});
    f->LanceDClick();
    setThrowFaces(1, QStringLiteral("32516"));
    landAll();
    for (const auto &[die, face] : {std::pair{1, "3"}, {2, "2"}, {3, "5"}, {4, "1"}, {5, "6"}})
        QVERIFY(showsFace(die, QString::fromLatin1(face)));
    // Runs what is still posted, so that a late box would be caught by the check that follows.
    deliverPosted();
    QVERIFY(answerer.texts.isEmpty());
}

void TestPlayerTurn::missingFaceIsReportedOnceAndTheDieStillLands()
{
    QVERIFY(QFile::remove(f.dir().file(QStringLiteral("3.BMP"))));
    QVERIFY(QFile::remove(f.dir().file(QStringLiteral("5.BMP"))));
    // Missing files and an unreadable one must be treated alike: drawn by the game and named in
    // the same box.
    QFile broken(f.dir().file(QStringLiteral("2.BMP")));
    QVERIFY(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
    broken.write("not a picture");
    broken.close();

    // Enough answers for a box per failed file, so that too many boxes fail the test rather than hold it.
    BoxAnswerer answerer({QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok});
    for (int turn = 1; turn <= 2; ++turn) {
        f->NewTurn();
        f->LanceDClick();
        // Dice 1, 3 and 5 need the missing 3 and 5, die 2 the broken 2, and only die 4 has a good
        // file. Four dice fail on three files, and the second turn fails on them again without a
        // new box.
        setThrowFaces(1, QStringLiteral("32515"));
        landAll();
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(f->die(i)->Left(), f->state().Cleft[i - 1].toInt());
        QVERIFY(showsFace(4, QStringLiteral("1")));
        // The others show the face as the game draws it, not their last tumbling frame.
        for (const auto &[die, face] : {std::pair{1, 3}, {2, 2}, {3, 5}, {5, 5}})
            QCOMPARE(f->die(die)->picture(), art::dieFace(face));
        // No box inside a tick (it would have been answered already): it comes once the ticks have returned.
        QCOMPARE(answerer.texts.size(), turn == 1 ? 0 : 1);
        // Waits with the event loop running, which lets the postponed box open. Delivering the
        // posted events and counting again then shows that no second one follows.
        QTRY_COMPARE(answerer.texts.size(), 1);
        deliverPosted();
        QCOMPARE(answerer.texts.size(), 1);
    }
    // One throw, one box: it names every file that failed, and where they were looked for.
    const QString said = answerer.texts.value(0);
    for (const char *file : {"3.BMP", "2.BMP", "5.BMP"})
        QVERIFY2(said.contains(QLatin1String(file)), qPrintable(said));
    QVERIFY2(said.contains(QDir::toNativeSeparators(QDir::currentPath())), qPrintable(said));
}

// Qt loads a bitmap cut short without an error and draws grey rows for what is missing.
void TestPlayerTurn::aFaceCutShortIsDrawnByTheGameAndSaid_data()
{
    QTest::addColumn<bool>("sizeFieldRewritten");
    QTest::newRow("its size field telling the whole length") << false;
    QTest::newRow("its size field rewritten to the cut") << true;
}

void TestPlayerTurn::aFaceCutShortIsDrawnByTheGameAndSaid()
{
    QFETCH(bool, sizeFieldRewritten);
    QByteArray bytes = f.dir().readFile(QStringLiteral("4.BMP"));
    QVERIFY(bytes.startsWith("BM"));
    // Cuts away the second half of the file; the header at the start stays, so the picture still
    // opens.
    bytes.chop(bytes.size() / 2);
    if (sizeFieldRewritten) {
        // A bitmap stores its file size in the four bytes from offset 2, lowest byte first. A size
        // of 1800, or 0x0708, is written 08 07 00 00.
        const quint32 size = quint32(bytes.size());
        for (int k = 0; k < 4; ++k)
            bytes[2 + k] = char(size >> (8 * k) & 0xff);
    }
    QVERIFY(f.dir().writeFile(QStringLiteral("4.BMP"), bytes));
    QFile cut(f.dir().file(QStringLiteral("4.BMP")));
    // Newer than any shipped face: nothing but its content can tell it is broken.
    QVERIFY(cut.open(QIODevice::ReadWrite) && cut.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime));
    cut.close();

    BoxAnswerer answerer({QMessageBox::Ok, QMessageBox::Ok});
    f->LanceDClick();
    // Three dice show the cut face, yet one box is expected: it goes by file, not by die.
    setThrowFaces(1, QStringLiteral("41464"));
    landAll();
    for (int i : {1, 3, 5})
        QCOMPARE(f->die(i)->picture(), art::dieFace(4));
    QVERIFY(showsFace(2, QStringLiteral("1")));
    QTRY_COMPARE(answerer.texts.size(), 1);
    deliverPosted();
    QCOMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts.first().contains(QStringLiteral("« 4.BMP »")), qPrintable(answerer.texts.first()));
}

// The data folder removed under a running game: every face is gone with it.
void TestPlayerTurn::aDeletedFolderIsSaidOnceByItsNameAndTheDiceStillLand()
{
    // Taken before the removal, since the system may not be able to name the current folder once
    // it is gone.
    const QString folder = QDir::currentPath();
    QVERIFY(QDir(folder).removeRecursively());
    // A box per face would need five answers: too many fail the test rather than hold it.
    BoxAnswerer answerer(QList<QMessageBox::StandardButton>(6, QMessageBox::Ok));
    f->LanceDClick();
    setThrowFaces(1, QStringLiteral("12345"));
    landAll();
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(f->die(i)->picture(), art::dieFace(i));
    QTRY_COMPARE(answerer.texts.size(), 1);
    deliverPosted();
    QCOMPARE(answerer.texts.size(), 1);
    const QString said = answerer.texts.first();
    // The line breaks around the path check that the folder stands on a line of its own.
    QVERIFY2(said.contains(QStringLiteral("\n%1\n").arg(QDir::toNativeSeparators(folder))), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("dossier du jeu")), qPrintable(said));

    // Faces already said, and faces not seen yet: all drawn, no more boxes.
    setThrowFaces(2, QStringLiteral("66655"));
    // The second throw's entries already exist from the first press, so they could be set before
    // this one. No die is kept, so all five land on them: 6 is a face not yet asked for, 5 one
    // already reported.
    f->LanceDClick();
    landAll();
    deliverPosted();
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(f->die(i)->picture(), art::dieFace(QStringLiteral("66655").mid(i - 1, 1).toInt()));
    QCOMPARE(answerer.texts.size(), 1);
}

void TestPlayerTurn::wholePlayerGameThroughTheHandlers()
{
    // Each of the 14 rows that take a score, once, with upper and lower rows mixed so the totals
    // change in both parts along the way.
    const QList<int> rows = {kRowYam, 1, 15, 2, 14, 3, 13, 4, 12, 5, 11, 6, kRowMoins, kRowPlus};
    // A different seed at every press, but the same series in every run, so a failure can be
    // repeated.
    f->hooks().SeedSource = [seed = 1u]() mutable { return seed++; };
    for (int turn = 0; turn < 14; ++turn) {
        f->LanceDClick();
        landAll();
        // Turns go 1, 2, 3, 1, 2, 3 throws, so both ways of ending a turn are used.
        const int throws = turn % 3 + 1;    // validate after the first, after the second, or throw three times
        // ThrowBase is the first entry of the latest throw. Only rows 1 to 6 can equal a face; for
        // the others nothing is kept and all five dice are thrown again. The test on the mark
        // skips dice already kept, which a click would release.
        for (int k = 2; k <= throws; ++k) {
            // Keep the dice showing the face the sheet row asks for.
            for (int i = 1; i <= 5; ++i)
                if (f->state().Tir3[f->state().ThrowBase + i - 1].toInt() == rows[turn] && f->mark(i)->Left() == -60)
                    clickDie(*f, i);
            f->LanceDClick();
            landAll();
        }
        // A third throw starts the gathering by itself, so Valider is pressed only after one or
        // two. The tick below then gathers in both cases.
        if (throws < 3)
            f->ValiderClick();
        f->Timer6Timer();
        QCOMPARE(f->state().Res.size(), 5);
        QVERIFY(!f->Label5->text().isEmpty());

        clickCell(1, rows[turn], turn == 7 ? Qt::RightButton : Qt::LeftButton);
        QVERIFY2(!f->SG->Cells(1, rows[turn]).isEmpty(), qPrintable(QStringLiteral("turn %1").arg(turn + 1)));
        QVERIFY(f->Timer7->isActive());
        f->Timer7->stop();      // the computer's turn is not played here
        QVERIFY(f->LanceD->isEnabled());
    }

    // Works the totals out again from the cells alone, leaving out the computed rows 7 and 8, and
    // compares them with what the form wrote turn by turn.
    int upper = 0, all = 0;
    for (int row = 1; row <= 16; ++row) {
        if (row == 7 || row == 8)
            continue;
        const QString cell = f->SG->Cells(1, row);
        QVERIFY2(!cell.isEmpty(), qPrintable(QStringLiteral("row %1").arg(row)));
        QCOMPARE(f->state().PlayerScore[row <= 6 ? row : row - 2], cell.toInt());
        all += cell.toInt();
        if (row <= 6)
            upper += cell.toInt();
    }
    // The bonus starts at exactly 63, which is three of each face: 3 × (1 + 2 + 3 + 4 + 5 + 6).
    const int bonus = upper >= 63 ? 50 : 0;
    QCOMPARE(f->SG->Cells(1, 7), QString::number(bonus));
    QCOMPARE(f->SG->Cells(1, 8), QString::number(upper + bonus));
    QCOMPARE(f->SG->Cells(1, 17), QString::number(all + bonus));
    // Guards against a sheet full of zeros, on which every sum above would agree without proving
    // anything.
    QVERIFY(all > 0);
}

// Supplies main with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPlayerTurn)
#include "test_playerturn.moc"
