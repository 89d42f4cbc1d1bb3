// "Annuler" on a real form: the last placement taken back (the button or Ctrl+Z) gives back the
// window exactly as before the click, the computer replies the same when it is placed again, and
// nothing is taken back while something moves, after a throw, before any placement or once the
// game is over.
#include <QAccessible>
#include <QRegularExpression>
#include <QtTest>

#include "advisor/Advisor.h"
#include "advisor/Coach.h"
#include "app/Unit1.h"
#include "opponent/OpponentSwitch.h"
#include "tests/testsupport.h"
#include "widgets/Notice.h"

using advisor::Position;
using advisor::Rules;
using advisor::Strategy;
using game::Adversary;
namespace sheet = game::sheet;

namespace {

// The table is solved on the first call and kept in a function-local static, which C++ initialises
// once even if calls come from several threads. Later rows reuse it, so the cost of solving is
// paid at most once per run.
const Strategy &computerTable()
{
    static const Strategy table = *Strategy::solve({}, nullptr, 0, Rules::Computer);
    return table;
}

// Everything the player sees of the turn: the sheet, the line, the buttons, the dice and marks.
struct Seen
{
    QStringList cells;
    QString line;
    bool throwOn = false, validateOn = false, sheetOn = false;
    QStringList dice;

    // The braces fill the fields in their declaration order, so a field added or moved above must
    // be moved here too. The dice list starts empty and gets one text per die, which lets a single
    // comparison cover position, face, mark and tag.
    static Seen of(const TForm1 &f)
    {
        Seen s{sheetCells(f), f.Label5->text(), f.LanceD->isEnabled(), f.Valider->isEnabled(), f.SG->isEnabled(), {}};
        for (int i = 1; i <= 5; ++i)
            s.dice << QStringLiteral("%1,%2 shows %3, mark at %4,%5 tag %6")
                          .arg(f.die(i)->Left())
                          .arg(f.die(i)->Top())
                          .arg(f.state().Face[i])
                          .arg(f.mark(i)->Left())
                          .arg(f.mark(i)->Top())
                          .arg(f.die(i)->Tag);
        return s;
    }
    // Compares member by member; QCOMPARE on two snapshots needs it.
    friend bool operator==(const Seen &, const Seen &) = default;
};

// QCOMPARE finds this by argument-dependent lookup and prints both snapshots when they differ. It
// takes ownership of the returned string and frees it with delete[], which is why the text is
// copied with qstrdup.
char *toString(const Seen &s)
{
    return qstrdup(qPrintable(QStringLiteral("line \"%1\", throw %2 validate %3 sheet %4\ndice %5\ncells %6")
                                  .arg(s.line)
                                  .arg(s.throwOn)
                                  .arg(s.validateOn)
                                  .arg(s.sheetOn)
                                  .arg(s.dice.join(QStringLiteral("; ")), s.cells.join(QLatin1Char('|')))));
}

// The throws of a turn up to the announced hand, a die kept between them.
void throwToTheHand(TForm1 &f)
{
    f.LanceDClick(f.LanceD);
    landDice(f);
    // The second die is kept here, so the snapshots taken later come from a turn that has gone
    // through a keep as well as plain throws.
    clickDie(f, 2);
    f.LanceDClick(f.LanceD);
    landDice(f);
    f.LanceDClick(f.LanceD);
    landDice(f);
    f.Timer6Timer();
    // A failed check in a helper returns from the helper only: the test is marked as failed, but
    // its caller still goes on to the next line.
    QVERIFY(f.match()->sheetOpen());
    QCOMPARE(f.state().Res.size(), 5);
}

// Searches for the seat whose turn it is, starting from no category and stepping forward. Gives -1
// when that seat has no open category left.
int firstOpenRow(const TForm1 &f)
{
    const std::optional<game::Category> c = f.match()->nextOpen(f.match()->playing(), std::nullopt, 1);
    return c ? sheet::rowOfCategory(game::number(*c)) : -1;
}

// Clicks the centre of the cell in the column of the seat now playing. The handler is called
// directly, so no mouse event has to travel through the window.
void placeAt(TForm1 &f, int row)
{
    const int col = f.match()->playing() == game::kPlayerSeat ? sheet::kPlayerColumn : sheet::kCpuColumn;
    const QPoint at = f.SG->CellRect(col, row).center();
    f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
}

// Ticks the reply by hand instead of waiting for the timer. The limit of 3000 ticks turns a reply
// that never ends into a failure rather than a hang, and an idle timer makes the loop do nothing.
void playTheReply(TForm1 &f)
{
    for (int guard = 0; guard < 3000 && f.Timer7->isActive(); ++guard)
        f.Timer7Timer();
    QVERIFY(!f.Timer7->isActive());
}

// Both ways send real input events, so the shortcut and the button's own wiring are exercised, not
// just the handler.
void takeBack(TForm1 &f, bool byKey)
{
    if (byKey)
        QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
    else
        QTest::mouseClick(f.Annuler, Qt::LeftButton);
}

} // namespace

