// What a screen reader is told as the game goes, on a real window offscreen: each step said once
// in one sentence (the dice once they lie, a kept die, the hand with its dice, the placement with
// the computer's move), the sheet's cursor as the grid's current cell, the key R, and the window
// and charts as a screen reader reads them. Orca itself hears the real window in tests/e2e/orca.sh.
#include <QAccessible>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include "advisor/Advisor.h"
#include "advisor/Coach.h"
#include "app/Application.h"
#include "game/Language.h"
#include "game/Sheet.h"
#include "match/Match.h"
#include "opponent/CpuRules.h"
#include "opponent/OpponentSwitch.h"
#include "scoring/Hand.h"
#include "speech/Announcer.h"
#include "stats/Charts.h"
#include "stats/StatisticsWindow.h"
#include "tests/testsupport.h"
#include "turn/TurnDriver.h"
#include "widgets/Notice.h"

Q_DECLARE_METATYPE(game::Language)

namespace {
namespace sheet = game::sheet;

const QString kDie = QStringLiteral("[1-6]( gardé)?");
const QString kDice = QStringLiteral("Dés : %1( %1){4}\\.").arg(kDie);

// Waits while the rolling dice stand still where they are, then lets them go on.
void waitWithDiceHeld(TForm1 &f, int ms)
{
    QList<QTimer *> held;
    for (int i = 1; i <= 5; ++i)
        if (f.dieTimer(i)->isActive()) {
            f.dieTimer(i)->stop();
            held << f.dieTimer(i);
        }
    QTest::qWait(ms);
    for (QTimer *t : held)
        t->start();
}

bool matches(const QString &text, const QString &pattern)
{
    return QRegularExpression(pattern).match(text).hasMatch();
}

// The expert's whole-game table, solved once for all the tests of this run.
const advisor::Strategy &expertTable()
{
    static const advisor::Strategy table = *advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Computer);
    return table;
}

// A Timer7 that never ticks of itself: the test ticks it, the announcer's own timers run as they do.
void tickTimer7ByHand(TForm1 &f)
{
    f.Timer7->setInterval(24 * 3600 * 1000);
}

// The second seat's last placement, from the journal ("place 2 8 14": Moins, 14 points).
opponent::Move lastMove(const TForm1 &f)
{
    const QStringList journal = f.match()->journal();
    for (qsizetype i = journal.size() - 1; i >= 0; --i) {
        const QStringList words = journal[i].split(QLatin1Char(' '));
        if (words.size() == 4 && words[0] == QLatin1String("place") && words[1] == QLatin1String("2"))
            return {game::categoryNumbered(words[2].toInt()), words[3].toInt()};
    }
    return {};
}
} // namespace

class TestSpeech : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void aTurnIsSaidStepByStepEachStepOnce();
    void aThrowWithAllFiveKeptIsSaidAndTheKeysStillAnswer();
    void theCursorsCellIsSaidInAFewWords();
    void aPlacementIsSaidWithTheComputersMoveOnceItsDiceLie();
    void theKeyRSaysWhatMattersNow_data();
    void theKeyRSaysWhatMattersNow();
    void theWindowIsAWindowAndTheChartsReadByTheirFigures();
    void aGameOfTwoSaysWhoseTurnDiceAndPlacement();
    void aGameOfTwoSaysItsLastPlacementBeforeTheVerdict();
    void aKeyThatSwitchesOrCannotActSaysSo_data();
    void aKeyThatSwitchesOrCannotActSaysSo();
    void theComputersTurnIsHeardBeforeAThrowPressedDuringIt_data();
    void theComputersTurnIsHeardBeforeAThrowPressedDuringIt();
    void theExpertsKeepsSayAfterWhichThrow();
    void theLastSentenceBeforeTheVerdictComesWithoutARoleWord_data();
    void theLastSentenceBeforeTheVerdictComesWithoutARoleWord();
    void theOpponentsColumnIsNamedAsTheSheetHeadsIt_data();
    void theOpponentsColumnIsNamedAsTheSheetHeadsIt();
    void theChartOfLostPointsListsTheJudgedTurnsOnly();
    void theHandsQuestionIsHeardOnceAGame();

private:
    QStringList said() const;
    void play(int step);
    // The hand thrown and gathered, heard, then placed at the cursor by Return: the computer plays.
    void throwAndPlace();
    // Against the expert with its table: a fresh sheet, its turns played by Timer7 ticks alone.
    void playTheExpert();

    FormFixture f;
    std::unique_ptr<QSignalSpy> m_said;
};

void TestSpeech::init()
{
    f.open(kHeaderOnly);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->hooks().SeedSource = [] { return 2024u; };
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QTRY_VERIFY(f->activated());
    auto *notice = f->findChild<widgets::Notice *>(QStringLiteral("Notice"));
    QVERIFY(notice);
    // Its voices are never drawn.
    int voices = 0;
    for (QWidget *w : f->findChildren<QWidget *>())
        if (w->inherits("widgets::NoticeVoice")) {
            QVERIFY(!w->isVisible());
            ++voices;
        }
    QCOMPARE(voices, 3);
    m_said = std::make_unique<QSignalSpy>(notice, &widgets::Notice::said);
}

void TestSpeech::throwAndPlace()
{
    f->LanceDClick();
    landDice(*f);
    f->ValiderClick();
    f->Timer6Timer();
    const int before = m_said->count();
    QTRY_VERIFY(m_said->count() > before);   // the hand, heard before the player places it
    QTest::keyClick(f.get(), Qt::Key_Return);
}

void TestSpeech::playTheExpert()
{
    f->opponentSwitch()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<advisor::Strategy>(expertTable());
    });
    f->opponentSwitch()->choose(game::Adversary::Expert);   // a blank sheet: at once
    QCOMPARE(f->state().Opponent, game::Adversary::Expert);
    waitUntil([this] { return f->opponentSwitch()->tableReady(); });
    tickTimer7ByHand(*f);
    QTRY_VERIFY(!said().isEmpty());   // the new game and its opponent
    m_said->clear();
}

void TestSpeech::cleanup()
{
    m_said.reset();
    f.reset();
}

