// A fixed way of playing a column, and its exact expected total: the solve's recursion over the
// same sheets, with the way's own choice wherever the solve takes the best one. What a way of
// playing may look at is what its decisions are given: the sheet (taken categories, the face
// rows' sum capped at 63), the dice, the throws left, and for some the solved table's view of the
// turn. No widgets.
#pragma once

#include <QtGlobal>
#include <array>
#include <memory>

#include "advisor/Advisor.h"
#include "scoring/Hand.h"

namespace advisor {

namespace detail {
struct RuleSet;
}

inline constexpr int kUpperSeen = 63;   // past this sum the face rows only tell the bonus made

// The column as a way of playing sees it when it decides.
struct Sheet
{
    quint16 taken = 0;  // bit (c-1) for category c = 1..14
    int upper = 0;      // the face rows' sum, 0..kUpperSeen

    bool open(int category) const { return !(taken >> (category - 1) & 1); }
    int openCount() const;
};
Sheet sheetOf(const Position &position);

// Dice as counts: count[f - 1] of them show face f.
using Counts = std::array<int, 6>;

// Five dice as a way of playing reads them.
struct Roll
{
    Counts count{};
    int sum = 0;
    std::array<int, kCategoryCount + 1> points{};   // what category 1..14 takes for them
    int mostAlike = 0;          // the most dice showing one face
    int mostAlikeFace = 0;      // that face; of two as frequent, the higher
    int sorted = -1;            // which of the 252 sorted hands it is; -1: no five dice

    int most() const { return mostAlike; }
    int mostFace() const { return mostAlikeFace; }
};
Roll rollOf(const scoring::Hand &dice);
Roll rollOf(const Counts &count);

// The solved table's view of one turn at one sheet: what perfect play from then on expects of each
// keep and of each cell. Values are points still to come this turn and after (the bonus counted),
// so a keep and a cell compare.
class Foresight
{
public:
    // The turn at `sheet`, solved back from `table` (which must cover the sheet).
    Foresight(const Strategy &table, const Sheet &sheet);
    ~Foresight();
    Foresight(const Foresight &) = delete;
    Foresight &operator=(const Foresight &) = delete;

    // Keeping `kept` (a part of the dice) with throwsLeft (1 or 2) throws still allowed.
    double keepValue(const Counts &kept, int throwsLeft) const;
    // Placing the roll in that open category now.
    double cellValue(int category, const Roll &roll) const;
    // Perfect play's keep: of keeps worth the same, the one of more dice, then the lower faces.
    Counts bestKeep(const Roll &roll, int throwsLeft) const;
    // Perfect play's cell, the first in sheet order of those worth the same; 0 with none open.
    int bestCell(const Roll &roll) const;

private:
    friend struct ForesightAccess;
    Foresight() = default;
    struct Owned;
    std::unique_ptr<Owned> m_owned;         // the turn solved for the game, else none
    const float *m_keeps[2] = {};           // per keep, kLanes values: one, then two throws left
    const float *m_base = nullptr;
    int m_lane = 0;
    const float *m_table = nullptr;
    const detail::RuleSet *m_rules = nullptr;
    Sheet m_sheet;
};

// A way of playing: deterministic, given only what its calls carry.
class Policy
{
public:
    virtual ~Policy() = default;
    // Its choices ask the solved table (then given a Foresight of it, else none).
    virtual bool readsTable() const { return false; }
    // Its choices look at the face rows' sum (the table's do); when not, one sheet's choices serve
    // every sum of its taken categories.
    virtual bool readsUpper() const { return true; }
    // The dice to keep, a part of the roll's, with throwsLeft (1 or 2) throws still allowed;
    // all five: it stops and places them.
    virtual Counts keep(const Sheet &sheet, const Roll &roll, int throwsLeft, const Foresight *table) const = 0;
    // The open category 1..14 its final dice go to.
    virtual int place(const Sheet &sheet, const Roll &roll, const Foresight *table) const = 0;
};

// Perfect play by the table, as a policy: its exact value is the table's own.
class TablePolicy final : public Policy
{
public:
    bool readsTable() const override { return true; }
    Counts keep(const Sheet &, const Roll &roll, int throwsLeft, const Foresight *table) const override
    {
        return table ? table->bestKeep(roll, throwsLeft) : roll.count;
    }
    int place(const Sheet &, const Roll &roll, const Foresight *table) const override { return table ? table->bestCell(roll) : 0; }
};

// The expected final total (the fourteen cells and the bonus) of playing `policy` from `start`
// on, the column counted by `column`'s rules. `table` is what the policy reads, when it does;
// it must cover every sheet reachable from `start`. threads <= 0: as the solve shares its work.
double policyExpectedTotal(const Policy &policy, Rules column, const Strategy *table, const Position &start = {},
                           int threads = 0);

} // namespace advisor