class TestTakeBack : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aPlacementTakenBackLeavesTheWindowAsBeforeTheClick_data();
    void aPlacementTakenBackLeavesTheWindowAsBeforeTheClick();
    void nothingIsTakenBackAtTheRefusedMoments_data();
    void nothingIsTakenBackAtTheRefusedMoments();

private:
    void startAgainst(Adversary opponent)
    {
        f->opponentSwitch()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
            return std::optional<Strategy>(computerTable());
        });
        f->opponentSwitch()->choose(opponent);
        QTest::keyClick(f.get(), Qt::Key_N);   // a fresh sheet: the choice applies at once
        QCOMPARE(f->state().Opponent, opponent);
        // The expert's table may arrive after the choice, so the test waits for it before the
        // first throw.
        if (opponent == Adversary::Expert)
            waitUntil([&] { return f->opponentSwitch()->tableReady(); });
    }

    FormFixture f;
};

void TestTakeBack::init()
{
    f.open(kHeaderOnly);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = f->hooks().PauseBetweenThrowsMs = 0;
    // Each call gives a new seed, 4259, then 4276 and so on, while each test row starts the series
    // afresh and so sees the same dice on every run.
    f->hooks().SeedSource = [seed = 4242u]() mutable { return seed += 17; };
    f->FormActivate();
}

void TestTakeBack::cleanup()
{
    f.reset();
}

void TestTakeBack::aPlacementTakenBackLeavesTheWindowAsBeforeTheClick_data()
{
    // The enum travels as an int and is cast back in the test, which spares it a metatype
    // declaration.
    QTest::addColumn<int>("opponent");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("computer, Ctrl+Z") << int(Adversary::Computer) << true;
    QTest::newRow("computer, the button") << int(Adversary::Computer) << false;
    QTest::newRow("expert, Ctrl+Z") << int(Adversary::Expert) << true;
    QTest::newRow("friend, the button") << int(Adversary::Friend) << false;
}

void TestTakeBack::aPlacementTakenBackLeavesTheWindowAsBeforeTheClick()
{
    QFETCH(int, opponent);
    QFETCH(bool, byKey);
    startAgainst(Adversary(opponent));
    auto *notice = f->findChild<widgets::Notice *>(QStringLiteral("Notice"));
    QVERIFY(notice);

    // A first turn and its reply, then the second hand, announced.
    throwToTheHand(*f);
    placeAt(*f, firstOpenRow(*f));
    playTheReply(*f);
    throwToTheHand(*f);
    const Seen before = Seen::of(*f);
    const game::GameState stateBefore = f->state();
    // Read before the placement, because placing can hand the turn to the other seat.
    const game::Seat placer = f->match()->playing();
    QVERIFY(!f->Annuler->isEnabled());   // the hand is not placed yet

    const int row = firstOpenRow(*f);
    placeAt(*f, row);
    QVERIFY(!f->Annuler->isEnabled() || Adversary(opponent) == Adversary::Friend);   // the reply first
    playTheReply(*f);
    QVERIFY(f->Annuler->isEnabled());
    const Seen replied = Seen::of(*f);
    // Makes sure the placement changed the sheet; otherwise the comparison after the take-back
    // would prove nothing.
    QVERIFY(replied.cells != before.cells);
    // Must be read now, since the take-back removes these points from the state. The first index
    // is 0 for the player's seat and 1 for the other.
    const int points = f->state().Points[placer == game::kPlayerSeat ? 0 : 1][sheet::categoryAtRow(row) ? game::number(*sheet::categoryAtRow(row)) : 0];

    QTest::qWait(300);   // what the placement and the reply said is said
    // The spy starts after the wait, so it records the sentences that follow the take-back and not
    // those of the placement.
    QSignalSpy said(notice, &widgets::Notice::said);
    takeBack(*f, byKey);
    QCOMPARE(Seen::of(*f), before);
    // Covers the whole game state, including what the snapshot of the window does not show.
    QVERIFY(f->state() == stateBefore);
    QCOMPARE(f->match()->playing(), placer);
    QVERIFY(!f->Annuler->isEnabled());   // one placement, once
    QCOMPARE(f->match()->journal().constLast(), QStringLiteral("take-back"));
    // Said first, then the hand again.
    const QString cell = game::sheet::spokenName(*sheet::categoryAtRow(row));
    // The plural follows the points: 1 gives "1 point." and 18 gives "18 points.", while 0 stays
    // singular.
    const QString undone = Adversary(opponent) == Adversary::Friend
                               ? QStringLiteral("Annulé pour %1 : %2, %3 point%4.")
                                     .arg(placer == game::kPlayerSeat ? "MOI" : "AMI", cell)
                                     .arg(points)
                                     .arg(points > 1 ? "s" : "")
                               : QStringLiteral("Annulé : %1, %2 point%3.").arg(cell).arg(points).arg(points > 1 ? "s" : "");
    QTRY_VERIFY(!said.isEmpty());
    const QString sentence = said.last().at(0).toString();
    // The sheet open again on its cursor's cell, said last; the hand's question was heard before.
    QString hand = before.line;
    // For example "Vous avez: 18 points, ou à votre choix ?" becomes "Vous avez 18 points."; a
    // line without that question is left as it is.
    hand.replace(QRegularExpression(QStringLiteral("Vous avez: (\\d+) points, ou à votre choix \\?")),
                 QStringLiteral("Vous avez \\1 points."));
    const QString opened = undone + QLatin1Char(' ') + hand + QLatin1Char(' ');
    QCOMPARE(sentence.left(opened.size()), opened);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\S+ \\d+(, conseil)?\\.$")).match(sentence.mid(opened.size())).hasMatch(),
             qPrintable(sentence));

    // Placed again, the reply is the same one: the computer cannot be fished for other dice.
    placeAt(*f, row);
    playTheReply(*f);
    // The seed source has no memory of the take-back and would hand out a new number, so equal
    // dice show that the reply did not draw afresh.
    QCOMPARE(Seen::of(*f), replied);
    QVERIFY(f->Annuler->isEnabled());
}

