// Perfect play for the player's sheet, solved exactly: the expected final total of every
// decision of a turn (which dice to keep, which cell to fill), for the "Conseil" advice.
// No widgets; the solve takes well under two seconds and its table can be cached on disk.
#pragma once

#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "game/Category.h"
#include "scoring/Hand.h"

namespace advisor {

using game::kCategoryCount;   // the sheet's categories 1..14, faces 1..6 first

// What the sheet holds for the player.
struct Position
{
    quint16 taken = 0;  // bit (c-1) for category c = 1..14
    int upper = 0;      // sum of the face categories, uncapped
    int scored = 0;     // sum of the 14 categories, without the bonus
};

// Whose column a table is solved for: the player's (bonus at 63) or the computer's, which counts
// the same points but earns its bonus at 62.
enum class Rules { Player, Computer };

// The solved table of our rules: for every reachable sheet, the expected points still to come.
class Strategy
{
public:
    // Solves every sheet of a game on all cores; nothing when `cancel` turned true meanwhile.
    // `progress` gets 0..100 from the calling thread.
    static std::optional<Strategy> solve(const std::function<void(int percent)> &progress = {},
                                         const std::atomic<bool> *cancel = nullptr, int threads = 0,
                                         Rules rules = Rules::Player);
    // Only the sheets reachable from `start`: enough to advise on that game from there on.
    static Strategy solveFrom(const Position &start, int threads = 0, Rules rules = Rules::Player);
    bool coversWholeGame() const { return m_startTaken == 0 && m_startUpper == 0; }
    Rules rules() const { return m_rules; }

    // The cache: the reachable sheets' values as floats (about 2.9 MB for a whole game), behind
    // a magic, a version, the rules' id, the start sheet and the count, followed by a CRC-32.
    // A file that fails any of them is refused, so the caller solves again; so is a table of the
    // other column's rules, told by the rules' id.
    bool save(const QString &path) const;
    static std::optional<Strategy> load(const QString &path, Rules rules = Rules::Player);
    // Removes what saves to path left behind when cut short (the game stopped mid-write): QSaveFile's
    // temporary files, path's name followed by a dot and six letters, that begin like our cache and
    // were not written this last minute (another game may be saving). Nothing else is touched, not
    // even a file so named that does not show it is ours (an empty one), a link or a FIFO.
    static void removeLeftovers(const QString &path);
    // The cache if it is sound and covers a whole game, else a fresh solve written back to it.
    static std::optional<Strategy> loadOrSolve(const QString &path, const std::function<void(int percent)> &progress = {},
                                               const std::atomic<bool> *cancel = nullptr, Rules rules = Rules::Player);

    // Expected points still to come from the start of a turn, the bonus included if it is yet
    // to be earned. `taken` and `upper` must come from a real sheet that the table covers.
    double expectedFuture(quint16 taken, int upper) const;
    // Expected final total of a fresh game under perfect play (whole-game tables only).
    double optimum() const;
    // Sheets (taken categories, capped upper sum) the table holds.
    qint64 states() const { return m_states; }

    const std::vector<float> &values() const { return m_values; }

private:
    Strategy() = default;
    Rules m_rules = Rules::Player;
    std::vector<float> m_values;
    qint64 m_states = 0;
    quint16 m_startTaken = 0;
    int m_startUpper = 0;
};

// Expected final totals are the grand total (sheet + bonus) expected when playing perfectly
// from the decision on: best expected - chosen expected is what a choice loses.

struct KeepAdvice
{
    std::array<bool, 5> keep{};     // which of the five dice, in the order given, to keep
    double expectedTotal = 0;
};
// The best dice to keep with `throwsLeft` (1 or 2) throws still allowed. Keeping all five is
// stopping there.
KeepAdvice bestKeep(const Strategy &strategy, const Position &position, const scoring::Hand &dice, int throwsLeft);
// The same keep, carried by the dice already kept wherever faces are alike: keeping this 3 or
// that 3 is one play, and the advice never asks to swap one for the other.
std::array<bool, 5> onKeptDice(const scoring::Hand &dice, const std::array<bool, 5> &keep,
                               const std::array<bool, 5> &kept);
// The expected final total of keeping `keep` of `dice`.
double keepExpectedTotal(const Strategy &strategy, const Position &position, const scoring::Hand &dice,
                         const std::array<bool, 5> &keep, int throwsLeft);

struct CellAdvice
{
    int category = 0;       // 1..14
    int points = 0;         // what the cell takes for the dice now
    double expectedTotal = 0;
};
// Every open category for the final dice, best first; empty when the sheet is full.
std::vector<CellAdvice> cellAdvice(const Strategy &strategy, const Position &position, const scoring::Hand &dice);

// The standard solitaire rules, to check the machinery against the published optimum.
// Categories by bit: Aces..Sixes 0..5, three and four of a kind 6, 7, full house 8, small and
// large straight 9, 10, Yahtzee 11, chance 12.
enum StandardCategory { Aces, ThreeOfAKind = 6, FourOfAKind, FullHouse, SmallStraight, LargeStraight, Yahtzee, Chance };
double solveStandardRulesOptimum(int threads = 0);
// From a sheet with few open boxes: the expected points still to come, as expectedFuture().
double solveStandardFrom(quint16 taken, int upper, bool yahtzeeHolds50, int threads = 1);

} // namespace advisor
