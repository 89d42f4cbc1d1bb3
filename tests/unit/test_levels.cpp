// The computer's levels without a window: each habit's keep or placement on dice and sheets made
// for it, each level listening to its habits in order (where Fort's override its table), the
// same decision for the same dice, the exact evaluation of a fixed way of playing checked against
// known values and against games played through the levels' brains, and the levels' order.
#include <QRandomGenerator>
#include <QtTest>
#include <cmath>
#include <memory>

#include "advisor/Advisor.h"
#include "advisor/Policy.h"
#include "match/Brains.h"
#include "match/Solo.h"
#include "opponent/Levels.h"
#include "opponent/OpponentInfo.h"
#include "opponent/Strength.h"
#include "scoring/Hand.h"
#include "tests/unit/categories.h"

using advisor::Position;
using advisor::Rules;
using advisor::Strategy;
using game::Brain;
using opponent::Habit;
using opponent::Level;

// Checks the computer players' decisions against expected answers, then the value of their play.
// Rows name a sheet by its open categories and dice as digits; small helpers turn these into the
// positions, rolls and hands the advisor and opponent code take, and turn results back into text
// to compare. Habits are tested alone first, then through the levels that ask them in order, then
// through the brains a match uses. The last tests compare computed expected totals with a solved
// table, a known probability, simulated games and one another. Where a table is read, it is solved
// for the very sheet under test, under the rules of the column being played.
Q_DECLARE_METATYPE(opponent::Habit)
Q_DECLARE_METATYPE(opponent::Level)
Q_DECLARE_METATYPE(game::Brain)