QStringList TestSpeech::said() const
{
    QStringList out;
    for (const QList<QVariant> &args : *m_said)
        out << args.at(0).toString();
    return out;
}

void TestSpeech::aTurnIsSaidStepByStepEachStepOnce()
{
    // The throw: nothing while the dice roll, then the five once they lie.
    f->LanceDClick();
    waitWithDiceHeld(*f, 250);
    QVERIFY2(said().isEmpty(), qPrintable(said().join(QLatin1Char('|'))));
    landDice(*f);
    QTRY_COMPARE(m_said->count(), 1);
    QVERIFY2(matches(said().last(), QStringLiteral("^%1$").arg(kDice)), qPrintable(said().last()));
    QVERIFY(!said().last().contains(QStringLiteral("gardé")));

    // Keeping and releasing a die: that die alone, by its face (the screen reader says the key).
    QTest::keyClick(f.get(), Qt::Key_2);
    QTRY_COMPARE(m_said->count(), 2);
    const QString face = QString::number(f->die(2)->Shows);
    QCOMPARE(said().last(), QStringLiteral("%1 gardé.").arg(face));
    QTest::keyClick(f.get(), Qt::Key_2);
    QTRY_COMPARE(m_said->count(), 3);
    QCOMPARE(said().last(), QStringLiteral("%1 à relancer.").arg(face));
    QTest::keyClick(f.get(), Qt::Key_2);
    QTRY_COMPARE(m_said->count(), 4);

    // The next throw says the kept die as kept.
    f->LanceDClick();
    landDice(*f);
    QTRY_COMPARE(m_said->count(), 5);
    QVERIFY2(matches(said().last(), QStringLiteral("^Dés : [1-6] %1 gardé [1-6] ").arg(face)), qPrintable(said().last()));

    // The third: its hand comes before its dice lie, and is said after them, in the same sentence.
    f->LanceDClick();
    f->Timer6Timer();
    QVERIFY(!f->Label5->text().isEmpty());
    waitWithDiceHeld(*f, 250);
    QCOMPARE(m_said->count(), 5);
    landDice(*f);
    QTRY_COMPARE(m_said->count(), 6);
    // Then the cell the sheet's cursor opens on.
    QCOMPARE(f->SG->cursorRow(), sheet::rowOf(game::Category::Un));
    const QString cursorCell = QStringLiteral("Un %1.").arg(scoring::points(game::Category::Un, f->state()));
    QCOMPARE(said().last(), QStringLiteral("%1 %2 %3").arg(said().last().section(QLatin1Char('.'), 0, 0) + QLatin1Char('.'),
                                                           f->Label5->text(), cursorCell));
    QVERIFY2(matches(said().last(), QStringLiteral("^%1 Vous ").arg(kDice)), qPrintable(said().last()));

    // Each sentence is said by the other voice, which takes the screen reader's focus from the first.
    QList<QAccessibleInterface *> voices;
    for (QWidget *w : f->findChildren<QWidget *>())
        if (w->inherits("widgets::NoticeVoice"))
            voices << QAccessible::queryAccessibleInterface(w);
    QCOMPARE(voices.size(), 3);   // two that take the focus in turn, and the notification
    QAccessibleInterface *notification = nullptr;
    for (QAccessibleInterface *v : std::as_const(voices))
        if (v->role() == QAccessible::Notification)
            notification = v;
    QVERIFY(notification && !notification->state().focusable);
    voices.removeOne(notification);
    QAccessibleInterface *speaking = voices[0]->state().focused ? voices[0] : voices[1];
    QAccessibleInterface *silent = speaking == voices[0] ? voices[1] : voices[0];
    // An animation: Orca says its name alone, without a role word before each sentence.
    QCOMPARE(speaking->role(), QAccessible::Animation);
    QVERIFY(speaking->state().focused && !silent->state().focused);
    QCOMPARE(speaking->text(QAccessible::Name), said().last());
    QCOMPARE(silent->text(QAccessible::Name), said().at(said().size() - 2));
    // The one speaking lies where the table of play is, visible; the two lie a pixel apart, as
    // Orca takes two objects of one role, name and place for one, and would say nothing of a
    // sentence said twice.
    const QRect table(f->Image0->mapToGlobal(QPoint(0, 0)), f->Image0->size());
    QVERIFY(!speaking->state().invisible && !speaking->rect().isEmpty());
    QVERIFY(table.contains(speaking->rect()));
    // The other, with its old sentence, is out of a flat review's sight.
    QVERIFY(silent->state().invisible && silent->rect().isEmpty());
    const QRect first = speaking->rect();
    QTest::keyClick(f.get(), Qt::Key_R);
    QTRY_COMPARE(m_said->count(), 7);
    QVERIFY(silent->state().focused && !silent->state().invisible && table.contains(silent->rect()));
    QVERIFY(silent->rect() != first && speaking->rect().isEmpty());
    std::swap(speaking, silent);

    // Then nothing more, and nothing left running.
    QTest::qWait(300);
    QCOMPARE(m_said->count(), 7);
    for (const QTimer *t : f->announcer()->findChildren<QTimer *>())
        QVERIFY(!t->isActive());
    // A moment later "where am I" names the window and the part, not an old sentence.
    QTRY_COMPARE_WITH_TIMEOUT(speaking->text(QAccessible::Name), QStringLiteral("Yams, Table de jeu"),
                              widgets::Notice::kRestMs + 2000);
    QCOMPARE(m_said->count(), 7);

    // Said without taking the focus (before a box), by the notification.
    auto *notice = f->findChild<widgets::Notice *>(QStringLiteral("Notice"));
    notice->say(QStringLiteral("Avant la boîte."), false);
    QCOMPARE(notification->text(QAccessible::Name), QStringLiteral("Avant la boîte."));
    QVERIFY(speaking->text(QAccessible::Name) != QStringLiteral("Avant la boîte."));
    QCOMPARE(m_said->count(), 8);
}

