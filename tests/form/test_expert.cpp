// The expert computer on a real window offscreen: the opponent switch and its setting, the
// expert's throws (its kept dice left where they lie, the others on free spots), its pauses and
// words, a throw pressed meanwhile, its wait for its table, and whole games against each computer;
// the levels on the switch with their averages, their games and their history.
#include <QAccessible>
#include <QtTest>
#include <chrono>
#include <memory>
#include <thread>

#include "advisor/Advisor.h"
#include "app/Unit1.h"
#include "game/Settings.h"
#include "game/TrayGeometry.h"
#include "opponent/Expert.h"
#include "opponent/OpponentSwitch.h"
#include "stats/StatisticsWindow.h"
#include "widgets/Notice.h"
#include "turn/SpeedSwitch.h"
#include "turn/TurnDriver.h"
#include "tests/testsupport.h"

using advisor::Position;
using advisor::Rules;
using advisor::Strategy;
using game::Adversary;
namespace sheet = game::sheet;

namespace {

// The computer's whole-game table, solved once for all the tests of this run.
const Strategy &wholeTable()
{
    static const Strategy table = *Strategy::solve({}, nullptr, 0, Rules::Computer);
    return table;
}

// The player's, which Fort plays by.
const Strategy &wholePlayerTable()
{
    static const Strategy table = *Strategy::solve({}, nullptr, 0, Rules::Player);
    return table;
}

void useWholeTable(TForm1 &f)
{
    f.opponentSwitch()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<Strategy>(wholeTable());
    });
    f.opponentSwitch()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<Strategy>(wholePlayerTable());
    }, Rules::Player);
}

