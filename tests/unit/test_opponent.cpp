// The computer's rules without a window: tables, classification, choice lists and totals.
#include <QRect>
#include <algorithm>
#include <map>
#include <set>
#include <QtTest>

#include "dice/Throw.h"
#include "opponent/CpuRules.h"
#include "tests/unit/categories.h"

using opponent::HandKind;

namespace {

// Turns sheet labels separated by spaces into the set of closed categories. An empty string gives
// an empty set, which the tests use as a fresh sheet.
opponent::TakenCategories takenOf(const QString &names)
{
    opponent::TakenCategories taken;
    for (const QString &name : names.split(' ', Qt::SkipEmptyParts))
        taken.set(categoryOf(name));
    return taken;
}

// The reverse of takenOf: the names listed are the ones left open. An empty string leaves none
// open, which is how aFullSheetGivesNoMove builds its full sheet.
opponent::TakenCategories allTakenBut(const QString &names)
{
    opponent::TakenCategories taken;
    // Categories count from 1, so bit 0 stays clear here; it stands for no category.
    for (int n = 1; n <= game::kCategoryCount; ++n)
        taken.set(n);
    for (const QString &name : names.split(' ', Qt::SkipEmptyParts))
        taken.reset(categoryOf(name));
    return taken;
}

// Gives the sheet label for a category, so that expected moves can be written and compared as
// readable text. The array is indexed by the category number, so its order must follow that
// numbering; slot 0 is only a filler.
QString categoryName(game::Category c)
{
    static const char *const names[15] = {"?", "1", "2", "3", "4", "5", "6", "PLUS", "MOINS", "-SUITE", "+SUITE",
                                          "BRELAN", "FULL", "CARRE", "YAM"};
    return QString::fromLatin1(names[game::number(c)]);
}

// States independently of classify() which kind each table entry must have, from its position
// alone. The tests are ordered by rising upper bound, so each line covers only what the lines
// above left over.
HandKind kindOfEntry(int entry)
{
    if (entry <= 3) return HandKind::Nothing;
    if (entry <= 60) return HandKind::Pairs;
    // Entry 98 is a full (11555) standing inside the three alike range, so it has to be picked out
    // before the next line would claim it for Brelan.
    if (entry == 98) return HandKind::Full;
    if (entry <= 115) return HandKind::Brelan;
    if (entry <= 145) return HandKind::Carre;
    if (entry <= 151) return HandKind::Yam;
    if (entry == 152) return HandKind::PetiteSuite;
    if (entry == 153) return HandKind::GrandeSuite;
    return HandKind::Full;
}

// Counts how many dice show each face, indexed by the face itself; slot 0 stays 0 for a hand of
// faces 1 to 6. For 14446 the result has 1 at face 1, 3 at face 4 and 1 at face 6.
std::array<int, 7> faceCounts(std::string_view hand)
{
    std::array<int, 7> counts{};
    for (char c : hand)
        ++counts[c - '0'];
    return counts;
}

} // namespace

// Checks the computer's side in the order a turn uses it: the tables of hands and layouts,
// classify() on a hand, chooseMove() on a hand and a set of closed categories, moveText() on the
// chosen move, and last sheetTotals(). Qt Test runs each private slot as a test; a slot ending in
// _data is not a test itself but fills the rows that the slot of the same name is then run with,
// once per row.
class TestOpponent : public QObject
{
    Q_OBJECT

private slots:
    void handTableHasTheKindsInTheirRanges();
    void handTableHoldsNoTwoPairsAndRepeats14446();
    void handsAreAscendingExceptTheFullsWrittenThreeAlikeFirst();
    void layoutsUseDistinctNonOverlappingLandingSpots();
    void layoutsFourAndTwentyOneAreTheSame();
    void turnEntryIsTheHandThenTheLayout();

    void classificationFindsTheThreeAlikeFaceOfAFullInEitherOrder_data();
    void classificationFindsTheThreeAlikeFaceOfAFullInEitherOrder();