// Keeping all five is natural (the advice says so at times): such a throw lies still at once, and
// was heard as nothing, nor any key after it, until the next placement.
void TestSpeech::aThrowWithAllFiveKeptIsSaidAndTheKeysStillAnswer()
{
    f->LanceDClick();
    landDice(*f);
    QTRY_COMPARE(m_said->count(), 1);
    for (int i = 1; i <= 5; ++i)
        QTest::keyClick(f.get(), Qt::Key(Qt::Key_1 + i - 1));
    // Five keys, five answers, alike faces too.
    QTRY_VERIFY2(said().join(QLatin1Char(' ')).count(QStringLiteral(" gardé.")) == 5, qPrintable(said().join(QLatin1Char('|'))));
    QStringList kept;
    for (int i = 1; i <= 5; ++i)
        kept << QStringLiteral("%1 gardé").arg(f->die(i)->Shows);
    const QString dice = QStringLiteral("Dés : %1.").arg(kept.join(QLatin1Char(' ')));

    // The second throw: its five dice as they lie, and the keys say what they say.
    m_said->clear();
    QTest::keyClick(f.get(), Qt::Key_Space);
    QTRY_COMPARE(m_said->count(), 1);
    QCOMPARE(said().last(), dice);
    QTest::keyClick(f.get(), Qt::Key_R);
    QTRY_COMPARE(m_said->count(), 2);
    QVERIFY2(said().last().contains(QStringLiteral("Lancer 2 sur 3")), qPrintable(said().last()));

    // The third: the same dice, then the hand and the cell the sheet opens on, in one sentence.
    QTest::keyClick(f.get(), Qt::Key_Space);
    f->Timer6Timer();
    QVERIFY(f->match()->sheetOpen());
    QTRY_COMPARE(m_said->count(), 3);
    QVERIFY2(said().last().startsWith(dice + QLatin1Char(' ') + f->Label5->text()), qPrintable(said().last()));
    QVERIFY2(said().last().endsWith(QStringLiteral("Un %1.").arg(scoring::points(game::Category::Un, f->state()))),
             qPrintable(said().last()));
    QTest::keyClick(f.get(), Qt::Key_Down);
    QTRY_COMPARE(m_said->count(), 4);
    QVERIFY2(said().last().startsWith(QStringLiteral("Deux ")), qPrintable(said().last()));
}

void TestSpeech::theCursorsCellIsSaidInAFewWords()
{
    f->LanceDClick();
    landDice(*f);
    f->ValiderClick();
    f->Timer6Timer();
    QTRY_COMPARE(m_said->count(), 1);
    const QImage before = f->SG->grab().toImage();
    QTest::keyClick(f.get(), Qt::Key_Down);
    QTRY_COMPARE(m_said->count(), 2);
    // The row and what the hand takes there: not the column, not the other side's cell, and not
    // the table read from a focus put in it; no colon, whose pause comes on every arrow.
    const game::Category at = *sheet::categoryAtRow(f->SG->cursorRow());
    QCOMPARE(said().last(),
             QStringLiteral("%1 %2.").arg(game::sheet::spokenName(at)).arg(scoring::points(at, f->state())));
    QVERIFY(!f->SG->currentIndex().isValid());
    QVERIFY(f->SG->selectedItems().isEmpty());
    QVERIFY(before != f->SG->grab().toImage());   // the frame moved
    // A flat review of the sheet still reads each cell whole.
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(f->SG)->tableInterface();
    const QString cell = table->cellAt(f->SG->cursorRow(), sheet::kPlayerColumn)->text(QAccessible::Name);
    QVERIFY2(matches(cell, QStringLiteral("^MOI, \\S+ : libre, rapporte \\d+$")), qPrintable(cell));

    // L: the best three open cells and how many others; L again at once: those others, best
    // first still. Every open cell is heard once.
    QTest::keyClick(f.get(), Qt::Key_L);
    QTRY_COMPARE(m_said->count(), 3);
    QVERIFY2(matches(said().last(), QStringLiteral("^Libres : ([^,]+ \\d+, ){3}et 11 autres\\.$")), qPrintable(said().last()));
    QTest::keyClick(f.get(), Qt::Key_L);
    QTRY_COMPARE(m_said->count(), 4);
    QVERIFY2(matches(said().last(), QStringLiteral("^Autres : ([^,]+ \\d+, ){10}[^,]+ \\d+\\.$")), qPrintable(said().last()));
    int last = 1000;
    QStringList cells = said().at(2).mid(9).section(QStringLiteral(", et "), 0, 0).split(QStringLiteral(", "));
    cells << said().last().mid(9).chopped(1).split(QStringLiteral(", "));
    for (const QString &cell : std::as_const(cells)) {
        const int points = cell.section(QLatin1Char(' '), -1).toInt();
        QVERIFY2(points <= last, qPrintable(cells.join(QLatin1Char('|'))));
        last = points;
    }
    QCOMPARE(QSet<QString>(cells.begin(), cells.end()).size(), 14);
    // A third time, the best three again.
    QTest::keyClick(f.get(), Qt::Key_L);
    QTRY_COMPARE(m_said->count(), 5);
    QCOMPARE(said().last(), said().at(2));
    QTest::keyClick(f.get(), Qt::Key_O);
    QTRY_COMPARE(m_said->count(), 6);
    QCOMPARE(said().last(), QStringLiteral("CPU, %1 : libre.").arg(game::sheet::spokenName(at)));
}

