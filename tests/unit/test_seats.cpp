// The table's seats and their columns: who sits where, whose turn comes next, and what a column's
// cells add up to under its seat's rules. What each opponent's table of two holds is
// test_opponentinfo's.
#include <QtTest>

#include "game/Seats.h"

using game::Brain;
using game::Category;
using game::Roster;

// Checks a table's seats from three sides: rosters built directly in code, column sums worked out
// from plain arrays of points, and rosters read from a line of words separated by commas. Most
// slots come in pairs: Qt Test runs the `_data` one first, and its rows feed the slot of the same
// name through QFETCH and QTEST. The slots share no state, so they can run alone or in any order.
// A table read from words is also written out and read again, which ties game::readTable and
// game::tableText to each other.
Q_DECLARE_METATYPE(Brain)
Q_DECLARE_METATYPE(std::optional<game::Roster>)

namespace {

// A column's points from "category=points" pairs, such as {{6, 30}, {14, 50}}.
struct Points
{
    // Cells are indexed by the category's own number, which starts at 1, hence the extra place;
    // cell 0 is never a category. Whatever a test does not name stays 0.
    int cells[game::kCategoryCount + 1] = {};
    Points(std::initializer_list<std::pair<int, int>> filled)
    {
        // The category is used as an index as it comes, so it must lie within the array. A pair
        // given later for the same category replaces the earlier one.
        for (const auto &[c, p] : filled)
            cells[c] = p;
    }
};

} // namespace

class TestSeats : public QObject
{
    Q_OBJECT
private slots:
    void turnsGoRoundInOrder();
    void thePlayerAlwaysSitsFirstAndSixAtMost();
    void aColumnAddsUpByItsSeatsRules_data();
    void aColumnAddsUpByItsSeatsRules();
    void theBonusComesWithTheCellThatReachesIt_data();
    void theBonusComesWithTheCellThatReachesIt();
    void aTableIsReadFromItsWords_data();
    void aTableIsReadFromItsWords();
    void aTableWithAMistakeIsRefusedWithWhy_data();
    void aTableWithAMistakeIsRefusedWithWhy();
};

void TestSeats::turnsGoRoundInOrder()
{
    const Roster six({Brain::Person, Brain::Expert, Brain::Person, Brain::Classic, Brain::Person, Brain::Expert});
    QList<int> order;
    // Both s and n are declared as Seat here. Seven steps over six seats make the last one show
    // the wrap: next(5) is 0.
    for (game::Seat s = game::kPlayerSeat, n = 0; n < 7; ++n, s = six.next(s))
        order << s;
    QCOMPARE(order, (QList<int>{0, 1, 2, 3, 4, 5, 0}));
    QCOMPARE(six.seatOf(Brain::Classic), 3);
    // Experts sit at 1 and 5: seatOf answers with the first of a kind.
    QCOMPARE(six.seatOf(Brain::Expert), 1);
    // Three people at one table share the keys; one person facing two computers, below, does not.
    QVERIFY(six.sharesTheKeys());
    QVERIFY(!Roster({Brain::Person, Brain::Expert, Brain::Classic}).sharesTheKeys());
}

void TestSeats::thePlayerAlwaysSitsFirstAndSixAtMost()
{
    // The expert is given for seat 0, yet that seat comes back a person: the roster keeps the
    // player's seat whatever list it is built from.
    QCOMPARE(Roster({Brain::Expert, Brain::Person}).brain(game::kPlayerSeat), Brain::Person);
    // Nine brains are cut down to the most a table seats, and an empty list still leaves the
    // player's own seat.
    QCOMPARE(Roster(QList<Brain>(9, Brain::Classic)).count(), game::kMaxSeats);
    QCOMPARE(Roster(QList<Brain>{}).count(), 1);
    // The default roster is a table of two, seats 0 and 1. A negative seat is simply not held, so
    // callers may ask about one.
    QVERIFY(!Roster().holds(2) && Roster().holds(1) && !Roster().holds(-1));
    // Each seat heads its column by its name; the player's is always the sheet's "MOI".
    const Roster named({Brain::Person, Brain::Person, Brain::Expert}, {{"Test", "ZOÉ"}, {"Test", "LÉA"}});
    // Seat 0 was handed "ZOÉ" and ignores it. Seat 2 has no name in the list and takes its heading
    // from its brain.
    QCOMPARE(named.name(0), QStringLiteral("MOI"));
    QCOMPARE(named.name(1), QStringLiteral("LÉA"));
    QCOMPARE(named.name(2), QStringLiteral("CPU"));
}