    void choiceFollowsTheListOfTheHandKind_data();
    void choiceFollowsTheListOfTheHandKind();
    void sameHandTurnAfterTurnWalksItsWholeList_data();
    void sameHandTurnAfterTurnWalksItsWholeList();
    void aFullSheetGivesNoMove();
    void aTranslationPutsTheComputedValuesInItsOwnOrder();

    void bonusComesAtSixtyTwo_data();
    void bonusComesAtSixtyTwo();
};

// Compares classify() with kindOfEntry for each table entry, then checks how many entries fall to
// each kind, which would shift if a range in the helper and the table drifted together.
void TestOpponent::handTableHasTheKindsInTheirRanges()
{
    std::map<HandKind, int> counts;
    for (int entry = 0; entry < opponent::kHandCount; ++entry) {
        const HandKind kind = opponent::classify(opponent::kHands[entry]).kind;
        QVERIFY2(kind == kindOfEntry(entry), qPrintable(QStringLiteral("entry %1 (%2) is of the wrong kind")
                                                             .arg(entry).arg(opponent::kHands[entry].data())));
        // A kind seen for the first time starts from 0, because the map creates missing counts
        // zeroed.
        ++counts[kind];
    }
    // The counts follow from the ranges: entries 4 to 60 make 57 pairs, 61 to 115 without entry 98
    // make 54 three alike, and 154 to 183 plus entry 98 make 31 fulls. Together the eight counts
    // give 184.
    QCOMPARE(counts[HandKind::Nothing], 4);
    QCOMPARE(counts[HandKind::Pairs], 57);
    QCOMPARE(counts[HandKind::Brelan], 54);
    QCOMPARE(counts[HandKind::Full], 31);
    QCOMPARE(counts[HandKind::Carre], 30);
    QCOMPARE(counts[HandKind::Yam], 6);
    QCOMPARE(counts[HandKind::PetiteSuite], 1);
    QCOMPARE(counts[HandKind::GrandeSuite], 1);
}

void TestOpponent::handTableHoldsNoTwoPairsAndRepeats14446()
{
    for (std::string_view hand : opponent::kHands) {
        QCOMPARE(hand.size(), std::size_t(5));
        const auto counts = faceCounts(hand);
        // Counts how many faces appear exactly twice. A full such as 11555 has one such face and
        // passes; 11224 would have two and fail.
        QVERIFY2(std::count(counts.begin(), counts.end(), 2) < 2, hand.data());
        QVERIFY2(hand.find_first_not_of("123456") == std::string_view::npos, hand.data());
    }
    // The repeated hand sits at entries 91 and 93, both in the three alike range. Since a table
    // entry is drawn by index, merging the two would move each later entry down and break the
    // ranges of kindOfEntry.
    QCOMPARE(opponent::kHands[93], std::string_view("14446"));
    QCOMPARE(opponent::kHands[91], std::string_view("14446"));
    // The full at entry 98 is written pair first, unlike the fulls from 154 on, and the order
    // decides which neighbouring dice classify() reports as the pair.
    QCOMPARE(opponent::kHands[98], std::string_view("11555"));
    QCOMPARE(opponent::kHands[174], std::string_view("55511"));
    // Distinct texts: 184 entries less the repeated 14446.
    QCOMPARE(std::set<std::string_view>(opponent::kHands.begin(), opponent::kHands.end()).size(), std::size_t(183));
}

// The written order matters because classify() compares dice by position. Up to entry 153 the
// faces rise or stay equal; from 154 on come the three alike, then the pair, as in 55511, which
// would fail the sorted check.
void TestOpponent::handsAreAscendingExceptTheFullsWrittenThreeAlikeFirst()
{
    for (int entry = 0; entry < opponent::kHandCount; ++entry) {
        const std::string_view hand = opponent::kHands[entry];
        if (entry >= 154) {
            QVERIFY2(hand[0] == hand[2] && hand[3] == hand[4] && hand[2] != hand[3], hand.data());
        } else {
            QVERIFY2(std::is_sorted(hand.begin(), hand.end()), hand.data());
        }
    }
    QCOMPARE(opponent::kHands[183], std::string_view("66655"));
}