void TestSpeech::aPlacementIsSaidWithTheComputersMoveOnceItsDiceLie()
{
    f->LanceDClick();
    landDice(*f);
    f->ValiderClick();
    f->Timer6Timer();
    QTRY_COMPARE(m_said->count(), 1);
    QTest::keyClick(f.get(), Qt::Key_Down);
    QTest::keyClick(f.get(), Qt::Key_Return);
    // The computer's dice roll: its window will stand still a moment, so nothing is said yet.
    f->Timer7Timer();
    QTest::qWait(250);
    QCOMPARE(m_said->count(), 1);
    for (int guard = 0; guard < 2000 && f->Timer7->isActive(); ++guard)
        f->Timer7Timer();
    QVERIFY(!f->Timer7->isActive());
    QTRY_COMPARE(m_said->count(), 2);
    const QString cpuLine = f->Label5->text();
    QVERIFY(cpuLine.startsWith(QStringLiteral("Le CPU marque")));
    // The player's placement, then the computer's move in one short sentence: its dice in order
    // of their faces, the cell and the points the line shows.
    const opponent::Move move = lastMove(*f);
    QVERIFY2(matches(said().last(), QStringLiteral("^\\S+ \\d+, total \\d+\\. CPU [1-6]( [1-6]){4}, %1 %2\\.$")
                                        .arg(game::sheet::spokenName(move.category))
                                        .arg(move.value)),
             qPrintable(said().last()));
    QVERIFY(cpuLine.contains(QString::number(move.value)));
    QStringList faces = said().last().section(QStringLiteral(". CPU "), 1).section(QLatin1Char(','), 0, 0).split(QLatin1Char(' '));
    QVERIFY(std::is_sorted(faces.begin(), faces.end()));
    // The roll's own words gave way to the move, and the line's words to the ear's.
    QVERIFY(!said().last().contains(QStringLiteral("dernier coup")));
    QVERIFY(!said().last().contains(cpuLine));
}

void TestSpeech::theKeyRSaysWhatMattersNow_data()
{
    QTest::addColumn<int>("throws");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("before the first throw")
        << 0 << QStringLiteral("^Dés pas encore lancés\\. Totaux : MOI 0, CPU 0\\. Adversaire : Ordinateur\\.$");
    QTest::newRow("after a throw")
        << 1 << QStringLiteral("^Lancer 1 sur 3\\. %1 Totaux : MOI 0, CPU 0\\. Adversaire : Ordinateur\\.$").arg(kDice);
    QTest::newRow("after the third")
        << 3 << QStringLiteral("^Lancer 3 sur 3\\. %1 Vous .* Totaux : MOI 0, CPU 0\\. Adversaire : Ordinateur\\.$").arg(kDice);
}

void TestSpeech::theKeyRSaysWhatMattersNow()
{
    QFETCH(int, throws);
    QFETCH(QString, pattern);
    for (int k = 0; k < throws; ++k) {
        f->LanceDClick();
        f->Timer6Timer();
        landDice(*f);
    }
    QTest::qWait(250);
    const int before = m_said->count();
    QTest::keyClick(f.get(), Qt::Key_R);
    QTRY_COMPARE(m_said->count(), before + 1);   // once, a moment after the key
    QVERIFY2(matches(said().last(), pattern), qPrintable(said().last()));
}

void TestSpeech::theWindowIsAWindowAndTheChartsReadByTheirFigures()
{
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Yams"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Form1"));
    f->showStatistics();
    QVERIFY(f->statistics());
    int charts = 0;
    for (const char *name : {"stats::TotalsPlot", "stats::TotalsHistogram", "stats::LostPlot"})
        for (QWidget *chart : f->statistics()->findChildren<QWidget *>())
            if (chart->inherits(name)) {
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(chart);
                QCOMPARE(iface->role(), QAccessible::Chart);
                if (chart->accessibleDescription().isEmpty())
                    continue;   // a chart with nothing to show (no game weighed by the advisor)
                QCOMPARE(iface->text(QAccessible::Name),
                         QStringLiteral("%1 : %2").arg(chart->accessibleName(), chart->accessibleDescription()));
                ++charts;
            }
    QVERIFY(charts >= 2);
    f->statistics()->close();
}

// At a table of two, the turn's change is said, and each throw and placement says whose it is.
void TestSpeech::aGameOfTwoSaysWhoseTurnDiceAndPlacement()
{
    f->opponentSwitch()->choose(game::Adversary::Friend);   // a blank sheet: at once
    QCOMPARE(f->state().Opponent, game::Adversary::Friend);
    QTRY_VERIFY(!said().isEmpty());
    QCOMPARE(said().last(), QStringLiteral("Nouvelle partie, adversaire : Un ami. À vous de jouer !"));
    for (const QString &who : {QStringLiteral("MOI"), QStringLiteral("AMI")}) {
        m_said->clear();
        f->LanceDClick();
        landDice(*f);
        QTRY_COMPARE(m_said->count(), 1);
        QVERIFY2(matches(said().last(), QStringLiteral("^%1, dés : %2( %2){4}\\.$").arg(who, kDie)), qPrintable(said().last()));
        f->ValiderClick();
        f->Timer6Timer();
        QTRY_COMPARE(m_said->count(), 2);   // the hand
        QTest::keyClick(f.get(), Qt::Key_Down);
        QTest::keyClick(f.get(), Qt::Key_Return);
        QTRY_COMPARE(m_said->count(), 3);
        QVERIFY2(matches(said().at(2), QStringLiteral("^%1, \\S+ \\d+, total \\d+\\. ").arg(who)), qPrintable(said().at(2)));
        // The next turn's owner, said with the placement.
        QVERIFY2(said().at(2).endsWith(who == QLatin1String("MOI") ? QStringLiteral("À toi de jouer, AMI !")
                                                                   : QStringLiteral("À vous de jouer !")),
                 qPrintable(said().at(2)));
    }
}

void TestSpeech::aGameOfTwoSaysItsLastPlacementBeforeTheVerdict()
{
    f->opponentSwitch()->choose(game::Adversary::Friend);
    QCOMPARE(f->state().Opponent, game::Adversary::Friend);   // a blank sheet: at once
    // Thirteen rounds played: only the Yam is left on each side.
    for (game::Category c : game::kCategories)
        if (c != game::Category::Yam)
            for (int col : {1, 2})
                fillCell(*f, col, sheet::rowOf(c), 1);
    f->state().CpuTurnsPlayed = 13;
    for (int side = 0; side < 2; ++side) {
        f->LanceDClick();
        landDice(*f);
        f->ValiderClick();
        f->Timer6Timer();
        QTest::qWait(250);
        if (side == 1)
            break;
        const QPoint at = f->SG->CellRect(1, sheet::kRowYam).center();
        f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        QTest::qWait(250);
    }
    // What had been said when the verdict's box came up.
    QStringList heardByThen;
    QTimer grab;
    grab.setInterval(5);
    connect(&grab, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && heardByThen.isEmpty()) {
            heardByThen = said();
            heardByThen << QStringLiteral("<box>");
            box->button(QMessageBox::No)->click();
        }
    });
    grab.start();
    BoxAnswerer rest({QMessageBox::No, QMessageBox::No});
    const QPoint at = f->SG->CellRect(2, sheet::kRowYam).center();
    f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
    QTRY_VERIFY(!heardByThen.isEmpty());
    QVERIFY2(heardByThen.size() >= 2 && matches(heardByThen.at(heardByThen.size() - 2), QStringLiteral("^AMI, Yam \\d+, total \\d+")),
             qPrintable(heardByThen.join(QLatin1Char('|'))));
}

