// The computer's rules without a window: its hand and layout tables, the turn entries built from
// them, the classification of a hand, its choice lists and the totals of its column.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

#include <QString>

#include "game/Category.h"
#include "game/Sheet.h"

namespace opponent {

inline constexpr int kTurns = 14;
inline constexpr int kHandCount = 184;
inline constexpr int kLayoutCount = 29;
inline constexpr int kEntryLength = 35;     // five faces, then (Left, Top) of dice 1..5 in three digits

inline constexpr int kBonusThreshold = game::sheet::kCpuBonusFrom;  // one point before the player
inline constexpr int kBonus = game::sheet::kCpuBonus;

// The 184 hands the computer can be dealt, numbered from 0. Ascending, except the fulls of
// entries 154 to 183, which give the three alike first.
inline constexpr std::array<std::string_view, kHandCount> kHands = {
    // five different faces, no straight
    "12346", "12356", "12456", "13456",
    // one pair
    "11234", "11235", "11236", "11245", "11246", "11256", "11345", "11346", "11356", "11456",
    "12234", "12235", "12236", "12245", "12246", "12256", "22456", "13345", "13346", "13356",
    "12334", "12335", "12336", "23345", "23346", "23356", "33456", "12344", "12445", "12446",
    "13445", "13446", "23445", "23446", "14456", "24456", "34456", "12355", "12455", "13455",
    "23455", "12556", "13556", "14556", "23556", "24556", "34556", "12366", "12466", "12566",
    "13466", "13566", "14566", "23466", "23566", "24566", "34566",
    // three alike (98 is a full); 93 repeats 91
    "11123", "11124", "11125", "11126", "11134", "11135", "11136", "11145", "11146", "11156",
    "12223", "12224", "12225", "12226", "22234", "22235", "22236", "22245", "22246", "12333",
    "13334", "13335", "13336", "23334", "23335", "23336", "12444", "13444", "23444", "14445",
    "14446", "24445", "14446", "34445", "34446", "12555", "13555", "11555", "23555", "24555",
    "34555", "15556", "25556", "35556", "45556", "12666", "13666", "14666", "15666", "23666",
    "24666", "25666", "34666", "35666", "45666",
    // four alike
    "11112", "11113", "11114", "11115", "11116", "22223", "22224", "22225", "22226", "12222",
    "33334", "33335", "33336", "13333", "23333", "44445", "44446", "14444", "24444", "34444",
    "55556", "15555", "25555", "35555", "45555", "16666", "26666", "36666", "46666", "56666",
    // five alike
    "11111", "22222", "33333", "44444", "55555", "66666",
    // the two straights
    "12345", "23456",
    // fulls, three alike first
    "11122", "11133", "11144", "11155", "11166", "22211", "22233", "22244", "22255", "22266",
    "33311", "33322", "33344", "33355", "33366", "44411", "44422", "44433", "44455", "44466",
    "55511", "55522", "55533", "55544", "55566", "66611", "66622", "66633", "66644", "66655",
};

// The 29 landing layouts, numbered from 1: (Left, Top) of dice 1 to 5, three digits each.
inline constexpr std::array<std::string_view, kLayoutCount> kLayouts = {
    "274043158090216115332115448177", "216053158090216115332115448177", "332053274043158090390090448239",
    "100239216177158090390090448115", "390090274043158090216177448177", "274105158090216115332115448177",
    "100115216177158090390090448115", "390090158090216115332115448177", "332115274043158090390090448239",
    "274043216177158090390090448115", "158152216177158090390090448115", "390152274043158090390090448239",
    "274167158090216115332115448177", "100177216177158090390090448115", "216177158090216115332115448177",
    "332177274043158090390090448239", "448177216177158090390090448115", "158214216177158090390090448115",
    "390214274043158090390090448239", "274229158090216115332115448177", "100239216177158090390090448115",
    "216239158090216115332115448177", "332239274043158090390090448177", "448239216177158090390090448115",
    "158276216177158090390090448115", "390276274043158090390090448239", "274291158090216115332115448177",
    "216291158090216115332115448177", "332291274043158090390090448239",
};

constexpr std::string_view layout(int n) { return kLayouts[n - 1]; }   // n: 1..29

// A turn entry: hand number 0..183 followed by layout 1..29, 35 characters.
std::string turnEntry(int hand, int layoutNo);
// Where die 1..5 of a turn entry lands, and the face it shows there.
int landingLeft(std::string_view entry, int die);
int landingTop(std::string_view entry, int die);
char faceOf(std::string_view entry, int die);

// The kinds of hand the choice lists are written for, named after the category each one makes.
enum class HandKind { PetiteSuite, GrandeSuite, Yam, Carre, Full, Brelan, Pairs, Nothing };

struct Classification
{
    HandKind kind = HandKind::Nothing;
    int f = 0;                          // face of the yam, carre or brelan; 0 otherwise
    int p12 = 0, p23 = 0, p34 = 0, p45 = 0;  // pair values left once the three alike is taken out
    int sum = 0;
};

// Reads the hand's five characters in stored order; any order of a full gives the same result.
Classification classify(std::string_view hand);

// Bit n set: category n (1..14) of the computer's column is already filled.
using TakenCategories = std::bitset<game::kCategoryCount + 1>;

// The move as the rules see it; the sentence is made in the player's language only when shown.
struct Move
{
    game::Category category = game::Category::Un;
    int value = 0;
    // The UTF-8 French source of the announcement, untranslated, in context "Computer": %1 stands
    // for the value and %2 for the face where they are computed, fixed texts have neither.
    const char *text = "";
};

// The first entry of the hand kind's choice list that applies; nothing when every category is taken.
std::optional<Move> chooseMove(std::string_view hand, const TakenCategories &taken);

// A move chosen otherwise (the expert's), worded as the choice lists word that category: the fixed
// sentence of a straight, Full, Carré or Yam, the computed one of a face, Plus, Moins or Brelan,
// and the usual crossing-out for 0.
Move movePlayed(game::Category category, int value);

// The announcement of the move on the message line, translated, the values filled in.
QString moveText(const Move &move);

struct SheetTotals
{
    bool bonus = false;     // BONUS reads "50"; otherwise the cell is left as it is
    int total = 0;          // TOTAL
    int totaux = 0;         // TOTAUX
};

constexpr SheetTotals sheetTotals(int cpuUpper, int cpuTotal)
{
    const bool bonus = cpuUpper >= kBonusThreshold;
    return {bonus, cpuUpper + (bonus ? kBonus : 0), cpuTotal + (bonus ? kBonus : 0)};
}

} // namespace opponent
