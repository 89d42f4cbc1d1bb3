// The computer's choice lists as data, and the one routine that walks them.
#include "opponent/CpuRules.h"

#include <span>

namespace opponent {

using namespace app::sheet;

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

// Which category an entry plays: a fixed row, the face F of the hand, or the face of one of its pairs.
enum class Slot { Row, FaceF, Pair12, Pair23, Pair34, Pair45 };
// What must hold besides the category being free.
enum class When { Free, SumAtMost20, SumAtLeast21, HoldsFace };
// How the points are found: a fixed number, the hand's sum, n times F, twice the pair's face.
enum class Points { Fixed, Sum, TimesF, PairFaceTwice };
// How the move is announced: the entry's own text, the computed wording, or the row's cross-out.
enum class Say { Text, Computed, CrossOut };

struct Choice
{
    Slot slot;
    int row;
    When when;
    Points points;
    int n;
    Say say;
    std::string_view text;
};

constexpr Choice said(int row, int value, std::string_view text)
{
    return {Slot::Row, row, When::Free, Points::Fixed, value, Say::Text, text};
}
constexpr Choice crossOut(int row) { return {Slot::Row, row, When::Free, Points::Fixed, 0, Say::CrossOut, {}}; }
constexpr Choice crossOut(int row, std::string_view oddText) { return said(row, 0, oddText); }
constexpr Choice computed(int row, int value)
{
    return {Slot::Row, row, When::Free, Points::Fixed, value, Say::Computed, {}};
}
constexpr Choice sumIn(int row, When when) { return {Slot::Row, row, when, Points::Sum, 0, Say::Computed, {}}; }
constexpr Choice faceTimes(int n) { return {Slot::FaceF, 0, When::Free, Points::TimesF, n, Say::Computed, {}}; }
constexpr Choice brelan() { return {Slot::Row, kRowBrelan, When::Free, Points::TimesF, 3, Say::Computed, {}}; }
constexpr Choice pairFace(Slot pair) { return {pair, 0, When::Free, Points::PairFaceTwice, 0, Say::Computed, {}}; }
constexpr Choice heldFace(int face, std::string_view text)
{
    return {Slot::Row, face, When::HoldsFace, Points::Fixed, face, Say::Text, text};
}

constexpr Choice kMoinsLow = sumIn(kRowMoins, When::SumAtMost20);
constexpr Choice kPlusHigh = sumIn(kRowPlus, When::SumAtLeast21);

constexpr Choice kPetiteSuiteChoices[] = {
    said(kRowPetiteSuite, 25, "Le CPU marque: 25 Points à la Suite-"),
    said(kRowMoins, 15, "Le CPU marque: 15 Points à au Moins"),
    said(1, 1, "Le CPU marque: 1 Points au 1"),
    said(2, 2, "Le CPU marque: 2 Points au 2"),
    crossOut(kRowGrandeSuite), crossOut(kRowBrelan), crossOut(kRowFull), crossOut(kRowCarre),
    crossOut(kRowPlus), crossOut(kRowYam),
    said(3, 3, "Le CPU marque: 3 Points au 3"),
    said(4, 4, "Le CPU marque: 4 Points au 4"),
    said(5, 5, "Le CPU marque: 5 Points au 5"),
    crossOut(6),
};

constexpr Choice kGrandeSuiteChoices[] = {
    said(kRowGrandeSuite, 25, "Le CPU marque: 25 Points à la Suite+"),
    computed(kRowMoins, 20),
    crossOut(1),
    said(2, 2, "Le CPU marque: 2 Points au 2"),
    crossOut(kRowPetiteSuite), crossOut(kRowBrelan), crossOut(kRowFull), crossOut(kRowCarre),
    crossOut(kRowPlus), crossOut(kRowYam),
    said(3, 3, "Le CPU marque: 3 Points au 3"),
    said(4, 4, "Le CPU marque: 4 Points au 4"),
    said(5, 5, "Le CPU marque: 5 Points au 5"),
    said(6, 6, "Le CPU marque: 6 Points au 6"),
};

constexpr Choice kYamChoices[] = {
    said(kRowYam, 50, "Le CPU marque: 50 Points au Yam"),
    said(kRowCarre, 40, "Le CPU marque: 40 Points au Carré"),
    said(kRowFull, 30, "Le CPU marque: 30 Points au Full"),
    faceTimes(5), brelan(), kMoinsLow, kPlusHigh,
    crossOut(kRowMoins), crossOut(kRowPlus), crossOut(kRowPetiteSuite), crossOut(kRowGrandeSuite),
    crossOut(1), crossOut(2), crossOut(3), crossOut(4), crossOut(5), crossOut(6),
};

constexpr Choice kCarreChoices[] = {
    said(kRowCarre, 40, "Le CPU marque: 40 Points au Carré"),
    faceTimes(4), brelan(), kMoinsLow, kPlusHigh,
    crossOut(kRowMoins), crossOut(kRowPlus), crossOut(kRowPetiteSuite), crossOut(kRowGrandeSuite),
    crossOut(kRowFull), crossOut(kRowYam),
    crossOut(1), crossOut(2), crossOut(3), crossOut(4), crossOut(5, "Le CPU marque: 0 Points au 5"), crossOut(6),
};

constexpr Choice kFullChoices[] = {
    said(kRowFull, 30, "Le CPU marque: 30 Points au Full"),
    faceTimes(3), kMoinsLow, kPlusHigh, brelan(),
    crossOut(kRowMoins), crossOut(kRowPlus), crossOut(kRowPetiteSuite), crossOut(kRowGrandeSuite),
    crossOut(kRowYam), crossOut(kRowCarre),
    crossOut(1), crossOut(2), crossOut(3), crossOut(4), crossOut(5), crossOut(6),
};

constexpr Choice kBrelanChoices[] = {
    faceTimes(3), brelan(), kMoinsLow, kPlusHigh,
    crossOut(kRowMoins), crossOut(kRowPlus), crossOut(kRowPetiteSuite), crossOut(kRowGrandeSuite),
    crossOut(kRowYam), crossOut(kRowCarre), crossOut(kRowFull),
    crossOut(1), crossOut(2), crossOut(3), crossOut(4), crossOut(5), crossOut(6),
};

constexpr Choice kPairsChoices[] = {
    kMoinsLow, kPlusHigh,
    pairFace(Slot::Pair12), pairFace(Slot::Pair23), pairFace(Slot::Pair34), pairFace(Slot::Pair45),
    crossOut(kRowMoins, "Le CPU marque: 0 Points au Moins"),
    crossOut(kRowPlus), crossOut(kRowPetiteSuite), crossOut(kRowGrandeSuite), crossOut(kRowBrelan),
    crossOut(kRowYam), crossOut(kRowCarre), crossOut(kRowFull),
    crossOut(1), crossOut(2), crossOut(3), crossOut(4), crossOut(5), crossOut(6),
};

// A hand without a combination goes on with the whole pairs list once its own is done.
constexpr Choice kNothingChoices[] = {
    kMoinsLow, kPlusHigh,
    crossOut(kRowPetiteSuite), crossOut(kRowGrandeSuite), crossOut(kRowBrelan), crossOut(kRowYam),
    crossOut(kRowCarre), crossOut(kRowFull),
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

constexpr std::string_view kCrossOut[kRowCount] = {
    {},
    "Le CPU marque: 0 Point au 1",
    "Le CPU marque: 0 Point au 2",
    "Le CPU marque: 0 Point au 3",
    "Le CPU marque: 0 Point au 4",
    "Le CPU marque: 0 Point au 5",
    "Le CPU marque: 0 Point au 6",
    {},
    {},
    "Le CPU marque: 0 Point au Plus",
    "Le CPU marque: 0 Point au Moins",
    "Le CPU marque: 0 Point à la Suite-",
    "Le CPU marque: 0 Point à la Suite+",
    "Le CPU marque: 0 Point au Brelan",
    "Le CPU marque: 0 Point au Full",
    "Le CPU marque: 0 Point au Carré",
    "Le CPU marque: 0 Point au Yam",
    {},
};

// "Le CPU marque: <value> Points au <category>", for the rows a value is ever computed for.
std::string computedMessage(int row, int value)
{
    std::string text = "Le CPU marque: " + std::to_string(value);
    if (row >= 1 && row <= 6)
        return text + " Points au " + std::to_string(row);
    switch (row) {
    case kRowBrelan: return text + " Points au Brelan";
    case kRowMoins: return text + " Points au Moins";
    case kRowPlus: return text + " Points au Plus";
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
                         const TakenRows &taken)
{
    int row = choice.row;
    if (choice.slot == Slot::FaceF) {
        row = c.f;
    } else if (choice.slot != Slot::Row) {
        const int pair = pairValue(c, choice.slot);
        if (pair == 0)
            return std::nullopt;
        row = pair / 2;
    }
    if (row < 1 || row > kLastCategoryRow || taken.test(row))
        return std::nullopt;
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
        if (hand.substr(0, 5).find(char('0' + row)) == std::string_view::npos)
            return std::nullopt;
        break;
    }
    int value = choice.n;
    switch (choice.points) {
    case Points::Fixed: break;
    case Points::Sum: value = c.sum; break;
    case Points::TimesF: value = choice.n * c.f; break;
    case Points::PairFaceTwice: value = 2 * row; break;
    }
    Move move{row, value, {}};
    switch (choice.say) {
    case Say::Text: move.message = std::string(choice.text); break;
    case Say::Computed: move.message = computedMessage(row, value); break;
    case Say::CrossOut: move.message = std::string(kCrossOut[row]); break;
    }
    return move;
}

} // namespace

std::optional<Move> chooseMove(std::string_view hand, const TakenRows &taken)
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