void TestSpeech::aKeyThatSwitchesOrCannotActSaysSo_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("heard");   // the last sentence said begins so
    QTest::newRow("C: the advice on") << "C" << "Conseil activé";
    QTest::newRow("C again: off") << "C,C" << "Conseil désactivé";
    QTest::newRow("P: the preview on") << "P" << "Aperçu des points activé";
    QTest::newRow("P again: off") << "P,P" << "Aperçu des points désactivé";
    QTest::newRow("A on a blank sheet: the opponent now") << "A" << "Nouvelle partie, adversaire : Expert";
    QTest::newRow("A during a game: from the next one") << "Space,A" << "Adversaire : Expert, à partir de la prochaine partie";
    // Past the friend, the levels, each said with what it averages.
    QTest::newRow("A past the friend: the first level") << "Space,A,A,A" << "Adversaire : Débutant, environ 200 points, à partir de la prochaine partie";
    QTest::newRow("A round to the game's own opponent") << "Space,A,A,A,A,A,A" << "Adversaire : Ordinateur";
    QTest::newRow("Return before a throw") << "Return" << "Lancez d'abord les dés";
    QTest::newRow("an arrow before a throw") << "Down" << "Lancez d'abord les dés";
    QTest::newRow("a fourth Space") << "Space,Space,Space,Space" << "Plus de lancer : choisissez une case";
    QTest::newRow("an arrow with one cell left: that cell again") << "thirteen,Space,Return,Down" << "^Yam \\d+\\.$";
    QTest::newRow("S on a new history: no game saved") << "S" << "Tableau des scores, aucune partie enregistrée";
    QTest::newRow("Oui at the end: saved, then the one game listed")
        << "whole game" << "Partie enregistrée. Tableau des scores, parties enregistrées : 1, la dernière : MOI ";
    QTest::newRow("N: a new game, and its opponent") << "turn,N" << "Nouvelle partie, adversaire : Ordinateur";
    QTest::newRow("R after a new game: the last game's move is over") << "turn,N,R" << "Dés pas encore lancés. Totaux";
    QTest::newRow("Tab: the table of play and its keys") << "Tab" << "Table de jeu : Espace lance les dés";
    QTest::newRow("Tab again: the throw, by its key") << "Tab,Tab" << "Lancer les Dés, touche Espace.";
    QTest::newRow("Tab to a switch: its state") << "C,Tab,Tab,Tab,Tab,Tab" << "Conseil, activé, touche C.";
    QTest::newRow("Tab to the sheet: how it is used") << "Tab,Tab,Tab,Tab" << "Feuille de marque : Flèches";
    QTest::newRow("Shift+Tab: the round from its end") << "Shift+Tab" << "Fermer le jeu, touche Ctrl+Q.";
    QTest::newRow("Tab to what cannot act: unavailable") << "Tab,Tab,Tab" << "Valider avant le 3ème Lancé, indisponible, touche Entrée.";
    QTest::newRow("Return on the cell the sheet opens on: placed there") << "Space,Space,Space,Return" << "^Un \\d+, total \\d+\\. ";
    QTest::newRow("Ctrl+Z before any placement: why not") << "Ctrl+Z" << "Rien à annuler : aucune case remplie";
    QTest::newRow("Ctrl+Z after a throw: why not") << "turn,Space,Ctrl+Z" << "Rien à annuler : les dés ont été lancés depuis";
    QTest::newRow("Ctrl+Z on a finished sheet: why not") << "whole game kept,Ctrl+Z" << "Rien à annuler : la partie est finie";
    QTest::newRow("R on a finished sheet: the verdict and the totals")
        << "whole game kept,R" << "Partie terminée : Votre <";
    QTest::newRow("Tab to the opponent: its choice, not on or off") << "Tab,Tab,Tab,Tab,Tab,Tab,Tab,Tab"
                                                                     << "Adversaire : Ordinateur, touche A.";
    QTest::newRow("Tab to the speed: its choice, not on or off") << "Tab,Tab,Tab,Tab,Tab,Tab,Tab"
                                                                  << "Vitesse : Normale, touche G.";
    QTest::newRow("G switches the speed") << "G" << "Vitesse du jeu : Rapide";
    // The expert's turn waits here for its table, between throws as it were.
    QTest::newRow("Return while the expert plays: its turn first") << "A,placed,Return" << "Le CPU joue, votre tour vient après";
    QTest::newRow("R names the opponent") << "A,A,R"
                                    << "Dés pas encore lancés. À vous de jouer ! Totaux : MOI 0, AMI 0. Adversaire : Un ami.";
    // Words a blind player hears at every step, made few: the key just pressed is said by the
    // screen reader itself, the row needs no pause before its points, the player's own column
    // no name against a computer, the computer's move one sentence with its dice.
    QTest::newRow("1 after a throw: that die's face, kept") << "Space,1" << "^[1-6] gardé\\.$";
    QTest::newRow("1 again: released") << "Space,1,1" << "^[1-6] à relancer\\.$";
    QTest::newRow("an arrow on the sheet: the row and its points") << "Space,Space,Space,Down" << "^Deux \\d+\\.$";
    QTest::newRow("L with a hand: the best three, and how many more") << "Space,Space,Space,L"
                                                                       << "^Libres : ([^,]+ \\d+, ){3}et 11 autres\\.$";
    QTest::newRow("L again at once: the others") << "Space,Space,Space,L,L" << "^Autres : ([^,]+ \\d+, ){10}[^,]+ \\d+\\.$";
    QTest::newRow("L after an arrow: the best three again") << "Space,Space,Space,L,Down,L" << "^Libres : ([^,]+ \\d+, ){3}et ";
    QTest::newRow("the placement and the computer's move, in few words")
        << "Space,Space,Space,Down,Return" << "^Deux \\d+, total \\d+\\. CPU [1-6]( [1-6]){4}, [^,.]+ \\d+(, bonus de \\d+ gagné)?\\.$";
}