QString settingsText()
{
    QFile file(game::settingsFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One turn of the player's: a throw, validated, the hand in the first open "MOI" cell.
void playerPlaces(TForm1 &f)
{
    f.LanceDClick(f.LanceD);
    landDice(f);
    f.ValiderClick(f.Valider);
    f.Timer6Timer();
    for (int row = 1; row <= sheet::kLastCategoryRow; ++row) {
        if (!sheet::isCategoryRow(row) || !f.SG->Cells(sheet::kPlayerColumn, row).isEmpty())
            continue;
        const QPoint at = f.SG->CellRect(sheet::kPlayerColumn, row).center();
        f.SGMouseUp(f.SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        return;
    }
}

QString diceLeftTop(const TForm1 &f)
{
    QStringList parts;
    for (int i = 1; i <= 5; ++i)
        parts << QStringLiteral("%1,%2").arg(f.die(i)->Left()).arg(f.die(i)->Top());
    return parts.join(' ');
}

} // namespace

class TestExpert : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theSwitchAppliesFromTheNextGame_data();
    void theSwitchAppliesFromTheNextGame();
    void theChoiceIsRememberedForTheNextStart();
    void theExpertThrowsKeepsAndScores();
    void aThrowPressedDuringTheExpertsTurnIsHeldUntilItCloses();
    void theSpeedSetsHowTheExpertsDiceLandAndHowLongItPauses_data();
    void theSpeedSetsHowTheExpertsDiceLandAndHowLongItPauses();
    void theExpertsFirstTurnWaitsForItsTable();
    void theKeyRDuringTheComputersTurnLosesNothing_data();
    void theKeyRDuringTheComputersTurnLosesNothing();
    void theSwitchShowsEachLevelWithItsAverage();
    void aWholeGameAgainstEachComputer_data();
    void aWholeGameAgainstEachComputer();
    void theHistoryIsTheGamesOpponents_data();
    void theHistoryIsTheGamesOpponents();
    void eraseAndStatisticsActOnTheGamesOpponent();
    void aLevelsHistoryAndStatisticsAreItsOwn();

private:
    // Ticks Timer7 while it runs, at most `most` times; the number of ticks.
    int tickExpert(int most = 1000)
    {
        int n = 0;
        while (n < most && f->Timer7->isActive()) {
            f->Timer7Timer();
            ++n;
        }
        return n;
    }

    FormFixture f;
};

void TestExpert::initTestCase()
{
    // Solved before any window asks for it: a sanitizer build takes a while over it.
    QVERIFY(wholeTable().coversWholeGame());
    QVERIFY(wholePlayerTable().coversWholeGame());
}

void TestExpert::init()
{
    f.open(kHeaderOnly);
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = 0;
    f->hooks().PauseBetweenThrowsMs = 50;
    f->hooks().SeedSource = [seed = 77u]() mutable { return seed++; };
    useWholeTable(*f);
}

void TestExpert::cleanup()
{
    f.reset();
}

void TestExpert::theSwitchAppliesFromTheNextGame_data()
{
    QTest::addColumn<QString>("how");           // how the switch is worked
    QTest::addColumn<QString>("nextGame");      // how the next game starts
    QTest::addColumn<int>("next");              // who plays it
    QTest::newRow("key A, then the key N on a fresh sheet") << "key" << "key N" << int(Adversary::Expert);
    QTest::newRow("a click, then Oui at the end of a game") << "click" << "end" << int(Adversary::Expert);
    QTest::newRow("key A six times: round to nothing waiting") << "key six times" << "key N"
                                                              << int(Adversary::Computer);
}

void TestExpert::theSwitchAppliesFromTheNextGame()
{
    QFETCH(QString, how);
    QFETCH(QString, nextGame);
    QFETCH(int, next);
    f->FormActivate();
    QCOMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Ordinateur"));
    QVERIFY(!f->Adversaire->isChecked());
    playerPlaces(*f);
    tickExpert();
    if (how == QLatin1String("click"))
        f->Adversaire->click();
    else
        QTest::keyClick(f.get(), Qt::Key_A);
    if (how == QLatin1String("key six times")) {
        // Through the friend, the three levels and the table, whose window is left without one.
        TableWindowAnswerer passBy;
        for (int press = 0; press < 5; ++press)
            QTest::keyClick(f.get(), Qt::Key_A);
        QCOMPARE(passBy.answered, 1);
    }
    const bool expertNext = Adversary(next) == Adversary::Expert;
    // Nothing changes in the game under way: the switch shows the choice waiting.
    QCOMPARE(f->state().Opponent, Adversary::Computer);
    QCOMPARE(f->opponentSwitch()->chosen(), Adversary(next));
    if (expertNext) {
        waitUntil([&] { return f->opponentSwitch()->tableReady(); });
        QCOMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Ordinateur\nProchaine partie : Expert"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f->Adversaire)->text(QAccessible::Name),
                 QStringLiteral("Adversaire : Ordinateur, Prochaine partie : Expert"));
    } else {
        QCOMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Ordinateur"));
    }
    QCOMPARE(QAccessible::queryAccessibleInterface(f->Adversaire)->state().checked, expertNext);
    QCOMPARE(settingsText().contains(QStringLiteral("choix=expert")), expertNext);

    if (nextGame == QLatin1String("end")) {
        BoxAnswerer answers({QMessageBox::Yes});
        f->endOfGame();
        QCOMPARE(answers.texts.size(), 1);
    } else {
        BoxAnswerer answers({QMessageBox::Yes});   // abandon the game under way
        QTest::keyClick(f.get(), Qt::Key_N);
        QCOMPARE(answers.texts.size(), 1);
    }
    QCOMPARE(f->state().Opponent, Adversary(next));
    QCOMPARE(f->Adversaire->text(),
             expertNext ? QStringLiteral("Adversaire : Expert") : QStringLiteral("Adversaire : Ordinateur"));
    // The original computer draws its fourteen hands ahead; the expert draws nothing ahead.
    QCOMPARE(f->state().List.size(), expertNext ? 0 : 14);
}

