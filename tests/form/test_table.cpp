// A table of up to six on the real window offscreen: a column a seat headed by a short form of its
// name, the window as wide as its sheet with the top strip's right end against its right edge, and
// the rest where a game of two has it.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

#include "advisor/Advisor.h"
#include "app/Unit1.h"
#include "opponent/EndOfGame.h"
#include "game/Settings.h"
#include "opponent/OpponentSwitch.h"
#include "opponent/TableWindow.h"
#include "tests/testsupport.h"
#include "widgets/Notice.h"

using game::Brain;
using game::Roster;
using game::Seat;
namespace sheet = game::sheet;

Q_DECLARE_METATYPE(game::Roster)

namespace {

const Brain P = Brain::Person, C = Brain::Classic, E = Brain::Expert;

// What a table of seats is called in a test row.
Roster tableOf(const QList<Brain> &brains, const QStringList &names)
{
    return Roster::table(brains, names);
}

// The controls that keep their place against the window's right edge, and some that keep theirs
// from its left, with their places in a game of two.
const QList<std::pair<const char *, QRect>> kRightEdge = {
    {"NewGameButton", {578, 0, 40, 25}}, {"StatsButton", {620, 0, 45, 25}}, {"BA00", {671, 0, 45, 25}},
    {"BDE1", {718, 0, 45, 25}}, {"PanQ", {767, 0, 47, 25}},
};
const QList<std::pair<const char *, QRect>> kInPlace = {
    {"Image0", {6, 8, 578, 456}},   {"Label5", {120, 16, 457, 25}},   {"LanceD", {542, 486, 109, 74}},
    {"Valider", {282, 531, 240, 31}}, {"BitBtn1", {8, 531, 249, 31}}, {"Label6", {676, 500, 132, 57}},
    {"Conseil", {8, 492, 112, 30}}, {"Adversaire", {124, 486, 266, 42}}, {"Annuler", {414, 492, 124, 30}},
    {"Scores", {194, 16, 233, 400}}, {"BI0", {8, 0, 45, 25}},
};

// The computer's whole-game table, solved once for all the tests of this run.
const advisor::Strategy &wholeTable()
{
    static const advisor::Strategy table = *advisor::Strategy::solve({}, nullptr, 0, advisor::Rules::Computer);
    return table;
}

int filledCells(const TForm1 &f, Seat seat)
{
    int n = 0;
    for (game::Category c : game::kCategories)
        n += f.SG->Cells(sheet::columnOf(seat), sheet::rowOf(c)).isEmpty() ? 0 : 1;
    return n;
}

QString accessibleText(const TStringGrid *grid, int col, int row)
{
    return grid->item(row, col)->data(Qt::AccessibleTextRole).toString();
}

} // namespace

class TestTable : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theSheetHasAColumnASeatAndTheWindowGrowsByIt_data();
    void theSheetHasAColumnASeatAndTheWindowGrowsByIt();
    void aGameOfTwoAfterATableIsLaidOutAsEver();
    void aGameOfFourIsPlayedByMouseAndKeysToTheVerdictAndTheSave();
    void theTableWindowSetsATableByTheKeysAloneAndItIsRemembered();
    void aTableSetDuringAGamePlaysFromTheNextOne();
    void theTableWindowRefusesATableThatIsNoneAndSaysWhy_data();
    void theTableWindowRefusesATableThatIsNoneAndSaysWhy();
    void ctrlZTakesBackThePlacementAndTheComputersRepliesWhichComeAgainAlike();
    void aTableThatCannotBeSavedIsToldOnce();
    void theKeyOGoesRoundTheOtherColumns();

private:
    // The window shown with that table chosen, its first game started.
    void startAt(const Roster &table)
    {
        f->opponentSwitch()->chooseTable(table, false);
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        f->FormActivate();
    }
    FormFixture f;
};