void TestSpeech::aKeyThatSwitchesOrCannotActSaysSo()
{
    QFETCH(QString, steps);
    QFETCH(QString, heard);
    // Neither switch solves a table here.
    const auto noTable = [](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<advisor::Strategy>();
    };
    f->coach()->setSolver(noTable);
    f->opponentSwitch()->setSolver(noTable);
    const auto turn = [this] {
        f->LanceDClick();
        landDice(*f);
        f->ValiderClick(f->Valider);
        f->Timer6Timer();
        const std::optional<game::Category> open = f->match()->nextOpen(game::kPlayerSeat, std::nullopt, 1);
        const QPoint at = f->SG->CellRect(1, sheet::rowOf(*open)).center();
        f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        for (int guard = 0; guard < 200 && f->Timer7->isActive(); ++guard)
            f->Timer7Timer();
    };
    const QHash<QString, Qt::Key> keys = {{"C", Qt::Key_C}, {"P", Qt::Key_P}, {"G", Qt::Key_G}, {"A", Qt::Key_A}, {"S", Qt::Key_S},
                                          {"L", Qt::Key_L}, {"1", Qt::Key_1},
                                          {"R", Qt::Key_R}, {"Return", Qt::Key_Return}, {"Down", Qt::Key_Down},
                                          {"Space", Qt::Key_Space}, {"Tab", Qt::Key_Tab}};
    const QStringList all = steps.split(QLatin1Char(','));
    // A round of A past the friend opens the table window: left without a table, it goes on.
    TableWindowAnswerer passBy;
    for (const QString &step : all) {
        // What came before is said first, on its own.
        if (&step == &all.constLast())
            QTest::qWait(300);
        if (step == QLatin1String("thirteen")) {
            for (game::Category c : game::kCategories)
                if (c != game::Category::Yam)
                    fillCell(*f, 1, sheet::rowOf(c), 1);
        } else if (step == QLatin1String("turn")) {
            turn();
        } else if (step == QLatin1String("whole game kept")) {
            // "Non", then "Non": the finished sheet stays on the table, nothing saved.
            for (int i = 0; i < 13; ++i)
                turn();
            BoxAnswerer answers({QMessageBox::No, QMessageBox::No});
            turn();
            deliverPosted();
            QCOMPARE(answers.remaining(), 0);
            QVERIFY(f->match()->finished());
        } else if (step == QLatin1String("placed")) {
            // A placement: the computer's turn begins.
            f->LanceDClick();
            landDice(*f);
            f->ValiderClick(f->Valider);
            f->Timer6Timer();
            const QPoint at = f->SG->CellRect(1, sheet::rowOf(game::Category::Un)).center();
            f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
            QVERIFY(f->Timer7->isActive());
        } else if (step == QLatin1String("Ctrl+Z")) {
            QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
        } else if (step == QLatin1String("whole game")) {
            for (int i = 0; i < 13; ++i)
                turn();
            // The computer's timer ticks under the verdict's box, as it does on a busy machine,
            // before "Oui".
            bool answered = false;
            QTimer answer;
            answer.setInterval(5);
            connect(&answer, &QTimer::timeout, this, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                if (!box || answered)
                    return;
                answered = true;
                f->Timer7Timer();
                box->button(QMessageBox::Yes)->click();
            });
            answer.start();
            turn();
            deliverPosted();
            QVERIFY(answered);
        } else if (step == QLatin1String("Shift+Tab")) {
            QTest::keyClick(f.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        } else if (step == QLatin1String("N")) {
            BoxAnswerer answers({QMessageBox::Yes});
            QTest::keyClick(f.get(), Qt::Key_N);
            QCOMPARE(answers.remaining(), 0);
        } else {
            QVERIFY2(keys.contains(step), qPrintable(step));
            QTest::keyClick(f.get(), keys.value(step));
            if (step == QLatin1String("Space")) {
                landDice(*f);
                f->Timer6Timer();
            }
        }
    }
    // The end of what was said, where a fault shows.
    // heard begins with "^": a pattern the whole last sentence matches.
    const auto heardLast = [&] {
        return !said().isEmpty() && (heard.startsWith(QLatin1Char('^')) ? matches(said().last(), heard) : said().last().startsWith(heard));
    };
    QTRY_VERIFY2(heardLast(), qPrintable(said().mid(qMax(0, said().size() - 3)).join(QLatin1Char('|'))));
    if (steps.endsWith(QLatin1String(",R")))
        QVERIFY2(!said().last().contains(QStringLiteral("CPU marque")), qPrintable(said().last()));
}

void TestSpeech::theComputersTurnIsHeardBeforeAThrowPressedDuringIt_data()
{
    QTest::addColumn<bool>("expert");
    QTest::addColumn<QString>("r");   // when R is pressed as well; empty: never
    QTest::newRow("the computer") << false << "";
    QTest::newRow("the expert") << true << "";
    QTest::newRow("the computer, R while its dice roll") << false << "rolling";
    QTest::newRow("the expert, R while its dice roll") << true << "rolling";
    QTest::newRow("the expert, R between its throws") << true << "between";
    QTest::newRow("the expert, R once its first keep is heard") << true << "heard";
    QTest::newRow("the computer, R once it has played, the player's dice rolling") << false << "after";
    QTest::newRow("the expert, R once it has played, the player's dice rolling") << true << "after";
}