// Reads the landing places back out of a turn entry for each layout and checks the grid, the known
// spots and the distance between dice.
void TestOpponent::layoutsUseDistinctNonOverlappingLandingSpots()
{
    // Layouts and dice are numbered from 1, while the hands in the table are numbered from 0.
    for (int n = 1; n <= opponent::kLayoutCount; ++n) {
        // Hand 0 is arbitrary here: the places come from the layout part of the entry.
        const std::string entry = opponent::turnEntry(0, n);
        QCOMPARE(entry.size(), std::size_t(opponent::kEntryLength));
        QList<QRect> places;
        for (int die = 1; die <= 5; ++die) {
            const int left = opponent::landingLeft(entry, die);
            const int top = opponent::landingTop(entry, die);
            const QString where = QStringLiteral("layout %1 die %2 at %3, %4").arg(n).arg(die).arg(left).arg(top);
            // Places stand in columns 58 pixels apart, so left is 58 * k - 74. Column 3 gives 100
            // and column 9 gives 448; a left of 216 gives 290 / 58, column 5. The remainder test
            // below rejects a left between two columns, which the division alone would round down.
            const int k = (left + 74) / 58;
            QVERIFY2((left + 74) % 58 == 0 && k >= 3 && k <= 9, qPrintable(where));
            // The search starts at the second element because spots are numbered from 1, as the
            // index n further down shows.
            const bool onSpot = std::any_of(dice::kSpots.begin() + 1, dice::kSpots.end(),
                                            [&](const dice::Spot &s) { return s.left == left && s.top == top; });
            QVERIFY2(onSpot, qPrintable(where));
            // The width equals the column step, so dice in neighbouring columns touch without
            // sharing a pixel: one at left 100 covers 100 to 157 and the next starts at 158. Two
            // dice in the same column need tops at least 62 apart.
            const QRect place(left, top, 58, 62);
            for (const QRect &other : places)
                QVERIFY2(!place.intersects(other), qPrintable(where));
            // Added only after the comparison, so a die is not tested against itself and each pair
            // of dice is tested once.
            places << place;
        }
        // The fifth die lands in the rightmost column, 9, whatever the layout.
        QCOMPARE(opponent::landingLeft(entry, 5), 448);
        // Die 1 lands on spot n, but where another die of the layout holds that spot.
        const dice::Spot own = dice::kSpots[n];
        if (n != 4 && n != 8 && n != 10) {
            QCOMPARE(opponent::landingLeft(entry, 1), own.left);
            QCOMPARE(opponent::landingTop(entry, 1), own.top);
        }
    }
}

void TestOpponent::layoutsFourAndTwentyOneAreTheSame()
{
    // The second check counts distinct texts, so layouts 4 and 21 count once between them. It
    // would notice a further repeat, or a change to one of the twins.
    QCOMPARE(opponent::layout(4), opponent::layout(21));
    QCOMPARE(std::set<std::string_view>(opponent::kLayouts.begin(), opponent::kLayouts.end()).size(), std::size_t(28));
}

void TestOpponent::turnEntryIsTheHandThenTheLayout()
{
    // Takes the last hand, numbered from 0, with layout 4, numbered from 1. The entry is the five
    // faces followed by three digits of left and three of top for each die: 66655, then 100 239,
    // 216 177, 158 090, 390 090 and 448 115, which makes 35 characters.
    const std::string entry = opponent::turnEntry(183, 4);
    QCOMPARE(QString::fromStdString(entry), QStringLiteral("66655100239216177158090390090448115"));
    QCOMPARE(opponent::landingLeft(entry, 1), 100);
    QCOMPARE(opponent::landingTop(entry, 1), 239);
    QCOMPARE(opponent::landingLeft(entry, 4), 390);
    // The text holds 090 for this top; the leading zero is padding and the number read back is 90.
    QCOMPARE(opponent::landingTop(entry, 4), 90);
    QCOMPARE(opponent::landingTop(entry, 5), 115);
    QCOMPARE(opponent::faceOf(entry, 1), '6');
    QCOMPARE(opponent::faceOf(entry, 5), '5');
}