void TestTable::init()
{
    f.open(kHeaderOnly);
    f->hooks().SeedSource = [seed = 31u]() mutable { return seed++; };
    f->hooks().PauseFirstMs = f->hooks().PauseSecondMs = f->hooks().PauseBetweenThrowsMs = 0;
    f->opponentSwitch()->setSolver(
        [](const std::function<void(int)> &, const std::atomic<bool> *) { return std::optional<advisor::Strategy>(); });
}

void TestTable::cleanup()
{
    f.reset();
}

void TestTable::theSheetHasAColumnASeatAndTheWindowGrowsByIt_data()
{
    QTest::addColumn<Roster>("table");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("names");   // the tooltips, and what a screen reader says of each header
    QTest::newRow("two: the player and a friend named")
        << tableOf({P, P}, {"", "Léa"}) << QStringList{"MOI", "LÉA"} << QStringList{"MOI", "Léa"};
    QTest::newRow("three: the player, the expert, a friend")
        << tableOf({P, E, P}, {"", "", "Paul"}) << QStringList{"MOI", "EXP", "PAUL"} << QStringList{"MOI", "L'Expert", "Paul"};
    QTest::newRow("four: two people, two computers")
        << tableOf({P, P, E, C}, {"", "Léa", "", ""}) << QStringList{"MOI", "LÉA", "EXP", "CPU"}
        << QStringList{"MOI", "Léa", "L'Expert", "L'Ordinateur"};
    QTest::newRow("five: a long name and two experts")
        << tableOf({P, P, E, P, E}, {"", "Marguerite", "", "Jo", ""}) << QStringList{"MOI", "MARG", "EXP1", "JO", "EXP2"}
        << QStringList{"MOI", "Marguerite", "L'Expert 1", "Jo", "L'Expert 2"};
    QTest::newRow("six: the player and five computers")
        << tableOf({P, C, E, C, E, C}, {}) << QStringList{"MOI", "CPU1", "EXP1", "CPU2", "EXP2", "CPU3"}
        << QStringList{"MOI", "L'Ordinateur 1", "L'Expert 1", "L'Ordinateur 2", "L'Expert 2", "L'Ordinateur 3"};
}

// A column a seat, each as wide as the second one's: the window widens by them alone, the sheet
// keeps its place and grows to the right, the top strip's right end keeps its place against the
// right edge; a table of six fits a screen of 1024 x 768.
void TestTable::theSheetHasAColumnASeatAndTheWindowGrowsByIt()
{
    QFETCH(Roster, table);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, names);
    startAt(table);
    const int seats = table.count();
    const int extra = (seats - 2) * 36;
    QCOMPARE(f->match()->roster().count(), seats);
    QCOMPARE(f->size(), QSize(816 + extra, 568));
    QCOMPARE(f->minimumSize(), f->maximumSize());
    QCOMPARE(f->SG->geometry(), QRect(673, 29, 137 + extra, 470));
    QCOMPARE(f->SG->columnCount(), 1 + seats);
    QCOMPARE(f->SG->ColWidths(0), 60);
    for (int col = 1; col <= seats; ++col)
        QCOMPARE(f->SG->ColWidths(col), 34);
    for (const auto &[name, at] : kRightEdge) {
        const QWidget *w = f->findChild<QWidget *>(QString::fromLatin1(name));
        QCOMPARE(w->geometry(), at.translated(extra, 0));
        QCOMPARE(f->width() - w->geometry().right(), 816 - at.right());
    }
    for (const auto &[name, at] : kInPlace)
        QCOMPARE(f->findChild<QWidget *>(QString::fromLatin1(name))->geometry(), at);
    QVERIFY(f->width() <= 1024 && f->height() <= 768);

    QCOMPARE(f->SG->Cells(0, 0), QStringLiteral("   JC"));
    for (Seat seat = 0; seat < seats; ++seat) {
        const int col = sheet::columnOf(seat);
        // The header fits its column, as much of its short form as does: the whole name is in
        // the tooltip and in what is said.
        const QString header = f->SG->Cells(col, sheet::kRowHeader);
        QVERIFY2(!header.isEmpty() && headers[seat].startsWith(header), qPrintable(header));
        QVERIFY(f->SG->fontMetrics().horizontalAdvance(header) <= f->SG->ColWidths(col) - 3);
        if (seat == 0 || table.isComputer(seat))
            QCOMPARE(header, headers[seat]);
        QCOMPARE(f->SG->cellTip(col, sheet::kRowHeader), names[seat]);
        QCOMPARE(accessibleText(f->SG, col, sheet::kRowHeader), names[seat]);
        QCOMPARE(accessibleText(f->SG, col, sheet::kRowBonus), names[seat] + QStringLiteral(", Bonus : 0"));
        for (int row = 1; row < sheet::kRowCount; ++row)
            QCOMPARE(f->SG->Cells(col, row), (row == sheet::kRowBonus || row == sheet::kRowTotal || row == sheet::kRowTotaux)
                                                 ? QStringLiteral("0") : QString());
    }
}