// Space just after a placement throws as soon as the computer has played; a blind player presses
// it to go on, and R to hear where the game stands. What the computer did is heard first, its dice
// and its move, then the player's own dice: in the order they came, and apart unless R's one
// sentence says them all.
void TestSpeech::theComputersTurnIsHeardBeforeAThrowPressedDuringIt()
{
    QFETCH(bool, expert);
    QFETCH(QString, r);
    if (expert)
        playTheExpert();
    else
        tickTimer7ByHand(*f);
    f->LanceDClick();
    landDice(*f);
    f->ValiderClick();
    f->Timer6Timer();
    QTRY_COMPARE(m_said->count(), 1);   // the hand
    m_said->clear();
    QTest::keyClick(f.get(), Qt::Key_Return);   // placed: the computer plays
    QVERIFY(f->Timer7->isActive());
    QTest::keyClick(f.get(), Qt::Key_Space);    // thrown once the computer has played
    QVERIFY(f->state().ThrowPending);
    qsizetype fromR = -1;   // the first sentence said after R
    const auto pressR = [&] {
        fromR = m_said->count();
        QTest::keyClick(f.get(), Qt::Key_R);
    };
    if (r == QLatin1String("rolling"))
        pressR();
    for (int guard = 0; guard < 2000 && f->Timer7->isActive(); ++guard) {
        const bool pausing = f->computerTurn()->pauseTicks() > 0;
        f->Timer7Timer();
        // The expert kept dice: the window runs on through its pause, and what it keeps is heard.
        if (!pausing && f->computerTurn()->pauseTicks() > 0) {
            if (r == QLatin1String("between") && fromR < 0)
                pressR();
            const int before = m_said->count();
            QTRY_VERIFY(m_said->count() > before);
            if (r == QLatin1String("heard") && fromR < 0)
                pressR();
        }
    }
    QVERIFY(!f->Timer7->isActive());
    QCOMPARE(f->state().ThrowNo, 1);   // the throw pressed meanwhile is made
    if (r == QLatin1String("after"))
        pressR();
    QVERIFY2(r.isEmpty() || fromR >= 0, "R was never pressed: the expert kept nothing");
    landDice(*f);
    const QRegularExpression playerDice(QStringLiteral("Dés : [1-6]"));
    const auto heard = [&] { return said().mid(qMax<qsizetype>(0, fromR)); };
    QTRY_VERIFY2(heard().join(QLatin1Char(' ')).contains(playerDice), qPrintable(heard().join(QLatin1Char('|'))));
    // In the words of either way the game has had of saying them.
    const QRegularExpression cpuDice(QStringLiteral("Dés du CPU : [1-6](, [1-6]){4}|CPU [1-6]( [1-6]){4},"));
    const QRegularExpression cpuMove(QStringLiteral("Le CPU marque: |CPU [1-6]( [1-6]){4}, [^,.|]+ \\d+"));
    const QString text = heard().join(QStringLiteral(" | "));
    const qsizetype atDice = text.indexOf(cpuDice), atMove = text.indexOf(cpuMove), atThrow = text.indexOf(playerDice);
    QVERIFY2(atDice >= 0 && atMove >= atDice && atThrow > atMove, qPrintable(text));
    if (r.isEmpty())
        for (const QString &sentence : heard())
            QVERIFY2(!sentence.contains(playerDice) || !sentence.contains(cpuMove), qPrintable(text));
}

// Two keeps of the expert in one turn sound like one said twice unless each says its throw.
void TestSpeech::theExpertsKeepsSayAfterWhichThrow()
{
    playTheExpert();
    bool twoKeeps = false;
    for (int turn = 0; turn < 14 && !twoKeeps; ++turn) {
        throwAndPlace();
        QStringList keeps;
        for (int guard = 0; guard < 2000 && f->Timer7->isActive(); ++guard) {
            const bool pausing = f->computerTurn()->pauseTicks() > 0;
            f->Timer7Timer();
            if (!pausing && f->computerTurn()->pauseTicks() > 0) {
                const int before = m_said->count();
                QTRY_VERIFY(m_said->count() > before);
                keeps << said().last();
            }
        }
        for (int k = 0; k < keeps.size(); ++k)
            QVERIFY2(matches(keeps[k], QStringLiteral("(^|[.!?] )Au %1 lancer, le CPU (garde [1-6]( [1-6])*|relance tout)\\.$")
                                           .arg(k == 0 ? QStringLiteral("1er") : QStringLiteral("2e"))),
                     qPrintable(keeps.join(QLatin1Char('|'))));
        twoKeeps = keeps.size() == 2;
        QTRY_VERIFY(m_said->count() > 0);
        m_said->clear();
    }
    QVERIFY2(twoKeeps, "the expert never kept twice in a turn");
}

void TestSpeech::theLastSentenceBeforeTheVerdictComesWithoutARoleWord_data()
{
    QTest::addColumn<int>("opponent");
    QTest::newRow("against the computer") << int(game::Adversary::Computer);
    QTest::newRow("against a friend") << int(game::Adversary::Friend);
}