void TestSeats::aColumnAddsUpByItsSeatsRules_data()
{
    QTest::addColumn<Brain>("brain");
    QTest::addColumn<int>("sixes");   // beside 1, 6, 9, 12 and 10 in the ones to the fives: 38 + sixes
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("grandTotal");   // with a Yam of 50 below
    // 38 + 18 = 56 earns no bonus, so only the Yam is added: 56 + 50 = 106.
    QTest::newRow("a person at 56") << Brain::Person << 18 << 0 << 56 << 106;
    // 62: a computer's bonus, not yet a person's.
    QTest::newRow("a person at 62") << Brain::Person << 24 << 0 << 62 << 112;
    // The same cells as the person's row above: 38 + 24 = 62 now earns 50, making 112, and the Yam
    // brings 162.
    QTest::newRow("the original computer at 62") << Brain::Classic << 24 << 50 << 112 << 162;
    QTest::newRow("the expert at 62") << Brain::Expert << 24 << 50 << 112 << 162;
    QTest::newRow("a person at 68") << Brain::Person << 30 << 50 << 118 << 168;
}

void TestSeats::aColumnAddsUpByItsSeatsRules()
{
    QFETCH(Brain, brain);
    QFETCH(int, sixes);
    // Category 14, the Yam, lies outside the face rows: its 50 must show in grandTotal alone,
    // while total stops at the face rows and their bonus.
    const Points column{{1, 1}, {2, 6}, {3, 9}, {4, 12}, {5, 10}, {6, sixes}, {14, 50}};
    const game::ColumnTotals t = game::columnTotals(column.cells, game::columnRulesOf(brain));
    QCOMPARE(t.upper, 38 + sixes);
    QTEST(t.bonus, "bonus");
    QTEST(t.total, "total");
    QTEST(t.grandTotal, "grandTotal");
}

void TestSeats::theBonusComesWithTheCellThatReachesIt_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("points");   // of that cell, with 36 in the fours and fives already
    QTest::addColumn<bool>("cameWith");
    // 36 + 30 = 66 crosses a person's line and 36 alone does not, so the sixes are what brought
    // the bonus.
    QTest::newRow("sixes reaching 66") << 6 << 30 << true;
    QTest::newRow("sixes reaching 60 only") << 6 << 24 << false;
    // The face rows still stand at 36 here, and a cell outside them can't move that sum.
    QTest::newRow("a Yam, whatever the face rows") << 14 << 50 << false;
}

void TestSeats::theBonusComesWithTheCellThatReachesIt()
{
    QFETCH(int, category);
    QFETCH(int, points);
    Points column{{4, 16}, {5, 20}};
    // The cell is filled before the question is put: bonusCameWith takes the column as it stands
    // after the placement.
    column.cells[category] = points;
    QTEST(game::bonusCameWith(game::categoryNumbered(category), column.cells, game::columnRulesOf(Brain::Person)), "cameWith");
    // Once over the line, a later face cell brings nothing new.
    const Points over{{4, 16}, {5, 20}, {6, 30}, {1, 3}};
    // The column holds 69. Without the 3 in the ones it would still hold 66, so that cell did not
    // bring the bonus.
    QVERIFY(!game::bonusCameWith(Category::Un, over.cells, game::columnRulesOf(Brain::Person)));
}

void TestSeats::aTableIsReadFromItsWords_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QList<Brain>>("brains");
    QTest::addColumn<QStringList>("names");     // as sentences say them
    QTest::addColumn<QStringList>("headers");   // their columns' short forms
    QTest::addColumn<QString>("written");       // the words the table is kept as
    const Brain P = Brain::Person, C = Brain::Classic, E = Brain::Expert;
    QTest::newRow("people and the expert")
        << "MOI,Léa,expert,Paul" << QList<Brain>{P, P, E, P} << QStringList{"MOI", "Léa", "l'Expert", "Paul"}
        << QStringList{"MOI", "LÉA", "EXP", "PAUL"} << "MOI,Léa,expert,Paul";
    // Blanks around a word are dropped and its case ignored. The written form settles on one word
    // for each kind, so "Computer" is kept as "ordinateur".
    QTest::newRow("any case, spaces around, English words")
        << " me , Computer,EXPERT " << QList<Brain>{P, C, E} << QStringList{"MOI", "l'Ordinateur", "l'Expert"}
        << QStringList{"MOI", "CPU", "EXP"} << "MOI,ordinateur,expert";
    // Numbers appear only when a kind sits twice, and they are not written: reading the words
    // again gives them back from the order of the seats.
    QTest::newRow("two of a kind are numbered")
        << "moi,cpu,ordinateur,Zoé" << QList<Brain>{P, C, C, P} << QStringList{"MOI", "l'Ordinateur 1", "l'Ordinateur 2", "Zoé"}
        << QStringList{"MOI", "CPU1", "CPU2", "ZOÉ"} << "MOI,ordinateur,ordinateur,Zoé";
    QTest::newRow("two seats") << "MOI,expert" << QList<Brain>{P, E} << QStringList{"MOI", "l'Expert"}
                               << QStringList{"MOI", "EXP"} << "MOI,expert";
    const Brain B = Brain::Beginner, A = Brain::Average, S = Brain::Strong;
    // Numbers follow the seats even when the two are apart: the beginners at seats 1 and 5 become
    // 1 and 2, while the lone "Moyen" gets none.
    QTest::newRow("the levels, by either language's words")
        << "MOI,debutant,Moyen,STRONG,fort,Débutant" << QList<Brain>{P, B, A, S, S, B}
        << QStringList{"MOI", "le Débutant 1", "le Moyen", "le Fort 1", "le Fort 2", "le Débutant 2"}
        << QStringList{"MOI", "DÉB1", "MOY", "FOR1", "FOR2", "DÉB2"} << "MOI,debutant,moyen,fort,fort,debutant";
    // A name is shown as typed, never read as a sentence's placeholder or cut inside.
    QTest::newRow("six, names as typed")
        << "MOI,%1,Jean-Marc Dupont,o'Neil,Ève,Mo" << QList<Brain>(6, P)
        << QStringList{"MOI", "%1", "Jean-Marc Dupont", "o'Neil", "Ève", "Mo"}
        << QStringList{"MOI", "%1", "JEAN", "O'NE", "ÈVE", "MO"} << "MOI,%1,Jean-Marc Dupont,o'Neil,Ève,Mo";
}