// Rows for classify(): the kind, the face found three or more alike (0 when there is none), and
// what it reports for each pair of neighbouring dice.
void TestOpponent::classificationFindsTheThreeAlikeFaceOfAFullInEitherOrder_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("f");
    // Each figure is the sum of two neighbouring dice that form a pair, else 0. In 11224 the first
    // two dice give 2 and the third and fourth give 4. Dice belonging to three or four alike do
    // not count, so 12223 gives four zeros.
    QTest::addColumn<QString>("pairs");     // P12 P23 P34 P45

    QTest::newRow("22211 keeps the pair of ones") << "22211" << int(HandKind::Full) << 2 << "0 0 0 2";
    // The same shape as the row above with the faces exchanged: f follows the three ones, and the
    // pair of twos at the end reports 4.
    QTest::newRow("11122 keeps the pair of twos") << "11122" << int(HandKind::Full) << 1 << "0 0 0 4";
    QTest::newRow("11555 keeps the pair of ones") << "11555" << int(HandKind::Full) << 5 << "2 0 0 0";
    QTest::newRow("12223: the middle three alike") << "12223" << int(HandKind::Brelan) << 2 << "0 0 0 0";
    QTest::newRow("11224 holds two pairs") << "11224" << int(HandKind::Pairs) << 0 << "2 0 4 0";
    QTest::newRow("56666 four alike from the second die") << "56666" << int(HandKind::Carre) << 6 << "0 0 0 0";
    QTest::newRow("12346 is no straight") << "12346" << int(HandKind::Nothing) << 0 << "0 0 0 0";
}

void TestOpponent::classificationFindsTheThreeAlikeFaceOfAFullInEitherOrder()
{
    QFETCH(QString, hand);
    QFETCH(int, kind);
    QFETCH(int, f);
    QFETCH(QString, pairs);
    const opponent::Classification c = opponent::classify(hand.toStdString());
    QCOMPARE(int(c.kind), kind);
    QCOMPARE(c.f, f);
    // The four figures are joined into one text in the column's order, so a failure shows them all
    // at once.
    QCOMPARE(QStringLiteral("%1 %2 %3 %4").arg(c.p12).arg(c.p23).arg(c.p34).arg(c.p45), pairs);
}