// The verdict's box takes the screen reader at once: the sentence before it goes by the
// notification, which Orca speaks where it is. Orca says "notification" before it, unless the
// notification lies in a status bar.
void TestSpeech::theLastSentenceBeforeTheVerdictComesWithoutARoleWord()
{
    QFETCH(int, opponent);
    if (game::Adversary(opponent) == game::Adversary::Friend) {
        f->opponentSwitch()->choose(game::Adversary::Friend);   // a blank sheet: at once
        QCOMPARE(f->state().Opponent, game::Adversary::Friend);
    }
    const int turns = game::Adversary(opponent) == game::Adversary::Friend ? 27 : 13;
    for (int t = 0; t < turns; ++t) {
        throwAndPlace();
        for (int guard = 0; guard < 200 && f->Timer7->isActive(); ++guard)
            f->Timer7Timer();
    }
    QTRY_VERIFY(!said().isEmpty());
    // What had been said when the verdict's box came up.
    QStringList heardByThen;
    QTimer grab;
    grab.setInterval(5);
    connect(&grab, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); box && heardByThen.isEmpty()) {
            heardByThen = said();
            box->button(QMessageBox::No)->click();
        }
    });
    grab.start();
    BoxAnswerer rest({QMessageBox::No, QMessageBox::No});
    throwAndPlace();
    for (int guard = 0; guard < 200 && f->Timer7->isActive(); ++guard)
        f->Timer7Timer();
    QTRY_VERIFY(!heardByThen.isEmpty());
    QVERIFY(f->match()->finished());
    QVERIFY2(matches(heardByThen.last(), QStringLiteral("^((AMI|MOI), )?Yam :? ?\\d+, total \\d+")),
             qPrintable(heardByThen.join(QLatin1Char('|'))));
    QAccessibleInterface *notification = nullptr;
    for (QWidget *w : f->findChildren<QWidget *>())
        if (w->inherits("widgets::NoticeVoice"))
            if (QAccessibleInterface *voice = QAccessible::queryAccessibleInterface(w); voice->role() == QAccessible::Notification)
                notification = voice;
    QVERIFY(notification);
    QCOMPARE(notification->text(QAccessible::Name), heardByThen.last());
    QAccessibleInterface *bar = notification->parent();
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    // Nothing of it in sight, nor in a flat review of the window.
    QVERIFY(bar->state().invisible && bar->rect().isEmpty() && bar->text(QAccessible::Name).isEmpty());
    QCOMPARE(bar->parent()->role(), QAccessible::Window);
}

void TestSpeech::theOpponentsColumnIsNamedAsTheSheetHeadsIt_data()
{
    QTest::addColumn<game::Language>("language");
    QTest::addColumn<QString>("column");    // the sheet's heading of the expert's column
    QTest::addColumn<QString>("player");    // and of the player's
    QTest::newRow("French") << game::Language::French << "CPU" << "MOI";
    QTest::newRow("English") << game::Language::English << "CPU" << "YOU";
}

// Against the expert the sheet heads the second column "CPU", and every sentence of the game
// names it so; what a screen reader reads of its figures (the statistics' table and chart, its
// past totals) did too, as "EXPERT" or "Expert". "Expert" names the choice of opponent alone.
void TestSpeech::theOpponentsColumnIsNamedAsTheSheetHeadsIt()
{
    QFETCH(game::Language, language);
    QFETCH(QString, column);
    QFETCH(QString, player);
    QCOMPARE(TApplication::installLanguage(language), language);
    f.open(kHeaderOnly);
    QVERIFY(f.dir().writeFile(QStringLiteral("ScoresExpert.txt"), "000000\r\n150230\r\n"));
    f->FormActivate();
    f->opponentSwitch()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<advisor::Strategy>();
    });
    f->opponentSwitch()->choose(game::Adversary::Expert);
    QCOMPARE(f->state().Opponent, game::Adversary::Expert);
    QCOMPARE(f->SG->Cells(sheet::kCpuColumn, sheet::kRowHeader).trimmed(), column);
    QStringList figures;   // what is read of the second column's figures
    figures << QAccessible::queryAccessibleInterface(f->Lcpu)->text(QAccessible::Name);
    f->showStatistics();
    QVERIFY(f->statistics());
    for (QWidget *w : f->statistics()->findChildren<QWidget *>())
        if (QAccessibleInterface *part = QAccessible::queryAccessibleInterface(w))
            if (const QString name = part->text(QAccessible::Name); name.contains(player + QLatin1Char(' ')))
                figures << name;
    f->statistics()->close();
    TApplication::installLanguage(game::Language::French);
    QVERIFY2(figures.size() >= 3, qPrintable(figures.join(QLatin1Char('|'))));   // the list, the table, the chart
    for (const QString &name : std::as_const(figures)) {
        QVERIFY2(name.contains(column), qPrintable(name));
        QVERIFY2(!name.contains(QStringLiteral("xpert"), Qt::CaseInsensitive), qPrintable(name));
    }
}

// Read aloud, the chart of lost points says the turns "Conseil" judged, each with its figure: a
// dash for every other turn was fourteen items to hear.
void TestSpeech::theChartOfLostPointsListsTheJudgedTurnsOnly()
{
    stats::LostPlot chart;
    stats::LostPlot::Losses lost{};
    lost[3] = 1.25;
    lost[7] = 0.0;
    chart.setLosses(lost);
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(&chart);
    QCOMPARE(read->role(), QAccessible::Chart);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Points d'espérance perdus par tour : tour 3 : 1,3, tour 7 : 0,0"));
}

// "Ou à votre choix ?" says the hand can go in any open cell: heard once a game, it need not be
// heard at every hand; R says the line whole.
void TestSpeech::theHandsQuestionIsHeardOnceAGame()
{
    tickTimer7ByHand(*f);
    QStringList hands;   // what was heard of the hands that leave the choice
    for (int turn = 0; turn < 14 && hands.size() < 2; ++turn) {
        f->LanceDClick();
        landDice(*f);
        f->ValiderClick();
        f->Timer6Timer();
        QTRY_VERIFY(!said().isEmpty() && said().last().startsWith(QStringLiteral("Dés : ")));
        const QString line = f->Label5->text();
        if (line.contains(QStringLiteral("ou à votre choix"))) {
            hands << said().last();
            if (hands.size() == 2) {
                // R says what the line shows.
                QTest::keyClick(f.get(), Qt::Key_R);
                QTRY_VERIFY(said().last().startsWith(QStringLiteral("Lancer ")));
                QVERIFY2(said().last().contains(line), qPrintable(said().last()));
                break;
            }
        }
        QTest::keyClick(f.get(), Qt::Key_Return);
        for (int guard = 0; guard < 200 && f->Timer7->isActive(); ++guard)
            f->Timer7Timer();
        QTRY_VERIFY(said().last().contains(QStringLiteral(", total ")));
    }
    QCOMPARE(hands.size(), 2);
    QVERIFY2(matches(hands[0], QStringLiteral("\\. Vous avez: \\d+ points, ou à votre choix \\? ")), qPrintable(hands[0]));
    QVERIFY2(matches(hands[1], QStringLiteral("\\. Vous avez \\d+ points\\. \\S+")), qPrintable(hands[1]));
}

QTEST_MAIN(TestSpeech)
#include "test_speech.moc"