// The next game of two after a table: the window and the sheet exactly as a game of two has them.
void TestTable::aGameOfTwoAfterATableIsLaidOutAsEver()
{
    TForm1 two;
    const QSize size = two.size();
    const QRect sheetAt = two.SG->geometry();
    startAt(tableOf({P, E, C, P, P, E}, {"", "", "", "Léa", "Paul"}));
    QCOMPARE(f->width(), 816 + 4 * 36);
    f->opponentSwitch()->choose(game::Adversary::Friend);   // a blank sheet: played at once
    QCOMPARE(f->match()->roster().count(), 2);
    QCOMPARE(f->size(), size);
    QCOMPARE(f->SG->geometry(), sheetAt);
    QCOMPARE(f->SG->columnCount(), sheet::kColumnCount);
    for (const auto &[name, at] : kRightEdge)
        QCOMPARE(f->findChild<QWidget *>(QString::fromLatin1(name))->geometry(), at);
    QCOMPARE((QStringList{f->SG->Cells(1, 0), f->SG->Cells(2, 0)}), (QStringList{"MOI", "AMI"}));
    // No tooltip of their own, as ever: the sheet's own.
    QCOMPARE(f->SG->cellTip(2, sheet::kRowHeader), QString());
    QCOMPARE(accessibleText(f->SG, 2, sheet::kRowHeader), QStringLiteral("AMI"));
}