void TestExpert::theChoiceIsRememberedForTheNextStart()
{
    f->FormActivate();
    QTest::keyClick(f.get(), Qt::Key_A);
    f.get()->close();
    // A new window on the same settings: its first game is against the expert.
    TForm1 again;
    useWholeTable(again);
    QCOMPARE(again.opponentSwitch()->chosen(), Adversary::Expert);
    again.FormActivate();
    QCOMPARE(again.state().Opponent, Adversary::Expert);
    QCOMPARE(again.Adversaire->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Adversaire : Expert"));
    // Its table loads at once for that game.
    waitUntil([&] { return again.opponentSwitch()->tableReady(); });
    QCOMPARE(again.Adversaire->text(), QStringLiteral("Adversaire : Expert"));
}

// Throw after throw: the dice it keeps lie still with their faces, the others land on spots that
// no die holds, the line says what it keeps; then the move is on the sheet and the line.
void TestExpert::theExpertThrowsKeepsAndScores()
{
    f->opponentSwitch()->choose(Adversary::Expert);
    f->FormActivate();
    waitUntil([&] { return f->opponentSwitch()->tableReady(); });
    int keptSeen = 0;   // dice kept through a throw, over the turns
    for (int turn = 0; turn < 3; ++turn) {
        playerPlaces(*f);
        const int cpuTotalBefore = f->SG->Cells(sheet::kCpuColumn, sheet::kRowTotaux).toInt();
        int throws = 0;
        QString keptLine;
        std::array<QPoint, 6> keptAt{};
        std::array<int, 6> keptFace{};
        for (int tick = 0; tick < 1000 && f->Timer7->isActive(); ++tick) {
            f->Timer7Timer();
            if (!f->Timer7->isActive())
                break;
            // A throw has just landed whole when the line says what is kept.
            if (f->Label5->text().startsWith(QStringLiteral("Le CPU garde")) && f->computerTurn()->pauseTicks() == 5) {
                ++throws;
                QSet<QPoint> spots;
                QStringList kept;
                for (int i = 1; i <= 5; ++i) {
                    const QPoint at = f->die(i)->pos();
                    QVERIFY2(std::find_if(game::kSpots.begin() + 1, game::kSpots.end(),
                                          [&](const game::Spot &s) { return s.left == at.x() && s.top == at.y(); })
                                 != game::kSpots.end(),
                             qPrintable(diceLeftTop(*f)));
                    spots.insert(at);
                    QCOMPARE(f->die(i)->Shows, f->state().CpuFace[i]);
                    // What was kept at the throw before lies where it lay.
                    if (keptFace[size_t(i)]) {
                        ++keptSeen;
                        QCOMPARE(at, keptAt[size_t(i)]);
                        QCOMPARE(f->die(i)->Shows, keptFace[size_t(i)]);
                    }
                    keptFace[size_t(i)] = f->state().CpuKept[i] ? f->die(i)->Shows : 0;
                    keptAt[size_t(i)] = at;
                    if (f->state().CpuKept[i])
                        kept << QString::number(f->die(i)->Shows);
                    // No "GARDER" mark for the computer.
                    QCOMPARE(f->mark(i)->Left(), game::kMarkParkedLeft);
                }
                QCOMPARE(spots.size(), 5);
                keptLine = f->Label5->text();
                QCOMPARE(keptLine, QStringLiteral("Le CPU garde : %1").arg(kept.join(' ')));
            }
        }
        QVERIFY(!f->Timer7->isActive());
        QVERIFY(throws <= 2);
        const QString line = f->Label5->text();
        QVERIFY2(line.startsWith(QStringLiteral("Le CPU marque: ")), qPrintable(line));
        // The points announced are on the sheet and in its grand total.
        int placed = 0, filled = 0;
        for (game::Category c : game::kCategories)
            if (f->SG->Cells(sheet::kCpuColumn, sheet::rowOf(c)) != QString()) {
                ++filled;
                placed += f->SG->Cells(sheet::kCpuColumn, sheet::rowOf(c)).toInt();
            }
        QCOMPARE(filled, turn + 1);
        const int value = line.section(QLatin1Char(' '), 3, 3).toInt();
        QCOMPARE(f->SG->Cells(sheet::kCpuColumn, sheet::kRowTotaux).toInt(), cpuTotalBefore + value);
        QCOMPARE(placed, f->state().CpuTotal);
        // Its dice leave the tray for the player's next throw.
        for (int i = 1; i <= 5; ++i)
            QVERIFY(f->die(i)->Left() < 0);
    }
    QVERIFY(keptSeen > 0);
}

void TestExpert::theSpeedSetsHowTheExpertsDiceLandAndHowLongItPauses_data()
{
    QTest::addColumn<bool>("fast");
    QTest::addColumn<int>("pauseTicks");    // after a keep, at 200 ms between throws and 10 ms a tick
    QTest::newRow("Normale: the dice slide in one by one, the whole pause") << false << 20;
    QTest::newRow("Rapide: the dice land at once, a quarter of the pause") << true << 5;
}

// The speed switch, set by the key G and remembered, changes only the computer's pace: where its
// dice land and what it keeps are the same.
void TestExpert::theSpeedSetsHowTheExpertsDiceLandAndHowLongItPauses()
{
    QFETCH(bool, fast);
    QFETCH(int, pauseTicks);
    f->hooks().PauseBetweenThrowsMs = 200;
    f->opponentSwitch()->choose(Adversary::Expert);
    f->FormActivate();
    waitUntil([&] { return f->opponentSwitch()->tableReady(); });
    if (fast)
        QTest::keyClick(f.get(), Qt::Key_G);
    QCOMPARE(f->speed()->isFast(), fast);
    QCOMPARE(f->Vitesse->text(), fast ? QStringLiteral("Vitesse : Rapide") : QStringLiteral("Vitesse : Normale"));
    int landings = 0, keeps = 0;
    for (int turn = 0; turn < 6; ++turn) {
        playerPlaces(*f);
        int throwNo = 0, pauseBefore = f->computerTurn()->pauseTicks();
        for (int tick = 0; tick < 1000 && f->Timer7->isActive(); ++tick) {
            f->Timer7Timer();
            const game::GameState &s = f->state();
            if (s.CpuThrowNo != throwNo) {
                throwNo = s.CpuThrowNo;
                bool allDown = true;
                for (int i = 1; i <= 5; ++i)
                    allDown = allDown && s.CpuDieArrived[i] == 1;
                // At Rapide every die is down on the tick of its throw; at Normale the thrown
                // ones are still on their way.
                QCOMPARE(allDown, fast);
                ++landings;
            }
            // A keep starts the pause before the next throw.
            const int pause = f->computerTurn()->pauseTicks();
            if (pause > 0 && pauseBefore == 0) {
                QCOMPARE(pause, pauseTicks);
                ++keeps;
            }
            pauseBefore = pause;
        }
        QVERIFY(!f->Timer7->isActive());
    }
    QVERIFY(landings >= 6);
    QVERIFY2(keeps > 0, "the expert kept dice at least once in six turns");
    // Remembered for the next start.
    f.get()->close();
    TForm1 again;
    again.FormActivate();
    QCOMPARE(again.speed()->isFast(), fast);
    QCOMPARE(again.computerTurn()->fast(), fast);
}

void TestExpert::aThrowPressedDuringTheExpertsTurnIsHeldUntilItCloses()
{
    f->hooks().PauseBetweenThrowsMs = 200;
    f->opponentSwitch()->choose(Adversary::Expert);
    f->FormActivate();
    waitUntil([&] { return f->opponentSwitch()->tableReady(); });
    // Turns go by until one where the expert throws again: the press comes in its pause.
    for (int turn = 0; turn < 14; ++turn) {
        playerPlaces(*f);
        while (f->Timer7->isActive() && f->computerTurn()->pauseTicks() == 0)
            f->Timer7Timer();
        if (f->Timer7->isActive())
            break;
    }
    QVERIFY(f->Timer7->isActive());
    QVERIFY(f->computerTurn()->pauseTicks() > 0);
    QVERIFY(f->LanceD->isEnabled());
    f->LanceDClick(f->LanceD);
    QVERIFY(f->state().ThrowPending);
    QCOMPARE(f->state().ThrowNo, 0);
    QVERIFY(diceStill(*f));
    QVERIFY(f->Label5->text().isEmpty());
    // The expert's next throw still goes, then its move; the player's throw only after it.
    const int throwBefore = f->state().CpuThrowNo;
    while (f->Timer7->isActive()) {
        f->Timer7Timer();
        if (f->Timer7->isActive())
            QCOMPARE(f->state().ThrowNo, 0);
    }
    QVERIFY(f->state().CpuThrowNo > throwBefore);
    QVERIFY(!f->state().ThrowPending);
    QCOMPARE(f->state().ThrowNo, 1);
    QVERIFY(!diceStill(*f));
    // The expert's move stays on the line for the player to read.
    QVERIFY(f->Label5->text().startsWith(QStringLiteral("Le CPU marque: ")));
}

void TestExpert::theKeyRDuringTheComputersTurnLosesNothing_data()
{
    QTest::addColumn<int>("opponent");
    QTest::addColumn<int>("every");   // R after every n-th tick of the computer's turn
    for (const auto &[name, opponent] : {std::pair{"computer", Adversary::Computer}, std::pair{"expert", Adversary::Expert}})
        for (int every : {1, 3, 7})
            QTest::addRow("%s, R every %d ticks", name, every) << int(opponent) << every;
    // A level's dice and move are heard as the expert's.
    for (const auto &[name, opponent] : {std::pair{"Débutant", Adversary::Beginner}, std::pair{"Fort", Adversary::Strong}})
        QTest::addRow("%s, R every 3 ticks", name) << int(opponent) << 3;
}

// The key a blind player uses most, pressed while the computer's dice roll (when what the line
// says is held back): the game goes on, and the computer's move is still said once its dice lie.
void TestExpert::theKeyRDuringTheComputersTurnLosesNothing()
{
    QFETCH(int, opponent);
    QFETCH(int, every);
    f->opponentSwitch()->choose(Adversary(opponent));
    QTest::keyClick(f.get(), Qt::Key_N);   // a fresh sheet: the choice applies at once
    QCOMPARE(f->state().Opponent, Adversary(opponent));
    f->FormActivate();
    waitUntil([&] {
        return f->opponentSwitch()->tableReady() || (Adversary(opponent) != Adversary::Expert && Adversary(opponent) != Adversary::Strong);
    });
    auto *notice = f->findChild<widgets::Notice *>(QStringLiteral("Notice"));
    QVERIFY(notice);
    QSignalSpy said(notice, &widgets::Notice::said);
    for (int turn = 0; turn < 3; ++turn) {
        playerPlaces(*f);
        QVERIFY(f->Timer7->isActive());
        int presses = 0;
        for (int tick = 1; tick < 2000 && f->Timer7->isActive(); ++tick) {
            f->Timer7Timer();
            if (tick % every == 0 && f->Timer7->isActive()) {
                QTest::keyClick(f.get(), Qt::Key_R);
                ++presses;
            }
        }
        QVERIFY(!f->Timer7->isActive());
        QVERIFY(presses > 0);
        const QString move = f->Label5->text();
        QVERIFY2(move.startsWith(QStringLiteral("Le CPU marque: ")), qPrintable(move));
        // R's sentence waits for the computer's dice to lie, then says its move first, with its
        // dice, in the order things came, and what else matters now.
        const QRegularExpression heard(QStringLiteral("^CPU [1-6]( [1-6]){4}, [^,.]+ \\d+(, bonus de \\d+ gagné)?\\. "
                                                      "Dés pas encore lancés\\. Totaux : "));
        const auto last = [&] { return said.isEmpty() ? QString() : said.last().at(0).toString(); };
        QTRY_VERIFY2(heard.match(last()).hasMatch(), qPrintable(last()));
        said.clear();
    }
}

void TestExpert::theExpertsFirstTurnWaitsForItsTable()
{
    // Outlives the test function: a failed check leaves the solve running until the form goes.
    static std::atomic<bool> release;
    release = false;
    f->opponentSwitch()->setSolver([](const std::function<void(int)> &progress, const std::atomic<bool> *cancel) {
        progress(40);
        while (!release && !*cancel)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return std::optional<Strategy>(wholeTable());
    });
    f->opponentSwitch()->choose(Adversary::Expert);
    f->FormActivate();
    QTRY_COMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Expert\nPréparation : 40 %"));
    // The player plays on meanwhile; the expert's turn waits, its dice off the tray.
    playerPlaces(*f);
    for (int tick = 0; tick < 30; ++tick)
        f->Timer7Timer();
    QVERIFY(f->Timer7->isActive());
    QCOMPARE(f->Label5->text(), QStringLiteral("Le CPU prépare son jeu..."));
    QCOMPARE(f->state().CpuThrowNo, 0);
    for (int i = 1; i <= 5; ++i)
        QVERIFY(f->die(i)->Left() < 0);
    release = true;
    waitUntil([&] { return f->opponentSwitch()->tableReady(); });
    QCOMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Expert"));
    tickExpert();
    QVERIFY(!f->Timer7->isActive());
    QVERIFY(f->Label5->text().startsWith(QStringLiteral("Le CPU marque: ")));
}

void TestExpert::aWholeGameAgainstEachComputer_data()
{
    QTest::addColumn<int>("opponent");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("savedIn");
    QTest::addColumn<QString>("leftAlone");
    QTest::newRow("the original computer") << int(Adversary::Computer) << "ordinateur" << "Scores.txt" << "ScoresExpert.txt";
    QTest::newRow("the expert") << int(Adversary::Expert) << "expert" << "ScoresExpert.txt" << "Scores.txt";
    QTest::newRow("Débutant") << int(Adversary::Beginner) << "debutant" << "ScoresDebutant.txt" << "Scores.txt";
    QTest::newRow("Moyen") << int(Adversary::Average) << "moyen" << "ScoresMoyen.txt" << "Scores.txt";
    QTest::newRow("Fort") << int(Adversary::Strong) << "fort" << "ScoresFort.txt" << "Scores.txt";
}

// From the start of the window to the result saved: the verdict names the winner of the sheet's
// totals, and the game goes to its opponent's history alone. The expert's history is made at the
// start, with its header and no box; the original computer's stays as it was.
void TestExpert::aWholeGameAgainstEachComputer()
{
    QFETCH(int, opponent);
    QFETCH(QString, setting);
    QFETCH(QString, savedIn);
    QFETCH(QString, leftAlone);
    f.reset();
    TempWorkDir dir(kHeaderOnly);
    QVERIFY(game::Settings(game::settingsFile()).setValue(QStringLiteral("adversaire/choix"), setting));
    TForm1 g;
    useWholeTable(g);
    g.hooks().SeedSource = [seed = 1000u]() mutable { return seed++; };
    g.hooks().PauseFirstMs = g.hooks().PauseSecondMs = g.hooks().PauseBetweenThrowsMs = 0;
    // No new game, then save: the window closes on the finished sheet.
    BoxAnswerer answers({QMessageBox::No, QMessageBox::Yes, QMessageBox::Ok});
    g.FormShow();
    g.FormActivate();
    g.show();
    QCOMPARE(g.state().Opponent, Adversary(opponent));
    const QByteArray untouched = dir.readFile(leftAlone);
    QCOMPARE(untouched, leftAlone == QLatin1String("Scores.txt") ? kHeaderOnly : QByteArray("<missing>"));
    QCOMPARE(dir.readFile(savedIn), kHeaderOnly);
    waitUntil([&] { return g.opponentSwitch()->tableReady() || (opponent != int(Adversary::Expert) && opponent != int(Adversary::Strong)); });
    const bool throwsItsDice = Adversary(opponent) != Adversary::Computer;
    int keeps = 0;   // the computer's turns with a second throw
    for (int turn = 0; turn < 14; ++turn) {
        playerPlaces(g);
        bool kept = false;
        for (int tick = 0; tick < 2000 && g.Timer7->isActive(); ++tick) {
            g.Timer7Timer();
            kept = kept || g.state().CpuThrowNo > 1;
        }
        keeps += kept;
        QVERIFY(!g.Timer7->isActive());
        QCOMPARE(g.SG->Cells(sheet::kCpuColumn, sheet::kRowHeader), QStringLiteral("CPU"));
    }
    // The expert and the levels throw their own dice, again and again; the original computer once.
    QCOMPARE(keeps > 0, throwsItsDice);
    QCOMPARE(answers.texts.size(), 2);
    const QString player = g.SG->Cells(sheet::kPlayerColumn, sheet::kRowTotaux);
    const QString cpu = g.SG->Cells(sheet::kCpuColumn, sheet::kRowTotaux);
    const QString verdict = cpu.toInt() > player.toInt()   ? QStringLiteral("Votre <CPU> gagne avec %1 Points contre: %2").arg(cpu, player)
                            : player.toInt() > cpu.toInt() ? QStringLiteral("Vous gagnez avec %1 Points contre: %2").arg(player, cpu)
                                                           : QStringLiteral("Vous faites match-nul avec le CPU pour: %1 Points chacun.").arg(player);
    QCOMPARE(answers.texts[0], verdict + QStringLiteral("\nDésirez-vous commencer une nouvelle partie ?"));
    for (game::Category c : game::kCategories)
        QVERIFY(!g.SG->Cells(sheet::kCpuColumn, sheet::rowOf(c)).isEmpty());
    QCOMPARE(dir.readFile(savedIn), kHeaderOnly + (player + cpu).toLatin1() + "\r\n");
    QCOMPARE(dir.readFile(leftAlone), untouched);
    if (Adversary(opponent) == Adversary::Expert) {
        // Perfect play for its own column: far above what the original computer makes on average.
        QVERIFY2(cpu.toInt() >= 200, qPrintable(cpu));
    }
    // A level counts its bonus as the player does, at 63; the computers before it at 62.
    int upper = 0;
    for (int f = 1; f <= 6; ++f)
        upper += g.SG->Cells(sheet::kCpuColumn, sheet::rowOf(game::faceCategory(f))).toInt();
    const int bonusFrom = Adversary(opponent) == Adversary::Computer || Adversary(opponent) == Adversary::Expert ? 62 : 63;
    QCOMPARE(g.SG->Cells(sheet::kCpuColumn, sheet::kRowBonus), upper >= bonusFrom ? QStringLiteral("50") : QStringLiteral("0"));
}

// The switch names a level with what it averages, the game under way on its first line, the next
// one by its name alone; Fort's table loads as the expert's does, shown on the switch.
void TestExpert::theSwitchShowsEachLevelWithItsAverage()
{
    static std::atomic<bool> release;
    release = false;
    f->opponentSwitch()->setSolver([](const std::function<void(int)> &progress, const std::atomic<bool> *cancel) {
        progress(30);
        while (!release && !*cancel)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return std::optional<Strategy>(wholePlayerTable());
    }, Rules::Player);
    f->FormActivate();
    playerPlaces(*f);
    tickExpert();
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(f.get(), Qt::Key_A);
    QCOMPARE(f->opponentSwitch()->chosen(), Adversary::Average);
    QCOMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Ordinateur\nProchaine partie : Moyen"));
    QVERIFY(settingsText().contains(QStringLiteral("choix=moyen")));
    {
        BoxAnswerer answers({QMessageBox::Yes});
        QTest::keyClick(f.get(), Qt::Key_N);
    }
    QCOMPARE(f->state().Opponent, Adversary::Average);
    QCOMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Moyen, environ 228 points"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f->Adversaire)->text(QAccessible::Name),
             QStringLiteral("Adversaire : Moyen, environ 228 points"));
    // On the blank sheet Fort plays at once; its table, the player's, is made meanwhile.
    QTest::keyClick(f.get(), Qt::Key_A);
    QCOMPARE(f->state().Opponent, Adversary::Strong);
    QTRY_COMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Fort, environ 249 points\nPréparation : 30 %"));
    playerPlaces(*f);
    for (int tick = 0; tick < 30; ++tick)
        f->Timer7Timer();
    QVERIFY(f->Timer7->isActive());
    QCOMPARE(f->Label5->text(), QStringLiteral("Le CPU prépare son jeu..."));
    release = true;
    waitUntil([&] { return f->opponentSwitch()->tableReady(); });
    QCOMPARE(f->Adversaire->text(), QStringLiteral("Adversaire : Fort, environ 249 points"));
    tickExpert();
    QVERIFY(!f->Timer7->isActive());
    QVERIFY(f->Label5->text().startsWith(QStringLiteral("Le CPU marque: ")));
}

