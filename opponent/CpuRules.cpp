// The computer's choice lists as data, and the one routine that walks them.
#include "opponent/CpuRules.h"

#include <QCoreApplication>
#include <span>

#include "scoring/Hand.h"

namespace opponent {

using game::Category;
using game::categoryNumbered;
using game::number;
using scoring::kCarrePoints;
using scoring::kFullPoints;
using scoring::kSuitePoints;
using scoring::kYamPoints;

std::string turnEntry(int hand, int layoutNo)
{
    std::string entry(kHands[hand]);
    entry += layout(layoutNo);
    return entry;
}

namespace {
int digitsAt(std::string_view entry, std::size_t at)
{
    int value = 0;
    for (std::size_t k = at; k < at + 3 && k < entry.size(); ++k)
        value = value * 10 + (entry[k] - '0');
    return value;
}
} // namespace

int landingLeft(std::string_view entry, int die) { return digitsAt(entry, 5 + 6 * (die - 1)); }
int landingTop(std::string_view entry, int die) { return digitsAt(entry, 8 + 6 * (die - 1)); }
char faceOf(std::string_view entry, int die) { return entry.size() >= std::size_t(die) ? entry[die - 1] : '0'; }

Classification classify(std::string_view hand)
{
    int h[6] = {};
    Classification c;
    for (int i = 1; i <= 5; ++i) {
        h[i] = hand[i - 1] - '0';
        c.sum += h[i];
    }
    if (hand.substr(0, 5) == "12345") {
        c.kind = HandKind::PetiteSuite;
        return c;
    }
    if (hand.substr(0, 5) == "23456") {
        c.kind = HandKind::GrandeSuite;
        return c;
    }
    if (h[1] == h[5]) {
        c.kind = HandKind::Yam;
        c.f = h[3];
        return c;
    }
    if (h[1] == h[4] || h[2] == h[5]) {
        c.kind = HandKind::Carre;
        c.f = h[2];
        return c;
    }
    c.p12 = h[1] == h[2] ? h[1] + h[2] : 0;
    c.p23 = h[2] == h[3] ? h[2] + h[3] : 0;
    c.p34 = h[3] == h[4] ? h[3] + h[4] : 0;
    c.p45 = h[4] == h[5] ? h[4] + h[5] : 0;
    // Each three alike swallows the pairs inside it, so a full keeps only the pair outside.
    const int t123 = h[1] == h[3] ? h[1] + h[2] + h[3] : 0;
    if (t123) {
        c.p12 = c.p23 = 0;
        c.f = h[1];
    }
    const int t234 = h[2] == h[4] ? h[2] + h[3] + h[4] : 0;
    if (t234) {
        c.p12 = c.p23 = c.p34 = c.p45 = 0;
        c.f = h[2];
    }
    const int t345 = h[3] == h[5] ? h[3] + h[4] + h[5] : 0;
    if (t345) {
        c.p23 = c.p34 = c.p45 = 0;
        c.f = h[3];
    }
    if ((c.p12 && t345) || (c.p45 && t123))
        c.kind = HandKind::Full;
    else if (t123 || t234 || t345)
        c.kind = HandKind::Brelan;
    else if (c.p12 || c.p23 || c.p34 || c.p45)
        c.kind = HandKind::Pairs;
    else
        c.kind = HandKind::Nothing;
    return c;
}

namespace {

// Which category an entry plays: a fixed one, the face F of the hand, or the face of one of its pairs.
enum class Slot { Fixed, FaceF, Pair12, Pair23, Pair34, Pair45 };
// What must hold besides the category being free.
enum class When { Free, SumAtMost20, SumAtLeast21, HoldsFace };
// How the points are found: a fixed number, the hand's sum, n times F, twice the pair's face.
enum class Points { Fixed, Sum, TimesF, PairFaceTwice };
// How the move is announced: the entry's own text, the computed wording, or the category's cross-out.
enum class Say { Text, Computed, CrossOut };

struct Choice
{
    Slot slot;
    Category category;      // the fixed one; ignored for the other slots
    When when;
    Points points;
    int n;
    Say say;
    const char *text;       // Say::Text: a QT_TRANSLATE_NOOP source of context "Computer"
};

constexpr Category face(int f) { return game::faceCategory(f); }

constexpr Choice said(Category c, int value, const char *text)
{
    return {Slot::Fixed, c, When::Free, Points::Fixed, value, Say::Text, text};
}
constexpr Choice crossOut(Category c) { return {Slot::Fixed, c, When::Free, Points::Fixed, 0, Say::CrossOut, {}}; }
constexpr Choice crossOut(Category c, const char *oddText) { return said(c, 0, oddText); }
constexpr Choice computed(Category c, int value)
{
    return {Slot::Fixed, c, When::Free, Points::Fixed, value, Say::Computed, {}};
}
constexpr Choice sumIn(Category c, When when) { return {Slot::Fixed, c, when, Points::Sum, 0, Say::Computed, {}}; }
constexpr Choice faceTimes(int n) { return {Slot::FaceF, {}, When::Free, Points::TimesF, n, Say::Computed, {}}; }
constexpr Choice brelan() { return {Slot::Fixed, Category::Brelan, When::Free, Points::TimesF, 3, Say::Computed, {}}; }
constexpr Choice pairFace(Slot pair) { return {pair, {}, When::Free, Points::PairFaceTwice, 0, Say::Computed, {}}; }
constexpr Choice heldFace(int face, const char *text)
{
    return {Slot::Fixed, game::faceCategory(face), When::HoldsFace, Points::Fixed, face, Say::Text, text};
}

constexpr Choice kMoinsLow = sumIn(Category::Moins, When::SumAtMost20);
constexpr Choice kPlusHigh = sumIn(Category::Plus, When::SumAtLeast21);

// The fixed announcements are the game's own sentences, odd ones included, each translated whole.
constexpr Choice kPetiteSuiteChoices[] = {
    //: The computer's move. "Suite-" is the small straight (1-2-3-4-5) on the score sheet.
    said(Category::PetiteSuite, 25, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 25 Points à la Suite-")),
    //: The computer's move: 15 points in "Moins" (the low sum, 20 or less). "à au" is the game's own
    //: slip; translate it naturally.
    said(Category::Moins, 15, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 15 Points à au Moins")),
    //: The computer's move: 1 point in the row of the ones. The game writes "Points" even for one.
    said(face(1), 1, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 1 Points au 1")),
    //: The computer's move: 2 points in the row of the twos.
    said(face(2), 2, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 2 Points au 2")),
    crossOut(Category::GrandeSuite), crossOut(Category::Brelan), crossOut(Category::Full), crossOut(Category::Carre),
    crossOut(Category::Plus), crossOut(Category::Yam),
    //: The computer's move: 3 points in the row of the threes.
    said(face(3), 3, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 3 Points au 3")),
    //: The computer's move: 4 points in the row of the fours.
    said(face(4), 4, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 4 Points au 4")),
    //: The computer's move: 5 points in the row of the fives.
    said(face(5), 5, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 5 Points au 5")),
    crossOut(face(6)),
};

constexpr Choice kGrandeSuiteChoices[] = {
    //: The computer's move. "Suite+" is the large straight (2-3-4-5-6) on the score sheet.
    said(Category::GrandeSuite, 25, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 25 Points à la Suite+")),
    computed(Category::Moins, 20),
    crossOut(face(1)),
    said(face(2), 2, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 2 Points au 2")),
    crossOut(Category::PetiteSuite), crossOut(Category::Brelan), crossOut(Category::Full), crossOut(Category::Carre),
    crossOut(Category::Plus), crossOut(Category::Yam),
    said(face(3), 3, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 3 Points au 3")),
    said(face(4), 4, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 4 Points au 4")),
    said(face(5), 5, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 5 Points au 5")),
    //: The computer's move: 6 points in the row of the sixes.
    said(face(6), 6, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 6 Points au 6")),
};

constexpr Choice kYamChoices[] = {
    //: The computer's move: "Yam" is the category of five dice alike.
    said(Category::Yam, 50, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 50 Points au Yam")),
    //: The computer's move: "Carré" is the category of four dice alike.
    said(Category::Carre, 40, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 40 Points au Carré")),
    //: The computer's move: "Full" is the category of three alike and a pair.
    said(Category::Full, 30, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 30 Points au Full")),
    faceTimes(5), brelan(), kMoinsLow, kPlusHigh,
    crossOut(Category::Moins), crossOut(Category::Plus), crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite),
    crossOut(face(1)), crossOut(face(2)), crossOut(face(3)), crossOut(face(4)), crossOut(face(5)), crossOut(face(6)),
};

constexpr Choice kCarreChoices[] = {
    said(Category::Carre, 40, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 40 Points au Carré")),
    faceTimes(4), brelan(), kMoinsLow, kPlusHigh,
    crossOut(Category::Moins), crossOut(Category::Plus), crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite),
    crossOut(Category::Full), crossOut(Category::Yam),
    crossOut(face(1)), crossOut(face(2)), crossOut(face(3)), crossOut(face(4)),
    //: The computer crosses out the row of the fives. Unlike its other crossings-out it writes "0 Points",
    //: plural; translate it as the usual "0 points in the fives".
    crossOut(face(5), QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Points au 5")),
    crossOut(face(6)),
};

constexpr Choice kFullChoices[] = {
    said(Category::Full, 30, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 30 Points au Full")),
    faceTimes(3), kMoinsLow, kPlusHigh, brelan(),
    crossOut(Category::Moins), crossOut(Category::Plus), crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite),
    crossOut(Category::Yam), crossOut(Category::Carre),
    crossOut(face(1)), crossOut(face(2)), crossOut(face(3)), crossOut(face(4)), crossOut(face(5)), crossOut(face(6)),
};

constexpr Choice kBrelanChoices[] = {
    faceTimes(3), brelan(), kMoinsLow, kPlusHigh,
    crossOut(Category::Moins), crossOut(Category::Plus), crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite),
    crossOut(Category::Yam), crossOut(Category::Carre), crossOut(Category::Full),
    crossOut(face(1)), crossOut(face(2)), crossOut(face(3)), crossOut(face(4)), crossOut(face(5)), crossOut(face(6)),
};

constexpr Choice kPairsChoices[] = {
    kMoinsLow, kPlusHigh,
    pairFace(Slot::Pair12), pairFace(Slot::Pair23), pairFace(Slot::Pair34), pairFace(Slot::Pair45),
    //: The computer crosses out "Moins" (the low sum). Unlike its other crossings-out it writes "0 Points",
    //: plural; translate it as the usual "0 points in Moins".
    crossOut(Category::Moins, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Points au Moins")),
    crossOut(Category::Plus), crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite), crossOut(Category::Brelan),
    crossOut(Category::Yam), crossOut(Category::Carre), crossOut(Category::Full),
    crossOut(face(1)), crossOut(face(2)), crossOut(face(3)), crossOut(face(4)), crossOut(face(5)), crossOut(face(6)),
};

// A hand without a combination goes on with the whole pairs list once its own is done.
constexpr Choice kNothingChoices[] = {
    kMoinsLow, kPlusHigh,
    crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite), crossOut(Category::Brelan), crossOut(Category::Yam),
    crossOut(Category::Carre), crossOut(Category::Full),
    heldFace(1, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 1 Points au 1")),
    heldFace(2, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 2 Points au 2")),
    heldFace(3, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 3 Points au 3")),
    heldFace(4, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 4 Points au 4")),
    //: The computer's move: 5 points in the row of the fives. "au 51" is the game's own slip for "au 5";
    //: translate it as the plain "5 points in the fives".
    heldFace(5, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 5 Points au 51")),
    //: The computer's move: 6 points in the row of the sixes. "au 61" is the game's own slip for "au 6";
    //: translate it as the plain "6 points in the sixes".
    heldFace(6, QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 6 Points au 61")),
};

struct ChoiceLists
{
    std::span<const Choice> first;
    std::span<const Choice> then;
};

ChoiceLists listsFor(HandKind kind)
{
    switch (kind) {
    case HandKind::PetiteSuite: return {kPetiteSuiteChoices, {}};
    case HandKind::GrandeSuite: return {kGrandeSuiteChoices, {}};
    case HandKind::Yam: return {kYamChoices, {}};
    case HandKind::Carre: return {kCarreChoices, {}};
    case HandKind::Full: return {kFullChoices, {}};
    case HandKind::Brelan: return {kBrelanChoices, {}};
    case HandKind::Pairs: return {kPairsChoices, {}};
    case HandKind::Nothing: break;
    }
    return {kNothingChoices, kPairsChoices};
}

// By category number (element 0 unused): the crossing-out of each category.
constexpr const char *kCrossOut[game::kCategoryCount + 1] = {
    nullptr,
    //: The computer crosses out the row of the ones: it scores nothing there.
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au 1"),
    //: The computer crosses out the row of the twos.
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au 2"),
    //: The computer crosses out the row of the threes.
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au 3"),
    //: The computer crosses out the row of the fours.
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au 4"),
    //: The computer crosses out the row of the fives.
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au 5"),
    //: The computer crosses out the row of the sixes.
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au 6"),
    //: The computer crosses out "Plus" (the high sum, 21 or more).
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au Plus"),
    //: The computer crosses out "Moins" (the low sum, 20 or less).
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au Moins"),
    //: The computer crosses out "Suite-", the small straight (1-2-3-4-5).
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point à la Suite-"),
    //: The computer crosses out "Suite+", the large straight (2-3-4-5-6).
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point à la Suite+"),
    //: The computer crosses out "Brelan" (three dice alike).
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au Brelan"),
    //: The computer crosses out "Full" (three alike and a pair).
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au Full"),
    //: The computer crosses out "Carré" (four dice alike).
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au Carré"),
    //: The computer crosses out "Yam" (five dice alike).
    QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 0 Point au Yam"),
};

// The sentence of a computed value, for the categories a value is ever computed for; the
// placeholders leave the word order to the translation.
const char *computedText(Category category)
{
    if (game::isFace(category)) {
        //: The computer's move: %1 points scored in the row of the face %2 (1 to 6).
        return QT_TRANSLATE_NOOP("Computer", "Le CPU marque: %1 Points au %2");
    }
    switch (category) {
    case Category::Brelan:
        //: The computer's move: %1 points scored in "Brelan" (three dice alike).
        return QT_TRANSLATE_NOOP("Computer", "Le CPU marque: %1 Points au Brelan");
    case Category::Moins:
        //: The computer's move: %1 points scored in "Moins" (the low sum, 20 or less).
        return QT_TRANSLATE_NOOP("Computer", "Le CPU marque: %1 Points au Moins");
    case Category::Plus:
        //: The computer's move: %1 points scored in "Plus" (the high sum, 21 or more).
        return QT_TRANSLATE_NOOP("Computer", "Le CPU marque: %1 Points au Plus");
    default:
        // No choice list computes a value for the other categories; the value alone, should one ever.
        //: The computer's move: %1 points, its category not named.
        return QT_TRANSLATE_NOOP("Computer", "Le CPU marque: %1");
    }
}

int pairValue(const Classification &c, Slot slot)
{
    switch (slot) {
    case Slot::Pair12: return c.p12;
    case Slot::Pair23: return c.p23;
    case Slot::Pair34: return c.p34;
    case Slot::Pair45: return c.p45;
    default: return 0;
    }
}

// The move an entry makes with this hand and sheet, if it applies.
std::optional<Move> play(const Choice &choice, std::string_view hand, const Classification &c,
                         const TakenCategories &taken)
{
    // The category's number; for a face category, the face itself.
    int n = number(choice.category);
    if (choice.slot == Slot::FaceF) {
        n = c.f;
    } else if (choice.slot != Slot::Fixed) {
        const int pair = pairValue(c, choice.slot);
        if (pair == 0)
            return std::nullopt;
        n = pair / 2;
    }
    if (!game::isValidCategory(n) || taken.test(n))
        return std::nullopt;
    const Category category = categoryNumbered(n);
    switch (choice.when) {
    case When::Free: break;
    case When::SumAtMost20:
        if (c.sum > 20)
            return std::nullopt;
        break;
    case When::SumAtLeast21:
        if (c.sum < 21)
            return std::nullopt;
        break;
    case When::HoldsFace:
        if (hand.substr(0, 5).find(char('0' + game::faceOf(category))) == std::string_view::npos)
            return std::nullopt;
        break;
    }
    int value = choice.n;
    switch (choice.points) {
    case Points::Fixed: break;
    case Points::Sum: value = c.sum; break;
    case Points::TimesF: value = choice.n * c.f; break;
    case Points::PairFaceTwice: value = 2 * game::faceOf(category); break;
    }
    Move move{category, value, ""};
    switch (choice.say) {
    case Say::Text: move.text = choice.text; break;
    case Say::Computed: move.text = computedText(category); break;
    case Say::CrossOut: move.text = kCrossOut[n]; break;
    }
    return move;
}

} // namespace

std::optional<Move> chooseMove(std::string_view hand, const TakenCategories &taken)
{
    const Classification c = classify(hand);
    const ChoiceLists lists = listsFor(c.kind);
    for (std::span<const Choice> list : {lists.first, lists.then})
        for (const Choice &choice : list)
            if (auto move = play(choice, hand, c, taken))
                return move;
    return std::nullopt;
}

Move movePlayed(Category category, int value)
{
    Move move{category, value, computedText(category)};
    if (value == 0) {
        move.text = kCrossOut[number(category)];
        return move;
    }
    // The categories of a fixed value have their own sentence in the lists, the value written in.
    switch (category) {
    case Category::PetiteSuite:
        if (value == kSuitePoints)
            move.text = QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 25 Points à la Suite-");
        break;
    case Category::GrandeSuite:
        if (value == kSuitePoints)
            move.text = QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 25 Points à la Suite+");
        break;
    case Category::Full:
        if (value == kFullPoints)
            move.text = QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 30 Points au Full");
        break;
    case Category::Carre:
        if (value == kCarrePoints)
            move.text = QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 40 Points au Carré");
        break;
    case Category::Yam:
        if (value == kYamPoints)
            move.text = QT_TRANSLATE_NOOP("Computer", "Le CPU marque: 50 Points au Yam");
        break;
    default:
        break;
    }
    return move;
}

QString moveText(const Move &move)
{
    QString text = QCoreApplication::translate("Computer", move.text);
    // The source says which values the sentence takes: the fixed ones have no placeholder.
    const std::string_view source(move.text);
    if (source.find("%1") != std::string_view::npos)
        text = text.arg(move.value);
    if (source.find("%2") != std::string_view::npos)
        text = text.arg(game::faceOf(move.category));
    return text;
}

} // namespace opponent