// Each row gives a hand and a sheet, and expects one category, its value and the exact
// announcement. The rows are grouped by kind of hand and, within a group, mostly close one more
// category at a time to reach the next choice in that kind's list.
void TestOpponent::choiceFollowsTheListOfTheHandKind_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("taken");     // categories already closed, by their sheet labels
    // Turns the meaning of the column before it round: with true the listed names are the open
    // ones, which keeps rows for late in a game short.
    QTest::addColumn<bool>("onlyFree");     // taken lists the only free categories instead
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("message");

    const QString m = QStringLiteral("Le CPU marque: ");
    // The return type must be spelled out as a reference: plain deduction would try to return the
    // row by value, and QTestData cannot be copied.
    auto row = [](const char *name) -> QTestData & { return QTest::newRow(name); };

    row("12345 fresh: -SUITE") << "12345" << "" << false << "-SUITE" << 25 << m + "25 Points à la Suite-";
    row("12345 -SUITE taken: MOINS with its odd wording") << "12345" << "-SUITE" << false << "MOINS" << 15
        << m + "15 Points à au Moins";
    row("12345 only the sixes free: crossed out") << "12345" << "6" << true << "6" << 0 << m + "0 Point au 6";
    row("12345 ahead of its crossings-out: the twos") << "12345" << "-SUITE MOINS 1" << false << "2" << 2
        << m + "2 Points au 2";
    row("23456 +SUITE taken: MOINS 20 computed") << "23456" << "+SUITE" << false << "MOINS" << 20
        << m + "20 Points au Moins";
    // The order of the list decides, not the points: the ones are given up for 0 although the open
    // twos would bring 2.
    row("23456 +SUITE MOINS taken: ones crossed out before the free twos") << "23456" << "+SUITE MOINS" << false
        << "1" << 0 << m + "0 Point au 1";
    row("23456 late in the game: the sixes") << "23456" << "6" << true << "6" << 6 << m + "6 Points au 6";

    row("44444 fresh: YAM") << "44444" << "" << false << "YAM" << 50 << m + "50 Points au Yam";
    row("44444: then CARRE") << "44444" << "YAM" << false << "CARRE" << 40 << m + "40 Points au Carré";
    row("44444: then FULL") << "44444" << "YAM CARRE" << false << "FULL" << 30 << m + "30 Points au Full";
    row("44444: then the fours") << "44444" << "YAM CARRE FULL" << false << "4" << 20 << m + "20 Points au 4";
    row("44444: then BRELAN") << "44444" << "YAM CARRE FULL 4" << false << "BRELAN" << 12
        << m + "12 Points au Brelan";
    row("44444: then MOINS 20") << "44444" << "YAM CARRE FULL 4 BRELAN" << false << "MOINS" << 20
        << m + "20 Points au Moins";
    row("44444: PLUS would need 21") << "44444" << "YAM CARRE FULL 4 BRELAN MOINS" << false << "PLUS" << 0
        << m + "0 Point au Plus";
    // MOINS is still open but takes no sum above 20, so the 30 goes to PLUS. For 44444, whose sum
    // is exactly 20, MOINS accepts it and PLUS, which starts at 21, gets 0.
    row("66666 MOINS refused, PLUS 30") << "66666" << "YAM CARRE FULL 6 BRELAN" << false << "PLUS" << 30
        << m + "30 Points au Plus";

    row("22211 fresh: FULL") << "22211" << "" << false << "FULL" << 30 << m + "30 Points au Full";
    row("22211 FULL taken: 6 in the twos") << "22211" << "FULL" << false << "2" << 6 << m + "6 Points au 2";
    // The pair in a full is not counted towards its own face: with only the ones open the move is
    // worth 0, although two dice show a 1.
    row("22211 never scores its ones") << "22211" << "1 3 4 5 6" << true << "1" << 0 << m + "0 Point au 1";
    row("11122 FULL taken: 3 in the ones") << "11122" << "FULL" << false << "1" << 3 << m + "3 Points au 1";
    // 1 + 1 + 5 + 5 + 5 is 17, within the limit of 20, so MOINS comes before BRELAN. In the next
    // row 66655 adds up to 28 and PLUS takes that place.
    row("11555 FULL and fives taken: MOINS 17") << "11555" << "FULL 5" << false << "MOINS" << 17
        << m + "17 Points au Moins";
    row("66655 FULL and sixes taken: PLUS 28") << "66655" << "FULL 6" << false << "PLUS" << 28
        << m + "28 Points au Plus";
    row("66655 then BRELAN 18") << "66655" << "FULL 6 PLUS" << false << "BRELAN" << 18
        << m + "18 Points au Brelan";

    row("11224 fresh: MOINS 10") << "11224" << "" << false << "MOINS" << 10 << m + "10 Points au Moins";
    // The lower pair is tried first: 1 + 1 gives 2, and only when the ones are closed do the twos
    // give 4.
    row("11224 MOINS taken: the ones first") << "11224" << "MOINS" << false << "1" << 2 << m + "2 Points au 1";
    row("11224 MOINS and ones taken: the twos") << "11224" << "MOINS 1" << false << "2" << 4 << m + "4 Points au 2";
    row("11224 PLUS only crossed out") << "11224" << "MOINS 1 2" << false << "PLUS" << 0 << m + "0 Point au Plus";
    row("34566 fresh: PLUS 24") << "34566" << "" << false << "PLUS" << 24 << m + "24 Points au Plus";
    row("34566 crosses MOINS out with its odd wording") << "34566" << "PLUS 6" << false << "MOINS" << 0
        << m + "0 Points au Moins";

    row("12223 fresh: 6 in the twos") << "12223" << "" << false << "2" << 6 << m + "6 Points au 2";
    row("12223 then BRELAN 6") << "12223" << "2" << false << "BRELAN" << 6 << m + "6 Points au Brelan";
    row("12223 then MOINS 10") << "12223" << "2 BRELAN" << false << "MOINS" << 10 << m + "10 Points au Moins";
    // FULL is given up although the fours and fives are open and the hand holds one of each; for
    // this kind the crossings-out precede the remaining faces.
    row("45666 crosses FULL out before the faces") << "45666" << "6 BRELAN PLUS MOINS -SUITE +SUITE YAM CARRE"
        << false << "FULL" << 0 << m + "0 Point au Full";

    row("56666 fresh: CARRE") << "56666" << "" << false << "CARRE" << 40 << m + "40 Points au Carré";
    row("56666 then 24 in the sixes") << "56666" << "CARRE" << false << "6" << 24 << m + "24 Points au 6";
    row("56666 then BRELAN 18") << "56666" << "CARRE 6" << false << "BRELAN" << 18 << m + "18 Points au Brelan";
    row("56666 MOINS refused: PLUS 29") << "56666" << "CARRE 6 BRELAN" << false << "PLUS" << 29
        << m + "29 Points au Plus";
    // A single die beside four alike earns nothing: the five in the hand still gives 0 in the
    // fives.
    row("22225 crosses the fives out with its odd wording") << "22225" << "5 6" << true << "5" << 0
        << m + "0 Points au 5";

    row("13456 fresh: MOINS 19") << "13456" << "" << false << "MOINS" << 19 << m + "19 Points au Moins";
    row("13456 MOINS taken: -SUITE crossed out") << "13456" << "MOINS" << false << "-SUITE" << 0
        << m + "0 Point à la Suite-";
    row("13456 crosses out FULL last of the six") << "13456" << "MOINS -SUITE +SUITE BRELAN YAM CARRE" << false
        << "FULL" << 0 << m + "0 Point au Full";
    row("13456 scores its 1 after the six crossings-out") << "13456" << "MOINS -SUITE +SUITE BRELAN YAM CARRE FULL"
        << false << "1" << 1 << m + "1 Points au 1";
    // The expected text ends in 51 while the value entered on the sheet stays 5; text and value
    // are compared separately.
    row("13456 announces its 5 as 51") << "13456" << "5 6 PLUS" << true << "5" << 5 << m + "5 Points au 51";
    row("12346 announces its 6 as 61") << "12346" << "6 PLUS" << true << "6" << 6 << m + "6 Points au 61";
    // Once the list for hands without a combination is used up, the choice continues with the list
    // for pairs. The sum is 18, short of the 21 that PLUS needs, so it gets 0, ahead of the
    // missing threes.
    row("12456 goes on with the pairs list: PLUS crossed out") << "12456" << "3 PLUS" << true << "PLUS" << 0
        << m + "0 Point au Plus";
    row("12456 crosses out the face it lacks") << "12456" << "3" << true << "3" << 0 << m + "0 Point au 3";
}