void TestExpert::theHistoryIsTheGamesOpponents_data()
{
    QTest::addColumn<QByteArray>("expertFile");     // "<missing>", "<folder>" or its bytes
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("expertRows");
    QTest::addColumn<QByteArray>("afterwards");     // what the file holds once the panel showed it
    QTest::newRow("missing: made with its header, nothing said")
        << QByteArray("<missing>") << QStringList{} << QStringList{"000"} << kHeaderOnly;
    QTest::newRow("two games") << QByteArray("000000\r\n150230\r\n201260\r\n") << QStringList{}
                               << QStringList{"000", "230", "260"} << QByteArray("000000\r\n150230\r\n201260\r\n");
    QTest::newRow("a folder under its name: said, never replaced")
        << QByteArray("<folder>")
        << QStringList{"Le fichier ScoresExpert.txt ne peut pas être lu : l'historique des scores est vide."}
        << QStringList{} << QByteArray("<missing>");
}

// The panel shows the games of the game's opponent: the original computer's under "TOI", the
// expert's under its name, each from its own file; a choice waiting changes nothing yet.
void TestExpert::theHistoryIsTheGamesOpponents()
{
    QFETCH(QByteArray, expertFile);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, expertRows);
    QFETCH(QByteArray, afterwards);
    f.reset();
    TempWorkDir dir("000000\r\n112087\r\n");
    const QString expertPath = dir.file(QStringLiteral("ScoresExpert.txt"));
    if (expertFile == "<folder>")
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ScoresExpert.txt")));
    else if (expertFile != "<missing>")
        QVERIFY(dir.writeFile(QStringLiteral("ScoresExpert.txt"), expertFile));
    TForm1 g;
    useWholeTable(g);
    g.FormShow();
    g.FormActivate();
    QCOMPARE(itemsOf(g.Lcpu), (QStringList{"000", "087"}));
    QCOMPARE(g.Label1->text(), QStringLiteral("TOI"));
    const QRect toiAt = g.Label1->geometry();

    // On the blank sheet the expert plays at once.
    BoxAnswerer answers({QMessageBox::Ok, QMessageBox::Ok});
    QTest::keyClick(&g, Qt::Key_A);
    deliverPosted();
    QCOMPARE(answers.texts, boxes);
    QCOMPARE(itemsOf(g.Lcpu), expertRows);
    QCOMPARE(g.Label1->text(), QStringLiteral("EXPERT"));
    QVERIFY(g.Label1->geometry().right() < g.PanelStatsButton->x());
    QCOMPARE(g.Scores->accessibleDescription(), QStringLiteral("Parties contre l'Expert (ScoresExpert.txt)"));
    if (afterwards == "<missing>")
        QVERIFY(QFileInfo(expertPath).isDir());
    else
        QCOMPARE(dir.readFile(QStringLiteral("ScoresExpert.txt")), afterwards);

    // Back to the original computer (past the friend, the levels and the table), at once again: its
    // history and heading as they were.
    TableWindowAnswerer passBy;
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(&g, Qt::Key_A);
    QCOMPARE(passBy.answered, 1);
    QCOMPARE(itemsOf(g.Lcpu), (QStringList{"000", "087"}));
    QCOMPARE(g.Label1->text(), QStringLiteral("TOI"));
    QCOMPARE(g.Label1->geometry(), toiAt);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), QByteArray("000000\r\n112087\r\n"));
}

