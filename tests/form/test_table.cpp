// A table of up to six on the real window offscreen: a column a seat headed by a short form of its
// name, the window as wide as its sheet with the top strip's right end against its right edge, and
// the rest where a game of two has it.
#include <QAccessible>
#include <QtTest>

#include "app/Unit1.h"
#include "opponent/OpponentSwitch.h"
#include "tests/testsupport.h"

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

QTEST_MAIN(TestTable)
#include "test_table.moc"