void TestOpponent::choiceFollowsTheListOfTheHandKind()
{
    QFETCH(QString, hand);
    QFETCH(QString, taken);
    QFETCH(bool, onlyFree);
    QFETCH(QString, category);
    QFETCH(int, value);
    QFETCH(QString, message);
    const auto move = opponent::chooseMove(hand.toStdString(), onlyFree ? allTakenBut(taken) : takenOf(taken));
    // QVERIFY leaves the function when it fails, so the lines below can read the move without
    // checking it again.
    QVERIFY(move.has_value());
    QCOMPARE(categoryName(move->category), category);
    QCOMPARE(move->value, value);
    QCOMPARE(opponent::moveText(*move), message);
}

// Expected courses of a whole game in which the same hand comes up each turn. A row names each of
// the fourteen categories once, in the order played, with the points entered, so it fixes the full
// list for that hand.
void TestOpponent::sameHandTurnAfterTurnWalksItsWholeList_data()
{
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("moves");     // fourteen turns from a fresh sheet

    // The ones and twos come before the crossings-out but the threes, fours and fives after them;
    // the sixes, which the hand lacks, close the game at 0.
    QTest::newRow("12345") << "12345"
        << "-SUITE 25, MOINS 15, 1 1, 2 2, +SUITE 0, BRELAN 0, FULL 0, CARRE 0, PLUS 0, YAM 0, 3 3, 4 4, 5 5, 6 0";
    QTest::newRow("23456") << "23456"
        << "+SUITE 25, MOINS 20, 1 0, 2 2, -SUITE 0, BRELAN 0, FULL 0, CARRE 0, PLUS 0, YAM 0, 3 3, 4 4, 5 5, 6 6";
    QTest::newRow("44444") << "44444"
        << "YAM 50, CARRE 40, FULL 30, 4 20, BRELAN 12, MOINS 20, PLUS 0, -SUITE 0, +SUITE 0, 1 0, 2 0, 3 0, 5 0, 6 0";
    QTest::newRow("56666") << "56666"
        << "CARRE 40, 6 24, BRELAN 18, PLUS 29, MOINS 0, -SUITE 0, +SUITE 0, FULL 0, YAM 0, 1 0, 2 0, 3 0, 4 0, 5 0";
    QTest::newRow("22211") << "22211"
        << "FULL 30, 2 6, MOINS 8, BRELAN 6, PLUS 0, -SUITE 0, +SUITE 0, YAM 0, CARRE 0, 1 0, 3 0, 4 0, 5 0, 6 0";
    QTest::newRow("12223") << "12223"
        << "2 6, BRELAN 6, MOINS 10, PLUS 0, -SUITE 0, +SUITE 0, YAM 0, CARRE 0, FULL 0, 1 0, 3 0, 4 0, 5 0, 6 0";
    QTest::newRow("11224") << "11224"
        << "MOINS 10, 1 2, 2 4, PLUS 0, -SUITE 0, +SUITE 0, BRELAN 0, YAM 0, CARRE 0, FULL 0, 3 0, 4 0, 5 0, 6 0";
    // The last two moves, PLUS and the missing twos, come from the list for pairs, which takes
    // over after the hand's own five faces are used.
    QTest::newRow("13456") << "13456"
        << "MOINS 19, -SUITE 0, +SUITE 0, BRELAN 0, YAM 0, CARRE 0, FULL 0, 1 1, 3 3, 4 4, 5 5, 6 6, PLUS 0, 2 0";
}