void TestExpert::eraseAndStatisticsActOnTheGamesOpponent()
{
    f.reset();
    TempWorkDir dir("000000\r\n112087\r\n");
    QVERIFY(dir.writeFile(QStringLiteral("ScoresExpert.txt"), "000000\r\n150230\r\n201260\r\n"));
    TForm1 g;
    useWholeTable(g);
    g.opponentSwitch()->choose(Adversary::Expert);
    g.FormShow();
    g.FormActivate();
    g.showStatistics();
    QVERIFY(g.statistics());
    QCOMPARE(g.statistics()->windowTitle(), QStringLiteral("Statistiques contre l'Expert"));
    QCOMPARE(g.statistics()->figures().played(), 2);
    QCOMPARE(g.statistics()->figures().cpuBest, 260);
    {
        BoxAnswerer answers({QMessageBox::Yes});
        g.SpeedButton2Click();
        QCOMPARE(answers.texts, QStringList{"Voulez-vous EFFACER les résultats contre l'Expert ?"});
    }
    QCOMPARE(dir.readFile(QStringLiteral("ScoresExpert.txt")), kHeaderOnly);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), QByteArray("000000\r\n112087\r\n"));
    // The open statistics follow the erased history.
    QCOMPARE(g.statistics()->figures().played(), 0);

    // The next game against the original computer (past the friend, the levels and the table): the
    // open statistics show its games.
    TableWindowAnswerer passBy;
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(&g, Qt::Key_A);
    QCOMPARE(passBy.answered, 1);
    QTest::keyClick(&g, Qt::Key_N);
    QCOMPARE(g.statistics()->windowTitle(), QStringLiteral("Statistiques"));
    QCOMPARE(g.statistics()->figures().played(), 1);
    QCOMPARE(g.statistics()->figures().cpuBest, 87);
    g.statistics()->close();
}