// Two people and two computers on the real window: the player by the mouse, Léa by the keys, the
// expert and the original computer on the tray, each said by name on the message line; the
// verdict ranks the four with their totals, and the result saved goes to Tables.txt alone.
void TestTable::aGameOfFourIsPlayedByMouseAndKeysToTheVerdictAndTheSave()
{
    f->opponentSwitch()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<advisor::Strategy>(wholeTable());
    });
    f->hooks().PauseAfterMoveMs = 0;
    const Roster table = *game::readTable(QStringLiteral("MOI,Léa,expert,ordinateur")).table;
    startAt(table);
    waitUntil([&] { return f->opponentSwitch()->tableReady(); });
    QCOMPARE(f->SG->Cells(sheet::columnOf(1), sheet::kRowHeader), QStringLiteral("LÉA"));

    // No new game, then save: the window closes on the finished sheet.
    BoxAnswerer answers({QMessageBox::No, QMessageBox::Yes});
    QSet<QString> computersSaid;
    QSignalSpy heard(f->findChild<widgets::Notice *>(QStringLiteral("Notice")), &widgets::Notice::said);
    for (int round = 0; round < 14; ++round) {
        // The player, by the mouse.
        QCOMPARE(f->Label5->text(), QStringLiteral("À vous de jouer !"));
        QCOMPARE(f->state().Playing, game::kPlayerSeat);
        f->LanceDClick(f->LanceD);
        landDice(*f);
        f->ValiderClick(f->Valider);
        f->Timer6Timer();
        const std::optional<game::Category> open = f->match()->nextOpen(game::kPlayerSeat, std::nullopt, 1);
        const QPoint at = f->SG->CellRect(sheet::columnOf(0), sheet::rowOf(*open)).center();
        f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        QCOMPARE(filledCells(*f, 0), round + 1);

        // Léa, by the keys: Space throws, Return stops the throws there, Return places.
        QCOMPARE(f->Label5->text(), QStringLiteral("À Léa de jouer !"));
        QCOMPARE(f->state().Playing, 1);
        QVERIFY(!f->Timer7->isActive());
        QTest::keyClick(f.get(), Qt::Key_Space);
        landDice(*f);
        QTest::keyClick(f.get(), Qt::Key_Return);
        f->Timer6Timer();
        QVERIFY(f->Label5->text().startsWith(QStringLiteral("Léa : ")));
        QTest::keyClick(f.get(), Qt::Key_Return);
        QCOMPARE(filledCells(*f, 1), round + 1);
        QCOMPARE(filledCells(*f, 0), round + 1);

        // The two computers, one after the other on the tray, each said by its name.
        QVERIFY(f->Timer7->isActive());
        for (int ticks = 0; f->Timer7->isActive() && ticks < 5000; ++ticks) {
            f->Timer7Timer(f->Timer7);
            computersSaid << f->Label5->text().section(QLatin1Char(':'), 0, 0).section(QLatin1Char(' '), 0, 1);
        }
        QVERIFY(!f->Timer7->isActive());
        QCOMPARE(filledCells(*f, 2), round + 1);
        QCOMPARE(filledCells(*f, 3), round + 1);
    }
    for (const char *said : {"L'Expert lance", "L'Expert marque", "L'Ordinateur joue", "L'Ordinateur marque"})
        QVERIFY2(computersSaid.contains(QString::fromUtf8(said)), said);
    // By ear too, each by its name: the expert's keeps by its throw, each move with its dice.
    QStringList sentences;
    for (const QList<QVariant> &args : std::as_const(heard))
        sentences << args.at(0).toString();
    const QString all = sentences.join(QLatin1Char('|'));
    for (const char *pattern : {"Au 1er lancer, l'Expert (garde [1-6]( [1-6])*|relance tout)", "L'Expert [1-6]( [1-6]){4}, ",
                                "L'Ordinateur [1-6]( [1-6]){4}, "})
        QVERIFY2(all.contains(QRegularExpression(QString::fromUtf8(pattern))), qPrintable(pattern + (" in " + all.left(600))));
    QVERIFY2(!all.contains(QStringLiteral("le l'")) && !all.contains(QStringLiteral("CPU")), qPrintable(all.left(600)));

    // The verdict: every seat, best first, with its total.
    QCOMPARE(answers.texts.size(), 2);
    const QString verdict = answers.texts[0].section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(answers.texts[0].section(QLatin1Char('\n'), 1), QStringLiteral("Désirez-vous commencer une nouvelle partie ?"));
    QCOMPARE(verdict, opponent::rankingText({{"MOI", f->match()->grandTotal(0), true},
                                              {"Léa", f->match()->grandTotal(1)},
                                              {"l'Expert", f->match()->grandTotal(2)},
                                              {"l'Ordinateur", f->match()->grandTotal(3)}}));
    for (Seat seat = 0; seat < 4; ++seat)
        QVERIFY2(verdict.contains(QString::number(f->match()->grandTotal(seat))), qPrintable(verdict));

    // Saved, to the tables' history alone: a line with each seat's kind, name and total as the
    // sheet shows it; the moves to the file of games; the histories of two untouched.
    const QList<QByteArray> line = f.dir().readFile(QStringLiteral("Tables.txt")).split('\t');
    QCOMPARE(line.size(), 13);
    QCOMPARE(line.mid(1, 3), (QList<QByteArray>{"person", "MOI", QByteArray::number(f->SG->Cells(1, sheet::kRowTotaux).toInt())}));
    QCOMPARE(line.mid(4, 3), (QList<QByteArray>{"person", "Léa", QByteArray::number(f->SG->Cells(2, sheet::kRowTotaux).toInt())}));
    QCOMPARE(line.mid(7, 3), (QList<QByteArray>{"expert", "expert", QByteArray::number(f->SG->Cells(3, sheet::kRowTotaux).toInt())}));
    QCOMPARE(line.mid(10, 3),
             (QList<QByteArray>{"classic", "ordinateur", QByteArray::number(f->SG->Cells(4, sheet::kRowTotaux).toInt()) + "\r\n"}));
    QVERIFY(f.dir().readFile(QStringLiteral("Parties.txt")).contains(" table person,person,expert,classic "));
    QCOMPARE(f.dir().readFile(QStringLiteral("Scores.txt")), kHeaderOnly);
    QCOMPARE(f.dir().readFile(QStringLiteral("ScoresExpert.txt")), QByteArray("<missing>"));
    QVERIFY(!f->isVisible());
}