void TestOpponent::sameHandTurnAfterTurnWalksItsWholeList()
{
    QFETCH(QString, hand);
    QFETCH(QString, moves);
    opponent::TakenCategories taken;
    QStringList played;
    for (int turn = 0; turn < opponent::kTurns; ++turn) {
        const auto move = opponent::chooseMove(hand.toStdString(), taken);
        QVERIFY(move.has_value());
        QVERIFY2(!taken.test(game::number(move->category)), "a taken category was played again");
        // Closing the category is what moves the game on: the hand does not change, so with the
        // same set chooseMove() would be asked the same question again.
        taken.set(game::number(move->category));
        played << QStringLiteral("%1 %2").arg(categoryName(move->category)).arg(move->value);
    }
    QCOMPARE(played.join(", "), moves);
}

// With no category open the result is an empty optional. One hand without a combination and one of
// five alike are tried, because they go through different lists.
void TestOpponent::aFullSheetGivesNoMove()
{
    QVERIFY(!opponent::chooseMove("13456", allTakenBut("")).has_value());
    QVERIFY(!opponent::chooseMove("66666", allTakenBut("")).has_value());
}

namespace {
// A language that words the computer's moves its own way, the face before the value.
class ReorderingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char * = nullptr, int = -1) const override
    {
        // Other contexts get a null string, which tells Qt that this translator has no text, so it
        // looks further and finally uses the source text.
        if (qstrcmp(context, "Computer") != 0)
            return {};
        // The comparison is with the template, its %1 and %2 still in place, so the lookup has to
        // happen before the values are filled in. The numbered places let the translation put the
        // face ahead of the value.
        if (qstrcmp(source, "Le CPU marque: %1 Points au %2") == 0)
            return QStringLiteral("Aux %2, le CPU met %1");
        if (qstrcmp(source, "Le CPU marque: 25 Points à la Suite-") == 0)
            return QStringLiteral("Petite suite du CPU : 25");
        return {};
    }
    // No file is loaded, so the base class would report the translator as empty and
    // installTranslator() would refuse it.
    bool isEmpty() const override { return false; }
};
} // namespace