// A level's games: its own file, headed by its name in the panel, its statistics and its erasing.
void TestExpert::aLevelsHistoryAndStatisticsAreItsOwn()
{
    f.reset();
    TempWorkDir dir("000000\r\n112087\r\n");
    QVERIFY(dir.writeFile(QStringLiteral("ScoresMoyen.txt"), "000000\r\n150230\r\n201260\r\n240199\r\n"));
    TForm1 g;
    useWholeTable(g);
    g.opponentSwitch()->choose(Adversary::Average);
    g.FormShow();
    g.FormActivate();
    QCOMPARE(itemsOf(g.Lcpu), (QStringList{"000", "230", "260", "199"}));
    QCOMPARE(g.Label1->text(), QStringLiteral("MOYEN"));
    QCOMPARE(g.Scores->accessibleDescription(), QStringLiteral("Parties contre le niveau Moyen (ScoresMoyen.txt)"));
    g.showStatistics();
    QVERIFY(g.statistics());
    QCOMPARE(g.statistics()->windowTitle(), QStringLiteral("Statistiques contre le niveau Moyen"));
    QCOMPARE(g.statistics()->figures().played(), 3);
    QCOMPARE(g.statistics()->figures().cpuBest, 260);
    {
        BoxAnswerer answers({QMessageBox::Yes});
        g.SpeedButton2Click();
        QCOMPARE(answers.texts, QStringList{"Voulez-vous EFFACER les résultats contre le niveau Moyen ?"});
    }
    QCOMPARE(dir.readFile(QStringLiteral("ScoresMoyen.txt")), kHeaderOnly);
    QCOMPARE(dir.readFile(QStringLiteral("Scores.txt")), QByteArray("000000\r\n112087\r\n"));
    QCOMPARE(g.statistics()->figures().played(), 0);
    g.statistics()->close();
}

QTEST_MAIN(TestExpert)
#include "test_expert.moc"
