// The exact-strategy machinery behind the advice: the dice index tables, a rule set as data, the
// within-turn recurrences and the layered solve over the states between turns. No widgets.
#pragma once

#include <QtGlobal>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace advisor::detail {

inline constexpr int kDice = 5;
inline constexpr int kFaces = 6;
inline constexpr int kHands = 252;      // sorted hands of five dice
inline constexpr int kKeeps = 462;      // multisets of 0..5 dice, by size; the last 252 are the hands
inline constexpr int kFirstHand = kKeeps - kHands;
inline constexpr int kUpperCap = 63;
// A state's values sit in one row per set of taken categories, one column per capped upper sum;
// the columns past 63 repeat it, so "upper + points" needs no capping in the inner loop.
inline constexpr int kLanes = 8;        // upper sums solved together, one block at a time
inline constexpr int kRowStride = 96;   // 64 sums + room for 56+7 + 30 points
inline constexpr int kMaxCategories = 14;

// Index tables over the keeps, built once.
struct DiceTables
{
    std::array<std::array<quint8, kFaces>, kKeeps> counts{};   // dice showing each face
    std::array<int, kDice + 2> sizeStart{};                    // keeps of size s: [sizeStart[s], sizeStart[s+1])
    std::array<std::array<qint16, kFaces>, kFirstHand> plus{}; // keep + one die of face d+1
    std::array<std::array<qint16, kFaces>, kKeeps> minus{};    // keep - one die of face d+1, -1 if none
    std::array<double, kHands> firstThrow{};                   // probability of each hand on five fresh dice
    std::vector<qint16> byCode;                                // base-6 code of the counts -> keep

    int keepOf(const std::array<int, kFaces> &c) const;
    int keepOfDice(const int *faces, int n) const;              // faces 1..6
};
const DiceTables &diceTables();

// A game's rules as data: categories numbered 0..n-1, the points of each hand in each, which
// ones add to the upper sum, the bonus, and the extra Yahtzee rules of the standard game.
struct RuleSet
{
    int categories = 0;
    std::array<int, kMaxCategories> face{};                     // 1..6 for an upper category, else 0
    std::array<std::array<quint8, kMaxCategories>, kHands> points{};
    int bonusFrom = kUpperCap;
    int bonus = 0;
    // Standard rules only: a further Yahtzee earns extraYahtzee while the Yahtzee box holds 50,
    // and scores full house / straights at full value once its own upper box is filled. The
    // "holds 50" bit is key bit `categories`.
    bool standardYahtzee = false;
    int yahtzee = -1, fullHouse = -1, smallStraight = -1, largeStraight = -1;
    int yahtzeePoints = 0, extraYahtzee = 0, fullHousePoints = 0, smallStraightPoints = 0,
        largeStraightPoints = 0;

    // Hands whose points are not zero, per hand: (category, points).
    std::vector<std::pair<quint8, quint8>> scoring;
    std::array<int, kHands + 1> scoringStart{};

    int keyBits() const { return categories + (standardYahtzee ? 1 : 0); }
    int keyCount() const { return 1 << keyBits(); }
    quint32 allTaken() const { return (1u << categories) - 1; }
    // Changes whenever the rules' data does, so a cache made under other rules is refused.
    quint32 id() const;
    void finish();   // fills `scoring` from `points`
};

// Our game: categories 0..13 are the sheet's 1..14, points from the game's own evaluation.
const RuleSet &yamsRules();
// The computer's column of our game: the same points, its bonus one point earlier (as its totals
// count it), so that the expert opponent plays for its own sheet.
const RuleSet &cpuRules();
// Standard solitaire rules: Aces..Sixes, 3K, 4K, full house, small, large straight, Yahtzee, chance.
const RuleSet &standardRules();

// Value of a state: expected points still to come plus the upper bonus if already earned, so
// that scored-so-far + value is the expected final total. Rows of kRowStride floats per key.
struct SolveResult
{
    std::vector<float> table;
    std::vector<quint64> reach;   // per key, the reachable capped upper sums as bits
    qint64 states = 0;
    bool cancelled = false;
};

// The processors this process may run on: its affinity (taskset, a container's CPU set) where the
// system tells it, else the machine's count. At least 1.
int usableProcessors();
// The threads a solve shares its work among, when not told.
int solveThreads();

// Solves every state reachable from (startKey, startUpper) through the end of the game.
// threads <= 0: solveThreads().
SolveResult solve(const RuleSet &rules, quint32 startKey, int startUpper, int threads,
                  const std::function<void(int)> &progress = {}, const std::atomic<bool> *cancel = nullptr);

// Reachable capped upper sums per key from a start state.
std::vector<quint64> reachable(const RuleSet &rules, quint32 startKey, int startUpper);

// One turn of one block of kLanes upper sums, on per-thread scratch space.
struct Turn
{
    // Values are relative to `base`, the state's value of a placement scoring nothing.
    alignas(64) float value[kKeeps][kLanes];   // a keep's expected value; for hands, the hand's
    alignas(64) float best[kKeeps][kLanes];    // best over the keep's sub-keeps
    float base[kLanes];

    // Values of the final hands: the best placement of each.
    void place(const RuleSet &rules, const float *table, quint32 key, int firstUpper);
    // From hand values to keep values one throw earlier, then to the best keep under each hand.
    void throwBack();
    // Hands become worth their best keep; the next throwBack() goes one throw further back.
    void handsTakeBest();
    // Expected value of five fresh dice with the current hand values, base included.
    void freshThrow(double *out) const;
};

inline int layerOf(const RuleSet &rules, quint32 key) { return std::popcount(key & rules.allTaken()); }

// CRC-32 (the zlib one), for the cache and the rules' id.
quint32 crc32(const void *data, size_t size, quint32 crc = 0);

} // namespace advisor::detail