namespace {

// The sheet with only the categories named open ("all": none taken).
opponent::TakenCategories takenBut(const QString &open)
{
    // Categories are numbered from 1, so bit 0 stays clear. All boxes are marked taken first, then
    // the named ones are reopened: "6 YAM" leaves just 6 and 14 clear. An empty string therefore
    // means a full sheet, the opposite of "all".
    opponent::TakenCategories taken;
    if (open == QLatin1String("all"))
        return taken;
    for (int n = 1; n <= game::kCategoryCount; ++n)
        taken.set(size_t(n));
    for (const QString &name : open.split(' ', Qt::SkipEmptyParts))
        taken.reset(size_t(categoryOf(name)));
    return taken;
}

// Builds the same sheet in the advisor's form, where category n sits at bit n - 1, one lower than
// in TakenCategories. With "6 YAM" open, bits 5 and 13 are clear and the other twelve category
// bits are set. `upper` is taken as given, not worked out from the rows marked taken, so a row can
// choose any distance from the bonus.
Position positionOf(const QString &open, int upper, int total = 0)
{
    Position p;
    const opponent::TakenCategories taken = takenBut(open);
    for (int n = 1; n <= game::kCategoryCount; ++n)
        if (taken.test(size_t(n)))
            p.taken |= quint16(1u << (n - 1));
    p.upper = upper;
    p.scored = total;
    return p;
}

advisor::Roll rollOf(const QString &dice)
{
    return advisor::rollOf(scoring::handFromText(dice));
}

// Kept dice as their faces in ascending order: "2345"; "" keeps none.
QString facesOf(const advisor::Counts &counts)
{
    QString s;
    // counts[f - 1] is how many dice show face f, so {0, 2, 0, 0, 2, 0} gives "2255". The dice's
    // own order is lost, which lets the rows state what is kept without saying which die.
    for (int f = 1; f <= 6; ++f)
        s += QString(counts[size_t(f - 1)], QChar(u'0' + f));
    return s;
}

QString categoryName(int category)
{
    // The list is indexed by category number, so its order must follow the numbering: 7 is PLUS,
    // 14 is YAM. The "-" holds place 0, and a number outside the list comes back as "?", which
    // fails the comparison with a readable message.
    static const QStringList names = {"-", "1", "2", "3", "4", "5", "6", "PLUS", "MOINS", "-SUITE", "+SUITE",
                                      "BRELAN", "FULL", "CARRE", "YAM"};
    return names.value(category, QStringLiteral("?"));
}

// Any level but Beginner and Average maps to Strong, so a level added later would be tested as
// Strong until it gets its own case here.
Brain brainOf(Level level)
{
    return level == Level::Beginner ? Brain::Beginner : level == Level::Average ? Brain::Average : Brain::Strong;
}

// Tells the two habit tests when to solve a table. The other habits are handed a null foresight,
// so a habit that starts reading the table must be added here too.
bool readsTable(Habit habit)
{
    return habit == Habit::KeepsAsTheTableSays || habit == Habit::PlacesAsTheTableSays
           || habit == Habit::TakesPointsOverAZero;
}

// The player's table of the sheets from `position` on: small, since few categories are open.
std::unique_ptr<Strategy> tableFrom(const Position &position, Rules rules = Rules::Player)
{
    // The solve covers the sheets reachable from `position`, and each open category can double
    // their number: two open boxes leave at most 4 sets of taken boxes, fourteen leave 16,384.
    // That is why the rows that need a table name a few categories and not "all".
    return std::make_unique<Strategy>(Strategy::solveFrom(position, 1, rules));
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot's `_data` partner first to
// fill its rows. A new test must be declared here to run at all.
class TestLevels : public QObject
{
    Q_OBJECT
private slots:
    void keepingHabits_data();
    void keepingHabits();
    void placingHabits_data();
    void placingHabits();
    void eachLevelListensToItsHabitsInOrder_data();
    void eachLevelListensToItsHabitsInOrder();
    void theSameDiceGetTheSameDecision();
    void keptDiceStayKeptAmongAlikeFaces();
    void theLevelsPlayByThePlayersRules();
    void fortWaitsForThePlayersTable();
    void perfectPlayIsWorthTheTablesValue_data();
    void perfectPlayIsWorthTheTablesValue();
    void chasingTheYamAloneIsWorthItsKnownChance();
    void exactTotalsAgreeWithGamesPlayed_data();
    void exactTotalsAgreeWithGamesPlayed();
    void theLevelsAreOrdered_data();
    void theLevelsAreOrdered();
    void overAWholeGameEachLevelIsTwelvePointsFromTheNext();
};

void TestLevels::keepingHabits_data()
{
    QTest::addColumn<Habit>("habit");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("dice");
    // Counts the throws still to come, 2 after the first and 1 after the second. The levels' table
    // further down gives the number of the throw instead.
    QTest::addColumn<int>("throwsLeft");
    // An empty string and "-" are different answers: the first is a decision to throw all five
    // dice again, the second is no decision, so that the next habit gets asked.
    QTest::addColumn<QString>("kept");   // the faces kept, ascending; "-": the habit leaves it to another

    QTest::newRow("a yam stops") << Habit::StopsOnAYam << "all" << "44444" << 2 << "44444";
    QTest::newRow("four alike is no yam") << Habit::StopsOnAYam << "all" << "44414" << 2 << "-";
    QTest::newRow("a small straight its box takes stops") << Habit::StopsOnAStraight << "all" << "31245" << 2 << "12345";
    QTest::newRow("a large straight its box takes stops") << Habit::StopsOnAStraight << "+SUITE 6" << "65432" << 1 << "23456";
    // The dice make a small straight while just the large one's box is open among the straights.
    // Stopping would leave nothing to score it in, so the habit stands aside.
    QTest::newRow("a straight its box no longer takes") << Habit::StopsOnAStraight << "+SUITE 1" << "12345" << 2 << "-";
    QTest::newRow("a full its box takes stops") << Habit::StopsOnAFull << "all" << "35353" << 2 << "33355";
    QTest::newRow("a full with the Full taken") << Habit::StopsOnAFull << "3 5 YAM" << "33355" << 2 << "-";
    QTest::newRow("four alike and a fifth is no full") << Habit::StopsOnAFull << "all" << "33335" << 2 << "-";
    QTest::newRow("four alike: the four") << Habit::KeepsFourAlike << "all" << "66626" << 2 << "6666";
    // The habit does not treat a fifth alike die as special and would throw it again. A level that
    // wants to stop on a yam has to ask StopsOnAYam before this one.
    QTest::newRow("five alike keep four") << Habit::KeepsFourAlike << "all" << "22222" << 1 << "2222";
    QTest::newRow("three alike are not four") << Habit::KeepsFourAlike << "all" << "66621" << 2 << "-";
    // The dice are 2, 2, 3, 4, 5: the spare 2 is thrown, and either a 1 or a 6 then completes a
    // straight.
    QTest::newRow("2-3-4-5 for either straight") << Habit::KeepsFourInARow << "all" << "52432" << 2 << "2345";
    QTest::newRow("1-2-3-4 for the small straight") << Habit::KeepsFourInARow << "-SUITE" << "12346" << 2 << "1234";
    QTest::newRow("1-2-3-4 is no large straight") << Habit::KeepsFourInARow << "+SUITE" << "12346" << 2 << "-";
    QTest::newRow("3-4-5-6 for the large straight") << Habit::KeepsFourInARow << "+SUITE" << "66543" << 1 << "3456";
    // A straight already made is kept whole where its box takes it, broken for the other one's.
    QTest::newRow("a made straight stays whole") << Habit::KeepsFourInARow << "all" << "12345" << 2 << "-";
    // The 1 is given up although the dice are already a straight: 2-3-4-5 needs a 6 to fill the
    // one straight box still open.
    QTest::newRow("a made small straight, its box taken") << Habit::KeepsFourInARow << "+SUITE" << "12345" << 2 << "2345";
    QTest::newRow("both straights taken") << Habit::KeepsFourInARow << "1 2 3 4 5 6" << "12345" << 2 << "-";
    QTest::newRow("three alike: the three") << Habit::KeepsThreeAlike << "all" << "55152" << 2 << "555";
    QTest::newRow("two pairs are not three alike") << Habit::KeepsThreeAlike << "all" << "55112" << 2 << "-";
    QTest::newRow("of two pairs, the higher one's row") << Habit::KeepsAPairForItsRow << "all" << "61156" << 2 << "66";
    // The sixes are the higher pair, but their row is taken, so the choice falls to the ones. An
    // open row counts before the height of the pair.
    QTest::newRow("the pair whose row is open") << Habit::KeepsAPairForItsRow << "1 2 3 4 5" << "66115" << 2 << "11";
    // An open Plus does not save the sixes: the habit looks at the pair's own row and at no other
    // box that high dice could serve.
    QTest::newRow("a pair whose row is taken") << Habit::KeepsAPairForItsRow << "1 2 3 4 5 PLUS" << "66123" << 2 << "-";
    QTest::newRow("two pairs for the Full") << Habit::KeepsTwoPairsForAFull << "all" << "25265" << 2 << "2255";
    QTest::newRow("two pairs, the Full taken") << Habit::KeepsTwoPairsForAFull << "2 5" << "22556" << 2 << "-";
    QTest::newRow("a full is no two pairs") << Habit::KeepsTwoPairsForAFull << "all" << "22255" << 2 << "-";
    QTest::newRow("the fives and sixes") << Habit::KeepsItsHighDice << "all" << "61532" << 2 << "56";
    // Expects an empty keep, not "-": the habit has an answer for any dice, so a habit placed
    // after it in a level would not be asked.
    QTest::newRow("no five nor six: all thrown again") << Habit::KeepsItsHighDice << "all" << "12344" << 1 << "";
    QTest::newRow("the most frequent face") << Habit::ChasesTheYam << "all" << "41222" << 2 << "222";
    QTest::newRow("of two as frequent, the higher") << Habit::ChasesTheYam << "all" << "33441" << 2 << "44";
    // With each face seen once, the tie rule alone decides, and the highest face wins.
    QTest::newRow("five different: the six") << Habit::ChasesTheYam << "all" << "61234" << 1 << "6";
    // Only the Yam open: perfect play keeps the four sixes, then the six of five different.
    QTest::newRow("the table, for the Yam") << Habit::KeepsAsTheTableSays << "YAM" << "66661" << 2 << "6666";
    QTest::newRow("the table, only the fours open") << Habit::KeepsAsTheTableSays << "4" << "41424" << 1 << "444";
    QTest::newRow("the table, a full for the Full") << Habit::KeepsAsTheTableSays << "FULL" << "33355" << 2 << "33355";
    // Both kinds of habit share one enum, so a level may hold them in a single list. Asked for a
    // keep, a placing habit has to pass and not return an empty keep, which would throw all the
    // dice.
    QTest::newRow("a placing habit keeps nothing") << Habit::TakesTheMostPoints << "all" << "66661" << 2 << "-";
}

void TestLevels::keepingHabits()
{
    QFETCH(Habit, habit);
    QFETCH(QString, open);
    QFETCH(QString, dice);
    QFETCH(int, throwsLeft);
    QFETCH(QString, kept);
    const Position position = positionOf(open, 0);
    const advisor::Sheet sheet = advisor::sheetOf(position);
    // Declared before the foresight built from it, so it is destroyed after it. Both stay null for
    // habits that do not read the table.
    std::unique_ptr<Strategy> table;
    std::unique_ptr<advisor::Foresight> foresight;
    if (readsTable(habit)) {
        table = tableFrom(position);
        foresight = std::make_unique<advisor::Foresight>(*table, sheet);
    }
    const std::optional<advisor::Counts> keep = opponent::habitKeep(habit, sheet, rollOf(dice), throwsLeft, foresight.get());
    // The optional keeps "no answer" apart from "keep nothing"; writing both as an empty string
    // would let one pass for the other.
    QCOMPARE(keep ? facesOf(*keep) : QStringLiteral("-"), kept);
}

void TestLevels::placingHabits_data()
{
    QTest::addColumn<Habit>("habit");
    QTest::addColumn<QString>("open");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("dice");
    QTest::addColumn<QString>("placed");   // the category; "-": the habit leaves it to another

    QTest::newRow("five alike: the Yam") << Habit::FillsTheLowerBoxItFits << "all" << 0 << "44444" << "YAM";
    QTest::newRow("five alike, the Yam taken: the Carré") << Habit::FillsTheLowerBoxItFits << "4 FULL CARRE" << 0 << "44444" << "CARRE";
    // Five alike are accepted as a Full once the Yam and the Carré are gone, while keeping habits
    // do not need to see them as one.
    QTest::newRow("five alike, Yam and Carré taken: the Full") << Habit::FillsTheLowerBoxItFits << "4 FULL" << 0 << "44444" << "FULL";
    QTest::newRow("four alike: the Carré") << Habit::FillsTheLowerBoxItFits << "all" << 0 << "44414" << "CARRE";
    QTest::newRow("a full") << Habit::FillsTheLowerBoxItFits << "all" << 0 << "53353" << "FULL";
    QTest::newRow("a large straight") << Habit::FillsTheLowerBoxItFits << "all" << 0 << "23456" << "+SUITE";
    QTest::newRow("a small straight") << Habit::FillsTheLowerBoxItFits << "all" << 0 << "54321" << "-SUITE";
    QTest::newRow("a straight its box no longer takes") << Habit::FillsTheLowerBoxItFits << "1 +SUITE" << 0 << "12345" << "-";
    // The Brelan is open here and three fours would score in it, yet the habit leaves them: three
    // alike are for a later habit to place.
    QTest::newRow("three alike fit no lower box") << Habit::FillsTheLowerBoxItFits << "all" << 0 << "44412" << "-";
    QTest::newRow("three fours: their row") << Habit::PutsThreeInTheirRow << "all" << 0 << "44412" << "4";
    // The Carré is open too, but this habit looks at the face row alone. A level that prefers the
    // Carré must ask FillsTheLowerBoxItFits first.
    QTest::newRow("four fours: their row") << Habit::PutsThreeInTheirRow << "all" << 0 << "44442" << "4";
    QTest::newRow("three fours, their row taken") << Habit::PutsThreeInTheirRow << "1 2 BRELAN" << 0 << "44412" << "-";
    // The dice add up to 6 + 6 + 3 + 1 + 1 = 17. With the rows that follow, this pins the accepted
    // range at 16 to 20, both ends included.
    QTest::newRow("17 in Moins") << Habit::PutsANearTwentyInMoins << "all" << 0 << "66311" << "MOINS";
    QTest::newRow("20, the most Moins takes") << Habit::PutsANearTwentyInMoins << "all" << 0 << "55433" << "MOINS";
    QTest::newRow("16 in Moins") << Habit::PutsANearTwentyInMoins << "all" << 0 << "55411" << "MOINS";
    QTest::newRow("15 is too little") << Habit::PutsANearTwentyInMoins << "all" << 0 << "54411" << "-";
    QTest::newRow("21 is more than Moins takes") << Habit::PutsANearTwentyInMoins << "all" << 0 << "66522" << "-";
    QTest::newRow("Moins taken") << Habit::PutsANearTwentyInMoins << "1 6 PLUS" << 0 << "66311" << "-";
    QTest::newRow("two threes and two ones: the threes") << Habit::PutsPairsOfLowFacesInTheirRow << "all" << 0 << "33116" << "3";
    QTest::newRow("the threes taken: the ones") << Habit::PutsPairsOfLowFacesInTheirRow << "1 2 6" << 0 << "33116" << "1";
    QTest::newRow("pairs of high faces stay out") << Habit::PutsPairsOfLowFacesInTheirRow << "all" << 0 << "44556" << "-";
    // The dice would give 1 in the ones, 6 in the sixes and 0 in the Yam. The best of these is
    // under 8, so the hand counts as poor and the Yam is given up, although the 6 would score
    // more.
    QTest::newRow("under 8 anywhere: the Yam crossed out") << Habit::CrossesOutAPoorHand << "1 6 YAM" << 0 << "12346" << "YAM";
    // With the Yam gone, the ones take the poor hand for 1 point, not the sixes for 6: the habit
    // spends the cheap row and saves the dear one.
    QTest::newRow("under 8, the Yam taken: the ones") << Habit::CrossesOutAPoorHand << "1 6" << 0 << "12346" << "1";
    // The same dice as above add up to 16, which Moins takes. Whether a hand is poor depends on
    // the open boxes, not on the dice alone.
    QTest::newRow("16 in Moins is no poor hand") << Habit::CrossesOutAPoorHand << "all" << 0 << "12346" << "-";
    QTest::newRow("8 is no poor hand") << Habit::CrossesOutAPoorHand << "4 YAM" << 0 << "44123" << "-";
    QTest::newRow("the Full over 28 in Plus") << Habit::TakesTheMostPoints << "all" << 0 << "66655" << "FULL";
    QTest::newRow("27 in Plus over 18 in the sixes") << Habit::TakesTheMostPoints << "all" << 0 << "66654" << "PLUS";
    QTest::newRow("of 9 and 9, the first from the top") << Habit::TakesTheMostPoints << "3 BRELAN" << 0 << "33312" << "3";
    // A zero is not a score to this habit, so it passes. A level that ends with it needs another
    // habit after it to cross a box out.
    QTest::newRow("nothing scores") << Habit::TakesTheMostPoints << "CARRE YAM" << 0 << "12346" << "-";
    // Five sixes would fill the open Yam, but the habit does not look at the dice. It answers
    // whenever a box is open, so it belongs at the end of a level's list.
    QTest::newRow("the first open box") << Habit::CrossesOutFromTheTop << "3 5 YAM" << 0 << "66666" << "3";
    // The bonus out of reach: perfect play crosses out the Yam and keeps the sixes for later; the
    // habit takes the 6 now.
    QTest::newRow("a six rather than a zero") << Habit::TakesPointsOverAZero << "6 YAM" << 0 << "12346" << "6";
    // The table itself puts the 12 points in the fours, so there is no zero to override and the
    // habit leaves the answer to the table.
    QTest::newRow("perfect play scores: nothing to change") << Habit::TakesPointsOverAZero << "4 YAM" << 0 << "44412" << "-";
    QTest::newRow("nothing scores anywhere") << Habit::TakesPointsOverAZero << "CARRE YAM" << 0 << "12346" << "-";
    QTest::newRow("the table, three fours") << Habit::PlacesAsTheTableSays << "4 YAM" << 0 << "44412" << "4";
    // The bonus at 63: a third three is worth more than the Full.
    QTest::newRow("the table, for the bonus") << Habit::PlacesAsTheTableSays << "3 FULL" << 54 << "33322" << "3";
    QTest::newRow("a keeping habit places nothing") << Habit::ChasesTheYam << "all" << 0 << "44412" << "-";
}

void TestLevels::placingHabits()
{
    QFETCH(Habit, habit);
    QFETCH(QString, open);
    QFETCH(int, upper);
    QFETCH(QString, dice);
    QFETCH(QString, placed);
    const Position position = positionOf(open, upper);
    const advisor::Sheet sheet = advisor::sheetOf(position);
    std::unique_ptr<Strategy> table;
    std::unique_ptr<advisor::Foresight> foresight;
    if (readsTable(habit)) {
        table = tableFrom(position);
        foresight = std::make_unique<advisor::Foresight>(*table, sheet);
    }
    // No throw count is passed: placing happens once the throwing is over, and depends on the
    // sheet and the dice alone.
    const std::optional<int> c = opponent::habitPlace(habit, sheet, rollOf(dice), foresight.get());
    QCOMPARE(c ? categoryName(*c) : QStringLiteral("-"), placed);
}

void TestLevels::eachLevelListensToItsHabitsInOrder_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("open");
    QTest::addColumn<int>("upper");
    QTest::addColumn<QString>("dice");
    // The value also picks the function under test: below 3 the row goes to levelKeep, at 3 to
    // levelMove.
    QTest::addColumn<int>("throwNo");       // 1, 2: the dice it keeps; 3: where it places them
    QTest::addColumn<QString>("expected");  // kept faces, ascending, or the category
    QTest::addColumn<QString>("perfect");   // what perfect play does instead, for Fort's habits

    // Débutant: a straight or a full stops it, else the most frequent face; the most points now.
    QTest::newRow("Débutant keeps its straight") << Level::Beginner << "all" << 0 << "21345" << 1 << "12345" << "";
    QTest::newRow("Débutant chases the Yam with a pair") << Level::Beginner << "all" << 0 << "33441" << 1 << "44" << "";
    // Two pairs are on the way to a Full, but this level has no habit for them and follows its
    // most-frequent-face rule, where the higher pair wins the tie.
    QTest::newRow("Débutant breaks two pairs for the Yam") << Level::Beginner << "all" << 0 << "22556" << 2 << "55" << "";
    QTest::newRow("Débutant: 27 in Plus, not the sixes") << Level::Beginner << "all" << 0 << "66654" << 3 << "PLUS" << "";
    QTest::newRow("Débutant crosses out from the top") << Level::Beginner << "CARRE YAM" << 0 << "12346" << 3 << "CARRE" << "";
    // Moyen: its rules in order.
    QTest::newRow("Moyen keeps a full") << Level::Average << "all" << 0 << "22255" << 1 << "22255" << "";
    QTest::newRow("Moyen: the pair its row wants before two pairs") << Level::Average << "all" << 0 << "22556" << 1 << "55" << "";
    // The rows of the twos and fives are both taken, so the habit that keeps a pair for its row
    // passes and the one for the Full is reached. In the row before, the open fives stopped the
    // search earlier.
    QTest::newRow("Moyen: two pairs, both rows taken") << Level::Average << "1 3 4 6 FULL" << 0 << "22556" << 1 << "2255" << "";
    QTest::newRow("Moyen keeps its high dice") << Level::Average << "all" << 0 << "12356" << 2 << "56" << "";
    // The same dice that Débutant puts in Plus for 27 go to the sixes for 18, because the habit
    // for three alike comes before the one for the most points.
    QTest::newRow("Moyen: three sixes to their row") << Level::Average << "all" << 0 << "66654" << 3 << "6" << "";
    QTest::newRow("Moyen: 18 to Moins") << Level::Average << "all" << 0 << "66312" << 3 << "MOINS" << "";
    QTest::newRow("Moyen crosses out the Yam with a poor hand") << Level::Average << "1 6 YAM" << 0 << "12346" << 3 << "YAM" << "";
    // No earlier habit claims this hand: it has just a pair of high faces, and 10 in the fives is
    // not poor. The dice add up to 18, yet the fives win, so Plus pays less than 10 for them.
    QTest::newRow("Moyen: else the most points") << Level::Average << "5 PLUS" << 0 << "55431" << 3 << "5" << "";
    // Fort: perfect play but for its two habits, each shown where perfect play does otherwise.
    QTest::newRow("Fort: a full to the Full, not its bonus") << Level::Strong << "3 FULL" << 54 << "33322" << 3 << "FULL" << "3";
    // Perfect play gives up the Yam to save the sixes for a better hand. Fort's habit prefers 6
    // points now, so the two answers differ and the row fails if the habit is dropped or asked
    // after the table.
    QTest::newRow("Fort: a six rather than the Yam crossed out") << Level::Strong << "6 YAM" << 0 << "12346" << 3 << "6" << "YAM";
    QTest::newRow("Fort keeps as the table does") << Level::Strong << "YAM" << 0 << "66661" << 1 << "6666" << "6666";
}

void TestLevels::eachLevelListensToItsHabitsInOrder()
{
    QFETCH(Level, level);
    QFETCH(QString, open);
    QFETCH(int, upper);
    QFETCH(QString, dice);
    QFETCH(int, throwNo);
    QFETCH(QString, expected);
    QFETCH(QString, perfect);
    const Position position = positionOf(open, upper);
    const advisor::Sheet sheet = advisor::sheetOf(position);
    const scoring::Hand hand = scoring::handFromText(dice);
    std::unique_ptr<Strategy> table;
    std::unique_ptr<advisor::Foresight> foresight;
    // The level's own policy says whether it reads a table, so no list of levels has to be kept
    // here.
    if (opponent::levelPolicy(level).readsTable()) {
        table = tableFrom(position);
        foresight = std::make_unique<advisor::Foresight>(*table, sheet);
    }
    QString got, best;
    if (throwNo < 3) {
        // The empty braces say that no die was kept on an earlier throw. The result is one flag
        // for each die in hand order, tallied by face below so that it compares with the row's
        // text.
        const std::array<bool, 5> keep = opponent::levelKeep(level, sheet, hand, throwNo, {}, foresight.get());
        advisor::Counts counts{};
        for (size_t i = 0; i < 5; ++i)
            if (keep[i])
                ++counts[size_t(hand[i] - 1)];
        got = facesOf(counts);
        // The foresight counts throws left where the level takes the throw's number: after throw 1
        // there are 3 - 1 = 2 to come.
        if (foresight)
            best = facesOf(foresight->bestKeep(rollOf(dice), 3 - throwNo));
    } else {
        const std::optional<opponent::Move> move = opponent::levelMove(level, sheet, hand, foresight.get());
        QVERIFY(move);
        got = categoryName(game::number(move->category));
        // The level reports the points with its choice, and they must match what the scoring rules
        // give the same hand in that box. A right box with a wrong value fails here.
        QCOMPARE(move->value, scoring::points(move->category, scoring::evaluateHand(hand)));
        if (foresight)
            best = categoryName(foresight->bestCell(rollOf(dice)));
    }
    QCOMPARE(got, expected);
    // An empty `perfect` skips the check; for levels without a table `best` is never filled. For
    // Fort it shows that the row really is one where the table says what the row claims.
    if (!perfect.isEmpty())
        QCOMPARE(best, perfect);
}

// A take-back is answered the same: nothing but the sheet, the dice and the throw decide, not the
// order they were asked in, nor a brain made afresh; of alike faces, those already kept stay kept.
void TestLevels::theSameDiceGetTheSameDecision()
{
    // The open boxes and the upper sum must match those handed to the brain below, since the table
    // is solved for this position and what follows from it.
    const Position position = positionOf("1 2 6 PLUS FULL YAM", 12);
    const std::unique_ptr<Strategy> table = tableFrom(position);
    // A fixed seed, so that a failing hand comes back on the next run.
    QRandomGenerator dice(41);
    for (Level level : opponent::kLevels) {
        // This brain answers all fifty hands in turn, while `again` is made new for each one. If a
        // brain remembered anything between questions, the two could part.
        const auto first = match::makeBrain(brainOf(level), [&table] { return table.get(); });
        for (int n = 0; n < 50; ++n) {
            game::CpuState s;
            s.CpuUpper = position.upper;
            // Runs through throws 1, 2, 3, 1 and so on: fifty hands give 17 first throws, 17
            // second and 16 third.
            s.CpuThrowNo = 1 + n % 3;
            for (int i = 1; i <= 5; ++i)
                s.CpuFace[i] = int(dice.bounded(6)) + 1;
            const opponent::TakenCategories taken = takenBut("1 2 6 PLUS FULL YAM");
            const auto keep = first->keep(s, taken);
            const auto move = first->move(s, taken);
            const auto again = match::makeBrain(brainOf(level), [&table] { return table.get(); });
            // Compares the optionals whole, so two missing answers also agree, as they must after
            // the third throw.
            QCOMPARE(again->keep(s, taken), keep);
            QVERIFY(move && again->move(s, taken));
            QCOMPARE(again->move(s, taken)->category, move->category);
            QCOMPARE(again->move(s, taken)->value, move->value);
            if (s.CpuThrowNo == 3)
                QVERIFY(!keep);   // no throw after the third
        }
    }
}

void TestLevels::keptDiceStayKeptAmongAlikeFaces()
{
    const scoring::Hand dice = scoring::handFromText(u"64646");
    // Place 5 is the face six. The counts ask for two sixes while three dice show one, so the
    // function has to choose which die to throw.
    const advisor::Counts twoSixes{0, 0, 0, 0, 0, 2};
    // The sixes of the third and fifth dice were kept: they stay, the first six is thrown.
    QCOMPARE(opponent::diceShowing(dice, twoSixes, {false, false, true, false, true}),
             (std::array<bool, 5>{false, false, true, false, true}));
    // Nothing kept yet: the first two sixes in order.
    QCOMPARE(opponent::diceShowing(dice, twoSixes, {}), (std::array<bool, 5>{true, false, true, false, false}));
}

void TestLevels::theLevelsPlayByThePlayersRules()
{
    // Covers Person as well: the levels and the human column must share one bonus threshold for
    // their totals to be compared on equal terms.
    for (Brain brain : {Brain::Beginner, Brain::Average, Brain::Strong, Brain::Person})
        QCOMPARE(game::columnRulesOf(brain).bonusFrom, 63);
    for (Brain brain : {Brain::Classic, Brain::Expert})
        QCOMPARE(game::columnRulesOf(brain).bonusFrom, 62);
    // 62 in the face rows: a level's column has no bonus, the expert's has.
    int points[game::kCategoryCount + 1] = {0, 3, 6, 9, 12, 15, 17};
    // The face rows hold 3 + 6 + 9 + 12 + 15 + 17 = 62, one short of 63. Place 0 of the array is
    // padding, as categories start at 1.
    QCOMPARE(game::columnTotals(points, game::columnRulesOf(Brain::Average)).bonus, 0);
    QCOMPARE(game::columnTotals(points, game::columnRulesOf(Brain::Expert)).bonus, 50);
    for (Brain brain : {Brain::Beginner, Brain::Average, Brain::Strong}) {
        // An empty table getter is enough here, even for Strong, as the brain is made but not
        // asked for a decision.
        const auto b = match::makeBrain(brain, {});
        QVERIFY(b && b->throwsItsDice());
    }
}

// Fort reads the player's table: it decides nothing without it, nor with the computer's, whose
// bonus comes a point earlier; the others need none.
void TestLevels::fortWaitsForThePlayersTable()
{
    const Position position = positionOf("4 YAM", 0);
    const std::unique_ptr<Strategy> players = tableFrom(position, Rules::Player);
    const std::unique_ptr<Strategy> computers = tableFrom(position, Rules::Computer);
    game::CpuState s;
    s.CpuThrowNo = 1;
    for (int i = 1; i <= 5; ++i)
        s.CpuFace[i] = i == 5 ? 1 : 4;
    const opponent::TakenCategories taken = takenBut("4 YAM");
    // The getter captures this pointer by reference, so the brain made once below sees each new
    // value. The test passes only if the brain asks for the table at each decision and does not
    // hold on to its first answer.
    const Strategy *given = nullptr;
    const auto fort = match::makeBrain(Brain::Strong, [&given] { return given; });
    QVERIFY(!fort->keep(s, taken) && !fort->move(s, taken));
    given = computers.get();
    QVERIFY(!fort->keep(s, taken) && !fort->move(s, taken));
    given = players.get();
    // The dice are 4, 4, 4, 4, 1: both open boxes want the fours, so just the last die is thrown.
    QCOMPARE(fort->keep(s, taken), (std::array<bool, 5>{true, true, true, true, false}));
    QVERIFY(fort->move(s, taken));
    for (Brain brain : {Brain::Beginner, Brain::Average})
        QVERIFY(match::makeBrain(brain, {})->move(s, taken));
}

void TestLevels::perfectPlayIsWorthTheTablesValue_data()
{
    // Carried as an int and cast back to Rules where it is used; the enums registered at the top
    // do not include it.
    QTest::addColumn<int>("rules");
    QTest::addColumn<QString>("open");
    QTest::addColumn<int>("upper");
    // From 50 the bonus needs 13 more points here and 12 under the computer's rules. Three each of
    // ones, twos and threes bring 18, so both solves have to weigh it.
    QTest::newRow("the player's, the bonus in reach") << int(Rules::Player) << "1 2 3 FULL YAM" << 50;
    QTest::newRow("the computer's, the bonus in reach") << int(Rules::Computer) << "1 2 3 FULL YAM" << 50;
    // The upper sum is already past the threshold and no face row is open, so this row checks how
    // a bonus already earned is counted.
    QTest::newRow("the player's, the lower boxes") << int(Rules::Player) << "PLUS MOINS -SUITE +SUITE BRELAN CARRE" << 70;
}

// The evaluation with perfect play's own choices is the solve again.
void TestLevels::perfectPlayIsWorthTheTablesValue()
{
    QFETCH(int, rules);
    QFETCH(QString, open);
    QFETCH(int, upper);
    const Position position = positionOf(open, upper, 100);
    const std::unique_ptr<Strategy> table = tableFrom(position, Rules(rules));
    const double exact = advisor::policyExpectedTotal(advisor::TablePolicy(), Rules(rules), table.get(), position, 2);
    // The table's future holds what is still to be won. A bonus already reached is not in it and
    // is added by hand: at 70 the 50 points are added, at 50 they are not, because the future
    // already counts the chance of them.
    const double solved = position.scored + table->expectedFuture(position.taken, position.upper)
                          + (position.upper >= (rules == int(Rules::Computer) ? 62 : 63) ? 50 : 0);
    QVERIFY2(qAbs(exact - solved) < 1e-3, qPrintable(QStringLiteral("%1 against %2").arg(exact).arg(solved)));
}

// Only the Yam open, keeping the most frequent face: the chance of five alike within three throws
// is 2,783,176 in 6^10.
void TestLevels::chasingTheYamAloneIsWorthItsKnownChance()
{
    // A policy needs a habit that keeps and one that places. With one box open, the first from the
    // top is the Yam whatever the dice show, so it gets 50 or 0.
    const Habit chase[] = {Habit::ChasesTheYam, Habit::CrossesOutFromTheTop};
    const opponent::LevelPolicy policy(chase);
    // Neither habit reads a table, so null is passed for it.
    const double exact = advisor::policyExpectedTotal(policy, Rules::Player, nullptr, positionOf("YAM", 0), 1);
    // The divisor 60,466,176 is 6^10, so the expected total is about 2.3014 points. The tight
    // tolerance fits an exact sum over the dice, with rounding as the one source of error.
    QVERIFY2(qAbs(exact - 50.0 * 2783176 / 60466176) < 1e-9, qPrintable(QString::number(exact, 'f', 9)));
}

void TestLevels::exactTotalsAgreeWithGamesPlayed_data()
{
    QTest::addColumn<Brain>("brain");
    QTest::addColumn<QString>("open");
    QTest::addColumn<int>("upper");
    // Seven boxes, a mix of face rows and lower ones. From 40 the bonus needs 23 more, and three
    // each of twos, fives and sixes give 39, so the games can end on either side of it.
    const QString open = QStringLiteral("2 5 6 PLUS -SUITE FULL YAM");
    QTest::newRow("the original computer") << Brain::Classic << open << 40;
    QTest::newRow("Débutant") << Brain::Beginner << open << 40;
    QTest::newRow("Moyen") << Brain::Average << open << 40;
    QTest::newRow("Fort") << Brain::Strong << open << 40;
    QTest::newRow("the expert") << Brain::Expert << open << 40;
}

// Games played through the brain, as the game asks it, average what the evaluation of its play
// expects from the same sheet: within four standard errors of the games' mean.
void TestLevels::exactTotalsAgreeWithGamesPlayed()
{
    QFETCH(Brain, brain);
    QFETCH(QString, open);
    QFETCH(int, upper);
    const Position position = positionOf(open, upper, 150);
    // The table must follow the brain's own column, as the expert's bonus starts at 62 and the
    // levels' at 63.
    const Rules rules = brain == Brain::Expert ? Rules::Computer : Rules::Player;
    const std::unique_ptr<Strategy> table = tableFrom(position, rules);
    double exact = 0;
    // Each kind of player has its own evaluation. The default case serves the three levels and
    // takes any brain other than Beginner and Average as Strong, so a new brain in the rows needs
    // a case here.
    switch (brain) {
    case Brain::Classic:
        exact = opponent::classicExpectedTotal(game::columnRulesOf(brain), takenBut(open), upper, position.scored);
        break;
    case Brain::Expert:
        exact = advisor::policyExpectedTotal(advisor::TablePolicy(), rules, table.get(), position, 2);
        break;
    default:
        exact = opponent::levelExpectedTotal(brain == Brain::Beginner  ? Level::Beginner
                                             : brain == Brain::Average ? Level::Average
                                                                       : Level::Strong,
                                             table.get(), position, 2);
        break;
    }
    const std::unique_ptr<match::ComputerBrain> player = match::makeBrain(brain, [&table] { return table.get(); });
    // The seed is fixed for each brain, so a run gives the same games each time and the
    // statistical check below does not pass one day and fail the next.
    QRandomGenerator generator(1000 + quint32(brain));
    const auto random = [&generator](int n) { return int(generator.bounded(n)); };
    const match::SoloStart start{takenBut(open), upper, position.scored};
    const int games = 2000;
    double sum = 0, squares = 0;
    for (int g = 0; g < games; ++g) {
        const int total = match::playAlone(brain, *player, random, start);
        // Boxes add points or zero, so a game cannot end below the 150 it started from.
        QVERIFY(total >= position.scored);
        sum += total;
        squares += double(total) * total;
    }
    // The variance is the mean of the squares less the square of the mean, which needs just the
    // two running sums and no list of totals.
    const double mean = sum / games, sd = std::sqrt(squares / games - mean * mean);
    // The standard error is sd / sqrt(2000), about sd / 44.7: a spread of 40 points allows a gap
    // of some 3.6. For a normal mean, four standard errors are passed by chance about 6 times in
    // 100,000.
    QVERIFY2(qAbs(mean - exact) < 4 * sd / std::sqrt(double(games)),
             qPrintable(QStringLiteral("played %1 (sd %2), exact %3").arg(mean).arg(sd).arg(exact)));
}

void TestLevels::theLevelsAreOrdered_data()
{
    QTest::addColumn<QString>("open");
    QTest::addColumn<int>("upper");
    // The taken face rows are 2, 5 and 6, and 20 is the sum they are given; the bonus is then 43
    // away with 1, 3 and 4 still open.
    QTest::newRow("half a game left") << "1 3 4 PLUS MOINS +SUITE FULL" << 20;
    QTest::newRow("the face rows left") << "1 2 3 4 5 6" << 0;
}

// From the same sheet: the original computer, Débutant, Moyen, Fort, perfect play, each worth less
// than the next. The whole game's figures, ten thousand games and more, are bench/levels.sh's.
void TestLevels::theLevelsAreOrdered()
{
    QFETCH(QString, open);
    QFETCH(int, upper);
    const Position position = positionOf(open, upper);
    const std::unique_ptr<Strategy> table = tableFrom(position);
    QList<double> values;
    values << opponent::classicExpectedTotal(game::ColumnRules{}, takenBut(open), upper);
    // Appended in the order of kLevels, which must run from the weakest to the strongest for the
    // comparison of neighbours below to hold.
    for (Level level : opponent::kLevels)
        values << opponent::levelExpectedTotal(level, table.get(), position, 2);
    // No bonus is added by hand here: both rows start well under 63, so any bonus is still part of
    // the table's future.
    values << position.scored + table->expectedFuture(position.taken, position.upper);
    // The comparison is strict, so two players of equal worth fail. The index in the message tells
    // which step broke: 1 is Débutant against the classic computer.
    for (int i = 1; i < values.size(); ++i)
        QVERIFY2(values[i - 1] < values[i], qPrintable(QStringLiteral("%1 then %2 (%3)").arg(values[i - 1]).arg(values[i]).arg(i)));
}

// The whole game: the original computer, Débutant, Moyen, Fort and the expert each at least twelve
// points above the one before, and each level's figure the one the opponent switch shows. A whole
// game's evaluation takes seconds where the build is optimised, minutes where it is not.
void TestLevels::overAWholeGameEachLevelIsTwelvePointsFromTheNext()
{
#ifdef YAMS_OPTIMISED_BUILD
    // Two full solves, because the levels play the player's column and the expert the computer's,
    // with different bonus thresholds.
    const std::optional<Strategy> players = Strategy::solve({}, nullptr, 0, Rules::Player);
    const std::optional<Strategy> computers = Strategy::solve({}, nullptr, 0, Rules::Computer);
    QVERIFY(players && computers);
    QList<double> values{opponent::classicExpectedTotal(game::columnRulesOf(Brain::Classic))};
    const std::pair<Level, game::Adversary> levels[] = {{Level::Beginner, game::Adversary::Beginner},
                                                        {Level::Average, game::Adversary::Average},
                                                        {Level::Strong, game::Adversary::Strong}};
    for (const auto &[level, adversary] : levels) {
        values << opponent::levelExpectedTotal(level, &*players);
        // The figure shown to the user is a stored whole number compared with the computed one
        // after rounding. Changing a habit can move a level's value, and the shown average must
        // then be changed with it.
        QCOMPARE(opponent::opponentFor(adversary).average(), int(std::lround(values.last())));
    }
    // The expert plays its own table perfectly, so the table's optimum is its expected total and
    // no policy has to be evaluated.
    values << computers->optimum();
    for (int i = 1; i < values.size(); ++i)
        QVERIFY2(values[i] - values[i - 1] >= 12, qPrintable(QStringLiteral("%1 then %2").arg(values[i - 1]).arg(values[i])));
#else
    // The test is reported as skipped, not passed, so a run without the whole-game check can be
    // told apart from one that made it.
    QSKIP("a whole game's evaluation is for an optimised build");
#endif
}

// Supplies main() with a core application and no GUI. The moc include after it is needed because
// the Q_OBJECT class is defined in a source file, not in a header.
QTEST_GUILESS_MAIN(TestLevels)
#include "test_levels.moc"
