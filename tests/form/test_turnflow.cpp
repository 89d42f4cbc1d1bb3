// The message line and the three switches (throw, validate, sheet) step by step through a turn of
// the player's and the computer's turn that follows: what the player reads and may press at each
// moment of the cycle.
#include <QtTest>

#include "app/Unit1.h"
#include "opponent/CpuRules.h"
#include "scoring/Hand.h"
#include "tests/testsupport.h"

namespace {
const QString kRolling = QStringLiteral("Le CPU joue son dernier coup de dé !");
} // namespace

class TestTurnFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aWholeTurnThenTheComputersReadsAndSwitchesAsItGoes();
    void anEarlyValidationAnnouncesOnTheGatheringTick();
    void aThrowPressedWhileTheComputerRollsClearsTheLineAndWaits();

private:
    // "LVS": throw, validate and sheet switches, each 1 when on.
    QString switches() const
    {
        return QStringLiteral("%1%2%3")
            .arg(int(f->LanceD->isEnabled()))
            .arg(int(f->Valider->isEnabled()))
            .arg(int(f->SG->isEnabled()));
    }
    // The hand announced for the gathered dice, as the rules word it.
    QString expectedAnnouncement() const
    {
        return scoring::announcement(scoring::evaluateHand(scoring::handFromList(f->state().Res)));
    }
    // The computer's move for the turn about to be scored, on a sheet where it has placed nothing.
    QString expectedFirstMove() const
    {
        const auto move = opponent::chooseMove(f->state().List.value(0).left(5).toStdString(), {});
        return move ? opponent::moveText(*move) : QString();
    }
    // Places the gathered hand in the first free "MOI" cell, by a click on it.
    void placeInFirstCell()
    {
        const QPoint at = f->SG->CellRect(1, 1).center();
        f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    }
    void runComputerTurn()
    {
        for (int guard = 0; guard < 100 && f->Timer7->isActive(); ++guard)
            f->Timer7Timer();
    }

    FormFixture f;
};

void TestTurnFlow::init()
{
    f.open(kHeaderOnly);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->hooks().SeedSource = [] { return 4242u; };
    f->FormActivate();
}

void TestTurnFlow::cleanup()
{
    f.reset();
}

void TestTurnFlow::aWholeTurnThenTheComputersReadsAndSwitchesAsItGoes()
{
    QCOMPARE(f->Label5->text(), QString());
    QCOMPARE(switches(), QStringLiteral("100"));

    f->LanceDClick();
    QCOMPARE(f->Label5->text(), QString());
    QCOMPARE(switches(), QStringLiteral("110"));
    landDice(*f);
    QCOMPARE(f->Label5->text(), QString());

    f->LanceDClick();
    landDice(*f);
    QCOMPARE(switches(), QStringLiteral("110"));

    // The third throw shuts the throw off; the hand is read on the gathering tick.
    f->LanceDClick();
    QCOMPARE(switches(), QStringLiteral("010"));
    QVERIFY(f->Timer6->isActive());
    landDice(*f);
    f->Timer6Timer();
    QVERIFY(!f->Timer6->isActive());
    QCOMPARE(f->Label5->text(), expectedAnnouncement());
    QVERIFY(!f->Label5->text().isEmpty());
    QCOMPARE(switches(), QStringLiteral("011"));

    // Placing readies the next turn at once: the line is cleared and the throw is on again while
    // the computer's dice set off.
    const QString move = expectedFirstMove();
    QVERIFY(!move.isEmpty());
    placeInFirstCell();
    QVERIFY(!f->SG->Cells(1, 1).isEmpty());
    QCOMPARE(f->Label5->text(), QString());
    QCOMPARE(switches(), QStringLiteral("100"));
    QVERIFY(f->Timer7->isActive());

    f->Timer7Timer();
    QCOMPARE(f->Label5->text(), kRolling);
    runComputerTurn();
    QVERIFY(!f->Timer7->isActive());
    QCOMPARE(f->Label5->text(), move);
    QCOMPARE(switches(), QStringLiteral("100"));

    // The player's next throw clears the computer's announcement.
    f->LanceDClick();
    QCOMPARE(f->Label5->text(), QString());
    QCOMPARE(switches(), QStringLiteral("110"));
}

void TestTurnFlow::anEarlyValidationAnnouncesOnTheGatheringTick()
{
    f->LanceDClick();
    landDice(*f);
    f->ValiderClick();
    // The sheet opens at once, the hand is gathered and said a tick later.
    QCOMPARE(switches(), QStringLiteral("011"));
    QCOMPARE(f->Label5->text(), QString());
    f->Timer6Timer();
    QCOMPARE(f->Label5->text(), expectedAnnouncement());
    QCOMPARE(switches(), QStringLiteral("011"));
}

void TestTurnFlow::aThrowPressedWhileTheComputerRollsClearsTheLineAndWaits()
{
    f->LanceDClick();
    landDice(*f);
    f->ValiderClick();
    f->Timer6Timer();
    const QString move = expectedFirstMove();
    placeInFirstCell();
    f->Timer7Timer();
    QCOMPARE(f->Label5->text(), kRolling);

    f->LanceDClick();
    QCOMPARE(f->Label5->text(), QString());
    QCOMPARE(f->state().ThrowNo, 0);
    QVERIFY(f->state().ThrowPending);

    // Each tick of the computer's turn says it again; its move stays up over the held throw.
    f->Timer7Timer();
    QCOMPARE(f->Label5->text(), kRolling);
    runComputerTurn();
    QCOMPARE(f->Label5->text(), move);
    QCOMPARE(f->state().ThrowNo, 1);
    QVERIFY(!f->state().ThrowPending);
    QCOMPARE(switches(), QStringLiteral("110"));
}

QTEST_MAIN(TestTurnFlow)
#include "test_turnflow.moc"
