// The computer's choice lists as data, and the one routine that walks them.
#include "opponent/CpuRules.h"

#include <span>

namespace opponent {

using game::Category;
using game::categoryNumbered;
using game::number;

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
    std::string_view text;
};

constexpr Category face(int f) { return game::faceCategory(f); }

constexpr Choice said(Category c, int value, std::string_view text)
{
    return {Slot::Fixed, c, When::Free, Points::Fixed, value, Say::Text, text};
}
constexpr Choice crossOut(Category c) { return {Slot::Fixed, c, When::Free, Points::Fixed, 0, Say::CrossOut, {}}; }
constexpr Choice crossOut(Category c, std::string_view oddText) { return said(c, 0, oddText); }
constexpr Choice computed(Category c, int value)
{
    return {Slot::Fixed, c, When::Free, Points::Fixed, value, Say::Computed, {}};
}
constexpr Choice sumIn(Category c, When when) { return {Slot::Fixed, c, when, Points::Sum, 0, Say::Computed, {}}; }
constexpr Choice faceTimes(int n) { return {Slot::FaceF, {}, When::Free, Points::TimesF, n, Say::Computed, {}}; }
constexpr Choice brelan() { return {Slot::Fixed, Category::Brelan, When::Free, Points::TimesF, 3, Say::Computed, {}}; }
constexpr Choice pairFace(Slot pair) { return {pair, {}, When::Free, Points::PairFaceTwice, 0, Say::Computed, {}}; }
constexpr Choice heldFace(int face, std::string_view text)
{
    return {Slot::Fixed, game::faceCategory(face), When::HoldsFace, Points::Fixed, face, Say::Text, text};
}

constexpr Choice kMoinsLow = sumIn(Category::Moins, When::SumAtMost20);
constexpr Choice kPlusHigh = sumIn(Category::Plus, When::SumAtLeast21);

constexpr Choice kPetiteSuiteChoices[] = {
    said(Category::PetiteSuite, 25, "Le CPU marque: 25 Points à la Suite-"),
    said(Category::Moins, 15, "Le CPU marque: 15 Points à au Moins"),
    said(face(1), 1, "Le CPU marque: 1 Points au 1"),
    said(face(2), 2, "Le CPU marque: 2 Points au 2"),
    crossOut(Category::GrandeSuite), crossOut(Category::Brelan), crossOut(Category::Full), crossOut(Category::Carre),
    crossOut(Category::Plus), crossOut(Category::Yam),
    said(face(3), 3, "Le CPU marque: 3 Points au 3"),
    said(face(4), 4, "Le CPU marque: 4 Points au 4"),
    said(face(5), 5, "Le CPU marque: 5 Points au 5"),
    crossOut(face(6)),
};

constexpr Choice kGrandeSuiteChoices[] = {
    said(Category::GrandeSuite, 25, "Le CPU marque: 25 Points à la Suite+"),
    computed(Category::Moins, 20),
    crossOut(face(1)),
    said(face(2), 2, "Le CPU marque: 2 Points au 2"),
    crossOut(Category::PetiteSuite), crossOut(Category::Brelan), crossOut(Category::Full), crossOut(Category::Carre),
    crossOut(Category::Plus), crossOut(Category::Yam),
    said(face(3), 3, "Le CPU marque: 3 Points au 3"),
    said(face(4), 4, "Le CPU marque: 4 Points au 4"),
    said(face(5), 5, "Le CPU marque: 5 Points au 5"),
    said(face(6), 6, "Le CPU marque: 6 Points au 6"),
};

constexpr Choice kYamChoices[] = {
    said(Category::Yam, 50, "Le CPU marque: 50 Points au Yam"),
    said(Category::Carre, 40, "Le CPU marque: 40 Points au Carré"),
    said(Category::Full, 30, "Le CPU marque: 30 Points au Full"),
    faceTimes(5), brelan(), kMoinsLow, kPlusHigh,
    crossOut(Category::Moins), crossOut(Category::Plus), crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite),
    crossOut(face(1)), crossOut(face(2)), crossOut(face(3)), crossOut(face(4)), crossOut(face(5)), crossOut(face(6)),
};

constexpr Choice kCarreChoices[] = {
    said(Category::Carre, 40, "Le CPU marque: 40 Points au Carré"),
    faceTimes(4), brelan(), kMoinsLow, kPlusHigh,
    crossOut(Category::Moins), crossOut(Category::Plus), crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite),
    crossOut(Category::Full), crossOut(Category::Yam),
    crossOut(face(1)), crossOut(face(2)), crossOut(face(3)), crossOut(face(4)), crossOut(face(5), "Le CPU marque: 0 Points au 5"), crossOut(face(6)),
};

constexpr Choice kFullChoices[] = {
    said(Category::Full, 30, "Le CPU marque: 30 Points au Full"),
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
    crossOut(Category::Moins, "Le CPU marque: 0 Points au Moins"),
    crossOut(Category::Plus), crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite), crossOut(Category::Brelan),
    crossOut(Category::Yam), crossOut(Category::Carre), crossOut(Category::Full),
    crossOut(face(1)), crossOut(face(2)), crossOut(face(3)), crossOut(face(4)), crossOut(face(5)), crossOut(face(6)),
};

// A hand without a combination goes on with the whole pairs list once its own is done.
constexpr Choice kNothingChoices[] = {
    kMoinsLow, kPlusHigh,
    crossOut(Category::PetiteSuite), crossOut(Category::GrandeSuite), crossOut(Category::Brelan), crossOut(Category::Yam),
    crossOut(Category::Carre), crossOut(Category::Full),
    heldFace(1, "Le CPU marque: 1 Points au 1"),
    heldFace(2, "Le CPU marque: 2 Points au 2"),
    heldFace(3, "Le CPU marque: 3 Points au 3"),
    heldFace(4, "Le CPU marque: 4 Points au 4"),
    heldFace(5, "Le CPU marque: 5 Points au 51"),
    heldFace(6, "Le CPU marque: 6 Points au 61"),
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

// By category number (element 0 unused).
constexpr std::string_view kCrossOut[game::kCategoryCount + 1] = {
    {},
    "Le CPU marque: 0 Point au 1",
    "Le CPU marque: 0 Point au 2",
    "Le CPU marque: 0 Point au 3",
    "Le CPU marque: 0 Point au 4",
    "Le CPU marque: 0 Point au 5",
    "Le CPU marque: 0 Point au 6",
    "Le CPU marque: 0 Point au Plus",
    "Le CPU marque: 0 Point au Moins",
    "Le CPU marque: 0 Point à la Suite-",
    "Le CPU marque: 0 Point à la Suite+",
    "Le CPU marque: 0 Point au Brelan",
    "Le CPU marque: 0 Point au Full",
    "Le CPU marque: 0 Point au Carré",
    "Le CPU marque: 0 Point au Yam",
};

// "Le CPU marque: <value> Points au <category>", for the categories a value is ever computed for.
std::string computedMessage(Category category, int value)
{
    std::string text = "Le CPU marque: " + std::to_string(value);
    if (game::isFace(category))
        return text + " Points au " + std::to_string(game::faceOf(category));
    switch (category) {
    case Category::Brelan: return text + " Points au Brelan";
    case Category::Moins: return text + " Points au Moins";
    case Category::Plus: return text + " Points au Plus";
    default: return text;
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
    Move move{category, value, {}};
    switch (choice.say) {
    case Say::Text: move.message = std::string(choice.text); break;
    case Say::Computed: move.message = computedMessage(category, value); break;
    case Say::CrossOut: move.message = std::string(kCrossOut[n]); break;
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

} // namespace opponent