void TestSeats::aTableIsReadFromItsWords()
{
    QFETCH(QString, words);
    QFETCH(QList<Brain>, brains);
    QFETCH(QStringList, names);
    QFETCH(QStringList, headers);
    QFETCH(QString, written);
    const game::TableRead read = game::readTable(words);
    // Compared before the table is looked at, so that a refusal prints its sentence in the test's
    // output.
    QCOMPARE(read.mistake, QString());
    // QVERIFY leaves the slot when it fails, which keeps the next line from dereferencing an empty
    // optional.
    QVERIFY(read.table);
    const Roster &table = *read.table;
    QVERIFY(table.atTable());
    QCOMPARE(table.brains(), brains);
    QStringList shownNames, shownHeaders;
    for (game::Seat seat = 0; seat < table.count(); ++seat) {
        shownNames << table.name(seat);
        shownHeaders << table.header(seat);
    }
    QCOMPARE(shownNames, names);
    // A person's header is the name in capitals, cut to four characters: "Jean-Marc Dupont" heads
    // its column as "JEAN".
    QCOMPARE(shownHeaders, headers);
    QCOMPARE(game::tableText(table), written);
    // Written and read again, the same table.
    QCOMPARE(game::readTable(written).table, read.table);
}

void TestSeats::aTableWithAMistakeIsRefusedWithWhy_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("why");   // the start of the mistake's sentence
    QTest::newRow("nothing") << "" << "Une table compte de 2 à 6 places";
    QTest::newRow("the player alone") << "MOI" << "Une table compte de 2 à 6 places : « MOI » en a 1.";
    QTest::newRow("seven seats") << "MOI,a,b,c,d,e,f" << "Une table compte de 2 à 6 places : « MOI,a,b,c,d,e,f » en a 7.";
    QTest::newRow("not the player first") << "Léa,MOI" << "La première place de la table est la vôtre";
    QTest::newRow("a computer first") << "expert,MOI" << "La première place de la table est la vôtre";
    QTest::newRow("the player twice") << "MOI,Léa,moi" << "Vous n'avez qu'une place à la table";
    QTest::newRow("a seat without a name") << "MOI,,Paul" << "Une place de la table n'a pas de nom.";
    QTest::newRow("a name of blanks") << "MOI,Paul,  " << "Une place de la table n'a pas de nom.";
    // The sentence quotes the second spelling, the one that clashes, and the computer sitting
    // between the two changes nothing.
    QTest::newRow("the same name twice, in any case") << "MOI,Léa,expert,LÉA" << "Deux places portent le nom « LÉA ».";
    // This name has 22 characters. "Jean-Marc Dupont", accepted above, has exactly 16, the longest
    // allowed.
    QTest::newRow("a name too long") << "MOI,Marguerite-Alexandrine" << "Le nom « Marguerite-Alexandrine » est trop long : 16 caractères au plus.";
    // Tabs part the fields of a line in Tables.txt and a line end closes it, so a name holding
    // either could not be read back.
    QTest::newRow("a tab in a name") << "MOI,Lé\ta" << "Le nom « Lé\ta » contient une virgule ou un caractère";
    QTest::newRow("a line end in a name") << "MOI,Lé\na" << "Le nom « Lé\na » contient une virgule ou un caractère";
}

void TestSeats::aTableWithAMistakeIsRefusedWithWhy()
{
    QFETCH(QString, words);
    QFETCH(QString, why);
    const game::TableRead read = game::readTable(words);
    QVERIFY(!read.table);
    // Only the start is compared, so a row may leave out the rest of the sentence; a failure
    // prints it whole.
    QVERIFY2(read.mistake.startsWith(why), qPrintable(read.mistake));
}

QTEST_GUILESS_MAIN(TestSeats)
#include "test_seats.moc"
