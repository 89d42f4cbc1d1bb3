// A way of playing's exact value: the solve's layers and throws, its choices in place of the best.
#include "advisor/Policy.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

#include "advisor/Engine.h"

namespace advisor {

using namespace detail;
using game::isValidCategory;

namespace {

// Works out the exact expected final total of a given way of playing, and lets such a policy look
// into a solved table through Foresight. Foresight answers keep and cell values for one sheet,
// from one turn that TurnValues solves back. policyExpectedTotal() goes from the full sheet back
// to the start, asks the policy for its cell and keeps for each hand, and averages over the dice.
// Threads share the sheets of a layer, and a layer must be finished before the one with fewer
// categories taken begins.
const RuleSet &ruleSet(Rules rules)
{
    return rules == Rules::Computer ? cpuRules() : yamsRules();
}

int capped(int upper)
{
    return std::clamp(upper, 0, kUpperSeen);
}

// The five dice of each sorted hand, as a way of playing reads them.
const std::array<Roll, kHands> &rolls()
{
    static const std::array<Roll, kHands> table = [] {
        std::array<Roll, kHands> out{};
        const DiceTables &t = diceTables();
        for (int h = 0; h < kHands; ++h) {
            Roll &r = out[size_t(h)];
            r.sorted = h;
            for (int f = 0; f < kFaces; ++f) {
                r.count[size_t(f)] = t.counts[size_t(kFirstHand + h)][size_t(f)];
                r.sum += (f + 1) * r.count[size_t(f)];
            }
            for (int c = 1; c <= kCategoryCount; ++c)
                r.points[size_t(c)] = yamsRules().points[size_t(h)][size_t(c - 1)];
            // Starting at 6 and going down with a strict comparison gives ties to the higher face:
            // 2 2 5 5 6 yields face 5, with mostAlike 2.
            r.mostAlikeFace = 6;
            for (int f = 6; f >= 1; --f)
                if (r.count[size_t(f - 1)] > r.count[size_t(r.mostAlikeFace - 1)])
                    r.mostAlikeFace = f;
            r.mostAlike = r.count[size_t(r.mostAlikeFace - 1)];
        }
        return out;
    }();
    return table;
}

// Every part of each sorted hand, by keep index: more dice first, then more of the lower faces.
struct SubKeeps
{
    // A hand has the product of (count + 1) parts: 32 for five different dice, the most there can
    // be, and 18 for 2 2 5 5 6.
    std::array<std::array<qint16, 32>, kHands> keeps{};
    std::array<quint8, kHands> count{};
};

const SubKeeps &subKeeps()
{
    static const SubKeeps table = [] {
        SubKeeps out;
        const DiceTables &t = diceTables();
        for (int h = 0; h < kHands; ++h) {
            std::vector<std::pair<int, Counts>> parts;
            Counts part{};
            const auto &whole = t.counts[size_t(kFirstHand + h)];
            auto walk = [&](auto &&self, int f, int size) -> void {
                if (f == kFaces) {
                    parts.emplace_back(size, part);
                    return;
                }
                for (int n = whole[size_t(f)]; n >= 0; --n) {
                    part[size_t(f)] = n;
                    self(self, f + 1, size + n);
                }
                part[size_t(f)] = 0;
            };
            walk(walk, 0, 0);
            // The walk already lists more of the lower faces first. A stable sort by size keeps
            // that order among equal sizes and puts the whole hand at index 0, which bestKeep()
            // relies on for ties.
            std::stable_sort(parts.begin(), parts.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
            out.count[size_t(h)] = quint8(parts.size());
            for (size_t i = 0; i < parts.size(); ++i) {
                std::array<int, kFaces> c{};
                std::copy(parts[i].second.begin(), parts[i].second.end(), c.begin());
                out.keeps[size_t(h)][i] = qint16(t.keepOf(c));
            }
        }
        return out;
    }();
    return table;
}

// Returns -1 for a count outside 0..5 or more than five dice in all, so the table lookup sees
// nothing but real keeps.
int keepIndex(const Counts &counts)
{
    std::array<int, kFaces> c{};
    for (int f = 0; f < kFaces; ++f) {
        if (counts[size_t(f)] < 0 || counts[size_t(f)] > kDice)
            return -1;
        c[size_t(f)] = counts[size_t(f)];
    }
    int n = 0;
    for (int v : c)
        n += v;
    return n <= kDice ? diceTables().keepOf(c) : -1;
}

// Keeps are ordered by size, so an index from 210 on means exactly five dice, and 210 itself is
// hand 0.
int handIndex(const Counts &counts)
{
    const int k = keepIndex(counts);
    return k >= kFirstHand ? k - kFirstHand : -1;
}

bool partOf(const Counts &part, const Counts &whole)
{
    for (size_t f = 0; f < part.size(); ++f)
        if (part[f] < 0 || part[f] > whole[f])
            return false;
    return true;
}

// A turn of the table solved back: keep values with one and with two throws left.
struct TurnValues
{
    alignas(64) float once[kKeeps][kLanes];
    alignas(64) float twice[kKeeps][kLanes];
    float base[kLanes];

    void solve(Turn &turn, const RuleSet &rules, const float *table, quint32 key, int firstUpper)
    {
        turn.place(rules, table, key, firstUpper);
        turn.throwBack();
        // The second throwBack() overwrites turn.value, so the values with one throw left must be
        // copied out before it runs.
        std::memcpy(once, turn.value, sizeof once);
        turn.handsTakeBest();
        turn.throwBack();
        std::memcpy(twice, turn.value, sizeof twice);
        std::copy(std::begin(turn.base), std::end(turn.base), base);
    }
};

} // namespace

// Backing store of a Foresight built from a Strategy: its view points into these values, so they
// have to live as long as it does.
struct Foresight::Owned
{
    Turn turn;
    TurnValues values;
};

// The evaluation's views of its turns, one per upper sum of a block.
struct ForesightAccess
{
    // Stores pointers into values and table rather than copies. Solving the same TurnValues again
    // changes what an existing view reads, so a view holds for its own block alone.
    static void view(Foresight &f, const TurnValues &values, int lane, const float *table, const RuleSet &rules,
                     const Sheet &sheet)
    {
        f.m_keeps[0] = &values.once[0][0];
        f.m_keeps[1] = &values.twice[0][0];
        f.m_base = values.base;
        f.m_lane = lane;
        f.m_table = table;
        f.m_rules = &rules;
        f.m_sheet = sheet;
    }
    static Foresight blank() { return Foresight(); }
};

int Sheet::openCount() const
{
    return kCategoryCount - std::popcount(unsigned(taken & ((1u << kCategoryCount) - 1)));
}

Sheet sheetOf(const Position &position)
{
    return {quint16(position.taken & ((1u << kCategoryCount) - 1)), capped(position.upper)};
}

Roll rollOf(const Counts &count)
{
    const int h = handIndex(count);
    return h >= 0 ? rolls()[size_t(h)] : Roll{};
}

// Dice outside 1..6 are skipped, so a hand with such a die comes to fewer than five and gives the
// default Roll.
Roll rollOf(const scoring::Hand &dice)
{
    Counts c{};
    for (int face : dice)
        if (face >= 1 && face <= 6)
            ++c[size_t(face - 1)];
    return rollOf(c);
}

Foresight::Foresight(const Strategy &table, const Sheet &sheet) : m_owned(std::make_unique<Owned>())
{
    const RuleSet &rules = ruleSet(table.rules());
    const int upper = capped(sheet.upper);
    // The turn is solved for the block of eight sums that holds this one: an upper sum of 37 takes
    // the block from 32 and reads lane 5.
    m_owned->values.solve(m_owned->turn, rules, table.values().data(), sheet.taken, upper - upper % kLanes);
    ForesightAccess::view(*this, m_owned->values, upper % kLanes, table.values().data(), rules, {sheet.taken, upper});
}

Foresight::~Foresight() = default;

double Foresight::keepValue(const Counts &kept, int throwsLeft) const
{
    const int k = keepIndex(kept);
    if (k < 0)
        return -std::numeric_limits<double>::infinity();
    const float *values = m_keeps[std::clamp(throwsLeft, 1, 2) - 1];
    // The turn's values are relative to the lane's base, which is added back here to give a full
    // expected value.
    return double(m_base[m_lane]) + double(values[size_t(k) * kLanes + size_t(m_lane)]);
}

double Foresight::cellValue(int category, const Roll &roll) const
{
    if (!isValidCategory(category) || !m_sheet.open(category))
        return -std::numeric_limits<double>::infinity();
    const int points = roll.points[size_t(category)];
    // Face categories alone raise the upper sum, and it stops at 63: 60 plus 12 points reads
    // column 63 of the next state's row.
    const int upper = std::min(kUpperCap, m_sheet.upper + (m_rules->face[size_t(category - 1)] ? points : 0));
    const quint32 next = m_sheet.taken | 1u << (category - 1);
    return points + double(m_table[size_t(next) * kRowStride + size_t(upper)]);
}

Counts Foresight::bestKeep(const Roll &roll, int throwsLeft) const
{
    const int h = roll.sorted;
    if (h < 0 || h >= kHands)
        return roll.count;
    const SubKeeps &parts = subKeeps();
    // These values leave out the base. It is the same for all keeps of a lane, so it can't change
    // which is best.
    const float *values = m_keeps[std::clamp(throwsLeft, 1, 2) - 1];
    int best = parts.keeps[size_t(h)][0];
    float bestValue = values[size_t(best) * kLanes + size_t(m_lane)];
    for (int i = 1; i < parts.count[size_t(h)]; ++i) {
        const int k = parts.keeps[size_t(h)][size_t(i)];
        const float v = values[size_t(k) * kLanes + size_t(m_lane)];
        // Strictly greater, so a tie stays with the earlier part: more dice kept, then more of the
        // lower faces.
        if (v > bestValue) {
            bestValue = v;
            best = k;
        }
    }
    Counts out{};
    for (int f = 0; f < kFaces; ++f)
        out[size_t(f)] = diceTables().counts[size_t(best)][size_t(f)];
    return out;
}

int Foresight::bestCell(const Roll &roll) const
{
    int best = 0;
    double bestValue = -std::numeric_limits<double>::infinity();
    for (int c = 1; c <= kCategoryCount; ++c) {
        if (!m_sheet.open(c))
            continue;
        const double v = cellValue(c, roll);
        // The first open category is accepted whatever its value, and ties stay with the lower
        // number. The result is 0 when no category is open.
        if (best == 0 || v > bestValue) {
            best = c;
            bestValue = v;
        }
    }
    return best;
}

// Gives NaN when the policy needs a table and has none, or makes a choice that isn't allowed. The
// column's rules score the game, while the table's own rules serve the policy's look ahead, and
// the two may differ. The policy is called from several threads at once.
double policyExpectedTotal(const Policy &policy, Rules column, const Strategy *table, const Position &start, int threads)
{
    const double failed = std::numeric_limits<double>::quiet_NaN();
    if (policy.readsTable() && !table)
        return failed;
    const RuleSet &rules = ruleSet(column);
    const RuleSet *tableRules = table ? &ruleSet(table->rules()) : nullptr;
    const quint32 startKey = start.taken & rules.allTaken();
    const int startUpper = capped(start.upper);
    const std::vector<quint64> reach = reachable(rules, startKey, startUpper);
    std::vector<double> values(size_t(rules.keyCount()) * kRowStride, 0.0);
    // Repeats column 63 in the columns past it, so sheetValue() can add points without capping: 60
    // + 12 reads column 72, which holds the value of 63. It must run once the row is filled and
    // before a lower layer reads it.
    auto pad = [&](quint32 key) {
        double *row = values.data() + size_t(key) * kRowStride;
        std::fill(row + kUpperCap + 1, row + kRowStride, row[kUpperCap]);
    };

    std::vector<std::vector<quint32>> layers(size_t(rules.categories + 1));
    for (quint32 key = 0; key < quint32(rules.keyCount()); ++key)
        if (reach[key])
            layers[size_t(layerOf(rules, key))].push_back(key);
    // The end of the game: only the bonus is left to count.
    for (quint32 key : layers.back()) {
        double *row = values.data() + size_t(key) * kRowStride;
        for (int u = 0; u <= kUpperCap; ++u)
            row[u] = u >= rules.bonusFrom ? rules.bonus : 0;
        pad(key);
    }

    const std::array<Roll, kHands> &hands = rolls();
    const DiceTables &dice = diceTables();
    if (threads <= 0)
        threads = solveThreads();
    std::atomic<bool> wrong{false};

    // The policy's choices at one sheet, for every hand: its cell, its keeps with one and two
    // throws left. False: a choice it cannot make.
    struct Choices
    {
        quint8 cell[kHands];
        qint16 keep[2][kHands];
    };
    // Checks each choice before it is used as an index: the cell must be valid and open, the keep
    // a part of the hand. A part of five dice is a real keep, so keepIndex() can't return -1 here.
    auto choose = [&](const Sheet &sheet, const Foresight *foresight, Choices &out) {
        for (int h = 0; h < kHands; ++h) {
            const Roll &roll = hands[size_t(h)];
            const int c = policy.place(sheet, roll, foresight);
            if (!isValidCategory(c) || !sheet.open(c))
                return false;
            out.cell[h] = quint8(c);
            for (int throwsLeft = 1; throwsLeft <= 2; ++throwsLeft) {
                const Counts kept = policy.keep(sheet, roll, throwsLeft, foresight);
                if (!partOf(kept, roll.count))
                    return false;
                out.keep[throwsLeft - 1][h] = qint16(keepIndex(kept));
            }
        }
        return true;
    };
    // One sheet's value: its final cells, then its keeps two throws back, then the first throw.
    auto sheetValue = [&](quint32 key, int upper, const Choices &choices) {
        double hand[kHands];
        double keep[kKeeps];
        for (int h = 0; h < kHands; ++h) {
            const int c = choices.cell[h];
            const int points = rules.points[size_t(h)][size_t(c - 1)];
            const int up = rules.face[size_t(c - 1)] ? points : 0;
            hand[h] = points + values[size_t(key | 1u << (c - 1)) * kRowStride + size_t(upper + up)];
        }
        for (int throwsLeft = 1; throwsLeft <= 2; ++throwsLeft) {
            // From the hands' values to every keep's, one die at a time.
            std::copy(hand, hand + kHands, keep + kFirstHand);
            // Adding a die leads to a larger keep, which has a higher index, so going downwards
            // finds all six successors already computed.
            for (int k = kFirstHand - 1; k >= 0; --k) {
                const qint16 *plus = dice.plus[size_t(k)].data();
                keep[k] = (keep[plus[0]] + keep[plus[1]] + keep[plus[2]] + keep[plus[3]] + keep[plus[4]] + keep[plus[5]]) / 6;
            }
            // Each hand becomes worth the keep the policy chose, not the best one. After the first
            // pass hands have one throw left, after the second two.
            for (int h = 0; h < kHands; ++h)
                hand[h] = keep[choices.keep[throwsLeft - 1][h]];
        }
        double fresh = 0;
        for (int h = 0; h < kHands; ++h)
            fresh += dice.firstThrow[size_t(h)] * hand[h];
        return fresh;
    };

    // A sheet reads rows with one more category taken, so the layers run from the fullest down and
    // the join below completes each before the next starts.
    for (int layer = rules.categories - 1; layer >= 0; --layer) {
        const std::vector<quint32> &keys = layers[size_t(layer)];
        if (keys.empty())
            continue;
        std::atomic<size_t> nextKey{0};
        // Each worker has its own scratch space and writes the rows of the keys it draws, so the
        // shared values need no lock.
        auto work = [&] {
            std::unique_ptr<Turn> turn;
            std::unique_ptr<TurnValues> turnValues;
            if (policy.readsTable()) {
                turn = std::make_unique<Turn>();
                turnValues = std::make_unique<TurnValues>();
            }
            Foresight foresight = ForesightAccess::blank();
            Choices choices;
            while (!wrong) {
                // Relaxed order is enough: the counter just hands out distinct indices, and
                // starting and joining the threads makes the rows visible between layers.
                const size_t i = nextKey.fetch_add(1, std::memory_order_relaxed);
                if (i >= keys.size())
                    return;
                const quint32 key = keys[i];
                double *row = values.data() + size_t(key) * kRowStride;
                // Choices blind to the face rows' sum are the same at every sum of the sheet.
                if (!policy.readsUpper() && !choose({quint16(key), 0}, nullptr, choices)) {
                    wrong = true;
                    return;
                }
                for (int b = 0; b <= kUpperCap; b += kLanes) {
                    // The eight reachability bits of this block: sum 37 is bit 5 of the block at
                    // 32. Blocks and sums that can't occur are skipped.
                    const unsigned bits = unsigned(reach[key] >> b & 0xFF);
                    if (!bits)
                        continue;
                    if (turnValues)
                        turnValues->solve(*turn, *tableRules, table->values().data(), key, b);
                    for (int l = 0; l < kLanes; ++l) {
                        if (!(bits >> l & 1))
                            continue;
                        const Sheet sheet{quint16(key), b + l};
                        if (turnValues)
                            ForesightAccess::view(foresight, *turnValues, l, table->values().data(), *tableRules, sheet);
                        if (policy.readsUpper() && !choose(sheet, turnValues ? &foresight : nullptr, choices)) {
                            wrong = true;
                            return;
                        }
                        row[b + l] = sheetValue(key, b + l, choices);
                    }
                }
                pad(key);
            }
        };
        std::vector<std::thread> helpers;
        // No more threads than sheets in the layer; the empty sheet's layer has a single key and
        // runs on one.
        const int helpersWanted = std::max(1, std::min<int>(threads, int(keys.size())));
        for (int i = 0; i < helpersWanted; ++i)
            helpers.emplace_back(work);
        for (std::thread &h : helpers)
            h.join();
        if (wrong)
            return failed;
    }
    // The value already includes the upper bonus, even one earned before the start, so
    // start.scored must not contain it.
    return start.scored + values[size_t(startKey) * kRowStride + size_t(startUpper)];
}

} // namespace advisor