namespace {

// A key where the table window's focus is, as the keyboard sends it.
void press(opponent::TableWindow &w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, key, modifiers);
}

// Typed letter by letter, accents too.
void type(opponent::TableWindow &w, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w.focusWidget(), Qt::Key_unknown, QString(c), Qt::NoModifier);
}

QString spoken(QWidget *w, QAccessible::Text what = QAccessible::Name)
{
    return QAccessible::queryAccessibleInterface(w)->text(what);
}

} // namespace

// The fourth choice of the switch opens the table window, which the keyboard goes all round:
// the count of seats, each seat's kind and a person's name, the buttons; a screen reader reads
// each by its seat. Played on a blank sheet, the table plays at once, and is remembered for the
// next start.
void TestTable::theTableWindowSetsATableByTheKeysAloneAndItIsRemembered()
{
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->FormActivate();
    QStringList reached;
    QStringList names;
    TableWindowAnswerer answers({[&](opponent::TableWindow &w) {
        // Opens on the player, the computer and the expert, its count in hand.
        QCOMPARE(w.focusWidget(), w.seatCount());
        QCOMPARE(w.seatCount()->value(), 3);
        press(w, Qt::Key_Up);                       // four seats
        press(w, Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.kind(1));
        press(w, Qt::Key_Up);                       // the second seat a person...
        press(w, Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.name(1));
        type(w, QStringLiteral("Léa"));             // ...named Léa
        press(w, Qt::Key_Tab);                      // the expert stays
        press(w, Qt::Key_Tab);                      // its name is its kind's: passed over
        QCOMPARE(w.focusWidget(), w.kind(3));
        press(w, Qt::Key_Tab);
        type(w, QStringLiteral("Paul"));
        // Tab goes round every control, each said by its seat: a name field by its own name, a
        // list by its label (a screen reader follows the relation) and its choice.
        for (int i = 0; i < 8; ++i) {
            reached << w.focusWidget()->objectName();
            QAccessibleInterface *about = QAccessible::queryAccessibleInterface(w.focusWidget());
            const auto labels = about->relations(QAccessible::Label);
            names << (labels.isEmpty() ? about->text(QAccessible::Name)
                                       : labels.constFirst().first->text(QAccessible::Name) + QStringLiteral(": ")
                                             + about->text(QAccessible::Value));
            press(w, Qt::Key_Tab);
        }
        QCOMPARE(spoken(w.kind(2), QAccessible::Value), QStringLiteral("L'Expert"));
        QCOMPARE(spoken(w.seatCount()), QStringLiteral("Nombre de places"));
        QCOMPARE(w.focusWidget(), w.name(3));
        press(w, Qt::Key_Return);                   // plays at this table
    }});
    // The sixth of a round, past the friend and the three levels.
    for (int press = 0; press < 6; ++press)
        QTest::keyClick(f.get(), Qt::Key_A);
    QCOMPARE(answers.answered, 1);
    QCOMPARE(answers.mistakes, QStringList());
    for (const QString &control : QStringList{"seatCount", "kind2", "name2", "kind3", "kind4", "name4"})
        QVERIFY2(reached.contains(control), qPrintable(reached.join(u' ')));
    QVERIFY(!reached.contains(QStringLiteral("name3")));   // the expert's has no name to type
    for (const QString &name : QStringList{"Place 2: Une personne", "Place 2, nom", "Place 3: L'Expert", "Place 4: Une personne",
                                "Place 4, nom", "Jouer à cette table", "Annuler"})
        QVERIFY2(names.contains(name), qPrintable(names.join(u'|')));

    // On the blank sheet the table plays at once, a column a seat.
    const Roster expected = *game::readTable(QStringLiteral("MOI,Léa,expert,Paul")).table;
    QCOMPARE(f->match()->roster(), expected);
    QCOMPARE(f->width(), 816 + 2 * 36);
    QCOMPARE(f->Label5->text(), QStringLiteral("À vous de jouer !"));
    QCOMPARE(f->Adversaire->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Adversaire : À plusieurs (4)"));
    QFile settings(game::settingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    const QByteArray conf = settings.readAll();
    QVERIFY2(conf.contains("choix=table"), conf.constData());

    // The next start opens at that table, as wide.
    TForm1 again;
    QCOMPARE(again.opponentSwitch()->chosenTable(), std::optional<Roster>(expected));
    QCOMPARE(again.width(), 816 + 2 * 36);
    again.FormActivate();
    QCOMPARE(again.match()->roster(), expected);
    QCOMPARE(again.SG->Cells(sheet::columnOf(3), sheet::kRowHeader), QStringLiteral("PAUL"));
}

// During a game the table waits for the next one, as an opponent does; the switch shows it waiting.
void TestTable::aTableSetDuringAGamePlaysFromTheNextOne()
{
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    f->FormActivate();
    f->LanceDClick(f->LanceD);
    landDice(*f);
    {
        TableWindowAnswerer answers({[](opponent::TableWindow &) {}});   // its table as it opens
        for (int click = 0; click < 6; ++click)
            f->Adversaire->click();
        QCOMPARE(answers.answered, 1);
    }
    QCOMPARE(f->match()->roster().count(), 2);
    // Waiting for the next game (with how far the expert's table has got).
    QVERIFY2(f->Adversaire->text().startsWith(QStringLiteral("Adversaire : Ordinateur\nProchaine partie : À plusieurs (3)")),
             qPrintable(f->Adversaire->text()));
    QCOMPARE(f->width(), 816);
    BoxAnswerer abandon({QMessageBox::Yes});
    QTest::keyClick(f.get(), Qt::Key_N);
    QCOMPARE(abandon.texts.size(), 1);
    QCOMPARE(f->match()->roster(), Roster::table({P, C, E}));
    QCOMPARE(f->width(), 816 + 36);
    QVERIFY(f->Adversaire->text().startsWith(QStringLiteral("Adversaire : À plusieurs (3)")));
    // Round again: past the table, the computer, from the next game.
    f->LanceDClick(f->LanceD);
    landDice(*f);
    f->Adversaire->click();
    QVERIFY2(f->Adversaire->text().startsWith(QStringLiteral("Adversaire : À plusieurs (3)\nProchaine partie : Ordinateur")),
             qPrintable(f->Adversaire->text()));
}

void TestTable::theTableWindowRefusesATableThatIsNoneAndSaysWhy_data()
{
    QTest::addColumn<QStringList>("names");     // typed for seats 2 and 3, both people
    QTest::addColumn<QString>("why");
    QTest::addColumn<int>("mend");              // the seat whose name the focus goes to
    QTest::newRow("a name left empty") << QStringList{"Léa", ""} << "Place 3 : Une place de la table n'a pas de nom." << 2;
    QTest::newRow("a computer's word") << QStringList{"Expert", "Paul"} << "Place 2 : « Expert » désigne l'Expert : donnez un autre nom." << 1;
    QTest::newRow("the player's word") << QStringList{"Léa", "moi"} << "Place 3 : « moi » désigne MOI : donnez un autre nom." << 2;
    QTest::newRow("the same name twice") << QStringList{"Léa", "léa"} << "Deux places portent le nom « léa »." << 2;
    QTest::newRow("a comma") << QStringList{"Léa,Paul", "Zoé"} << "Place 2 : Le nom « Léa,Paul » contient une virgule ou un caractère qui ne s'affiche pas." << 1;
}

// A table that is none is not played: the window says why, the focus on the name to mend, which
// a screen reader reads with it; left then, the switch goes on to the computer.
void TestTable::theTableWindowRefusesATableThatIsNoneAndSaysWhy()
{
    QFETCH(QStringList, names);
    QFETCH(QString, why);
    QFETCH(int, mend);
    f->FormActivate();
    QString shown, described, focus;   // the window goes with its widgets: their words are kept
    TableWindowAnswerer answers({[&](opponent::TableWindow &w) {
        for (Seat seat : {1, 2}) {
            w.kind(seat)->setCurrentIndex(0);   // a person
            w.name(seat)->setText(names[seat - 1]);
        }
        w.playButton()->click();
        QVERIFY(w.isVisible());
        shown = w.findChild<QLabel *>(QStringLiteral("tableMistake"))->text();
        focus = w.focusWidget() ? w.focusWidget()->objectName() : QString();
        described = w.focusWidget() ? spoken(w.focusWidget(), QAccessible::Description) : QString();
    }});
    f->opponentSwitch()->choose(game::Adversary::Strong);   // the table comes next
    f->Adversaire->click();
    QCOMPARE(answers.answered, 1);
    QCOMPARE(shown, why);
    QCOMPARE(answers.mistakes, QStringList{why});
    QCOMPARE(focus, QStringLiteral("name%1").arg(mend + 1));
    QCOMPARE(described, why);
    QCOMPARE(f->opponentSwitch()->chosen(), game::Adversary::Computer);
    QVERIFY(!f->opponentSwitch()->chosenTable());
    QCOMPARE(f->match()->roster().count(), 2);
}

// Ctrl+Z once the two computers after the player have replied: the player's cell and both
// replies go, the hand is announced again, the sheet open on the player's column; placed again,
// the computers reply as they did.
void TestTable::ctrlZTakesBackThePlacementAndTheComputersRepliesWhichComeAgainAlike()
{
    f->opponentSwitch()->setSolver([](const std::function<void(int)> &, const std::atomic<bool> *) {
        return std::optional<advisor::Strategy>(wholeTable());
    });
    f->hooks().PauseAfterMoveMs = 0;
    startAt(*game::readTable(QStringLiteral("MOI,expert,ordinateur,Léa")).table);
    waitUntil([&] { return f->opponentSwitch()->tableReady(); });
    const auto playTurn = [&] {
        f->LanceDClick(f->LanceD);
        landDice(*f);
        f->ValiderClick(f->Valider);
        f->Timer6Timer();
    };
    const auto place = [&](game::Category c) {
        const QPoint at = f->SG->CellRect(sheet::columnOf(0), sheet::rowOf(c)).center();
        f->SGMouseUp(f->SG, Qt::LeftButton, Qt::NoModifier, at.x(), at.y());
        for (int ticks = 0; f->Timer7->isActive() && ticks < 5000; ++ticks)
            f->Timer7Timer(f->Timer7);
    };
    playTurn();
    const QStringList before = sheetCells(*f);
    const QString hand = f->Label5->text();
    place(game::Category::Brelan);
    QCOMPARE(f->Label5->text(), QStringLiteral("À Léa de jouer !"));
    QVERIFY(f->Annuler->isEnabled());
    const QStringList replied = sheetCells(*f);
    QCOMPARE(filledCells(*f, 1), 1);
    QCOMPARE(filledCells(*f, 2), 1);

    QTest::keyClick(f.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(sheetCells(*f), before);
    QCOMPARE(f->state().Playing, game::kPlayerSeat);
    QCOMPARE(f->Label5->text(), hand);
    QVERIFY(f->SG->isEnabled());
    QVERIFY(!f->Annuler->isEnabled());

    place(game::Category::Brelan);
    QCOMPARE(sheetCells(*f), replied);
    QCOMPARE(f->Label5->text(), QStringLiteral("À Léa de jouer !"));
}

// A table's result that cannot reach Tables.txt (a folder stands there) is told once a run, in
// words; the histories of two are never written instead.
void TestTable::aTableThatCannotBeSavedIsToldOnce()
{
    QVERIFY(QDir(f.dir().path()).mkdir(QStringLiteral("Tables.txt")));
    startAt(tableOf({P, P, E}, {"", "Léa", ""}));
    BoxAnswerer answers({QMessageBox::Ok, QMessageBox::Ok});
    f->SaveGameResult();
    deliverPosted();
    f->SaveGameResult();
    deliverPosted();
    QCOMPARE(answers.texts.size(), 1);
    QVERIFY2(answers.texts[0].startsWith(QStringLiteral("Le résultat de la partie n'a pas pu être ajouté au fichier Tables.txt.\n(")),
             qPrintable(answers.texts[0]));
    QVERIFY(QFileInfo(f.dir().file(QStringLiteral("Tables.txt"))).isDir());
    QCOMPARE(f.dir().readFile(QStringLiteral("Scores.txt")), kHeaderOnly);
}

// O reads the row of the column after the one playing; pressed again, the next, round again; the
// round starts afresh on another row.
void TestTable::theKeyOGoesRoundTheOtherColumns()
{
    startAt(*game::readTable(QStringLiteral("MOI,Léa,ordinateur,Paul")).table);
    QSignalSpy heard(f->findChild<widgets::Notice *>(QStringLiteral("Notice")), &widgets::Notice::said);
    f->LanceDClick(f->LanceD);
    landDice(*f);
    f->ValiderClick(f->Valider);
    f->Timer6Timer();
    QVERIFY(f->SG->cursorRow() >= 0);
    const game::Category at = *f->match()->nextOpen(game::kPlayerSeat, std::nullopt, 1);
    const QString row = game::sheet::spokenName(at);
    // The hand heard first, on its own.
    QTRY_VERIFY(!heard.isEmpty() && heard.last().at(0).toString().contains(QStringLiteral("Vous avez")));
    const qsizetype before = heard.count();
    for (int press = 1; press <= 4; ++press) {
        QTest::keyClick(f.get(), Qt::Key_O);
        QTRY_COMPARE(heard.count(), before + press);
    }
    QStringList said;
    for (qsizetype i = before; i < heard.count(); ++i)
        said << heard.at(i).at(0).toString();
    QCOMPARE(said, (QStringList{QStringLiteral("Léa, %1 : libre.").arg(row), QStringLiteral("l'Ordinateur, %1 : libre.").arg(row),
                                QStringLiteral("Paul, %1 : libre.").arg(row), QStringLiteral("Léa, %1 : libre.").arg(row)}));
    // Another row: the round starts again from the next column.
    QTest::keyClick(f.get(), Qt::Key_Down);
    QTRY_VERIFY(heard.count() > before + 4);
    const qsizetype moved = heard.count();
    QTest::keyClick(f.get(), Qt::Key_O);
    QTRY_COMPARE(heard.count(), moved + 1);
    QVERIFY2(heard.last().at(0).toString().startsWith(QStringLiteral("Léa, ")), qPrintable(heard.last().at(0).toString()));
}

QTEST_MAIN(TestTable)
#include "test_table.moc"