void TestTakeBack::nothingIsTakenBackAtTheRefusedMoments_data()
{
    QTest::addColumn<QString>("moment");
    // The second value picks the branch that sets the moment up; "fresh" matches none of them and
    // leaves the new game untouched.
    QTest::newRow("before any placement") << "fresh";
    QTest::newRow("the hand announced, not placed") << "hand";
    QTest::newRow("during the computer's dice") << "rolling";
    QTest::newRow("after the next throw") << "thrown";
    QTest::newRow("after the game's last placement") << "over";
}

void TestTakeBack::nothingIsTakenBackAtTheRefusedMoments()
{
    QFETCH(QString, moment);
    startAgainst(Adversary::Computer);
    // Declared outside the branches so that the answerer lives until the end of the test.
    std::unique_ptr<BoxAnswerer> answers;
    if (moment == QLatin1String("hand")) {
        throwToTheHand(*f);
    } else if (moment == QLatin1String("rolling")) {
        throwToTheHand(*f);
        placeAt(*f, firstOpenRow(*f));
        for (int tick = 0; tick < 5; ++tick)
            f->Timer7Timer();
        QVERIFY(f->Timer7->isActive());
    } else if (moment == QLatin1String("thrown")) {
        throwToTheHand(*f);
        placeAt(*f, firstOpenRow(*f));
        playTheReply(*f);
        // The button is on before the throw, so finding it off below is the throw's doing.
        QVERIFY(f->Annuler->isEnabled());
        f->LanceDClick(f->LanceD);
        landDice(*f);
    } else if (moment == QLatin1String("over")) {
        // Fourteen turns; at the end "Non", then "Non": the finished sheet stays.
        answers = std::make_unique<BoxAnswerer>(QList<QMessageBox::StandardButton>{QMessageBox::No, QMessageBox::No});
        for (int turn = 0; turn < 14; ++turn) {
            throwToTheHand(*f);
            placeAt(*f, firstOpenRow(*f));
            playTheReply(*f);
        }
        QVERIFY(f->match()->finished());
        QCOMPARE(answers->remaining(), 0);
    }
    const Seen before = Seen::of(*f);
    const QStringList journal = f->match()->journal();
    QVERIFY(!f->Annuler->isEnabled());
    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    // Calling the handler directly gets past the disabled button, so the handler's own refusal is
    // tested too.
    f->AnnulerClick(f->Annuler);
    QCOMPARE(Seen::of(*f), before);
    // An unchanged journal shows that the refused attempts left no "take-back" entry behind.
    QCOMPARE(f->match()->journal(), journal);
}

QTEST_MAIN(TestTakeBack)
#include "test_takeback.moc"