void TestOpponent::aTranslationPutsTheComputedValuesInItsOwnOrder()
{
    ReorderingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const auto sixes = opponent::chooseMove("56666", takenOf("CARRE"));
    // The empty braces are a set with nothing closed, a fresh sheet.
    const auto straight = opponent::chooseMove("12345", {});
    const auto plus = opponent::chooseMove("56666", takenOf("CARRE 6 BRELAN"));
    // The texts are made while the translator is installed and only compared after its removal,
    // because a failing check would leave the function at once. A missing move becomes an empty
    // text here and fails in the comparisons instead.
    const QString sixesText = sixes ? opponent::moveText(*sixes) : QString();
    const QString straightText = straight ? opponent::moveText(*straight) : QString();
    const QString plusText = plus ? opponent::moveText(*plus) : QString();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(sixesText, QStringLiteral("Aux 6, le CPU met 24"));
    QCOMPARE(straightText, QStringLiteral("Petite suite du CPU : 25"));
    // Not in this language: the French source, its value filled in.
    QCOMPARE(plusText, QStringLiteral("Le CPU marque: 29 Points au Plus"));
    // Without the translator, the French again.
    QVERIFY(sixes.has_value());
    // The same move object is worded again, which shows that the language is looked up when
    // moveText() is called, not when the move is chosen.
    QCOMPARE(opponent::moveText(*sixes), QStringLiteral("Le CPU marque: 24 Points au 6"));
}

// The upper column is the sum of the face rows and total the sum of the whole sheet; the other
// columns are the two cells computed from them.
void TestOpponent::bonusComesAtSixtyTwo_data()
{
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("bonus");
    QTest::addColumn<int>("totalCell");
    QTest::addColumn<int>("totauxCell");

    QTest::newRow("61: no bonus") << 61 << 150 << false << 61 << 150;
    // One point more than the row above sets off the bonus of 50, which goes into both cells: 62
    // becomes 112 and 150 becomes 200.
    QTest::newRow("62: bonus, the player would need 63") << 62 << 150 << true << 112 << 200;
    QTest::newRow("fresh sheet") << 0 << 0 << false << 0 << 0;
}

void TestOpponent::bonusComesAtSixtyTwo()
{
    QFETCH(int, upper);
    QFETCH(int, total);
    QFETCH(bool, bonus);
    QFETCH(int, totalCell);
    QFETCH(int, totauxCell);
    const opponent::SheetTotals t = opponent::sheetTotals(upper, total);
    QCOMPARE(t.bonus, bonus);
    QCOMPARE(t.total, totalCell);
    QCOMPARE(t.totaux, totauxCell);
}

// Builds a main() with a QCoreApplication and no window system. The application object is needed
// for installing the translator; QRect comes from QtCore.
QTEST_GUILESS_MAIN(TestOpponent)
#include "test_opponent.moc"
