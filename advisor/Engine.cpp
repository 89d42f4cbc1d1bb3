// The solver: index tables, rule sets, the within-turn recurrences and the layered solve.
#include "advisor/Engine.h"

#include <QThread>
#include <algorithm>
#include <limits>
#include <thread>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

#include "game/Category.h"
#include "game/Sheet.h"
#include "scoring/Hand.h"

namespace advisor::detail {

namespace {

constexpr float kNone = -std::numeric_limits<float>::infinity();

int code(const std::array<int, kFaces> &c)
{
    int v = 0;
    for (int f = kFaces - 1; f >= 0; --f)
        v = v * kFaces + c[f];
    return v;
}

DiceTables buildDiceTables()
{
    DiceTables t;
    t.byCode.assign(46656, -1);   // 6^6: counts 0..5 of six faces
    int next = 0;
    for (int size = 0; size <= kDice; ++size) {
        t.sizeStart[size] = next;
        // Non-decreasing runs of `size` faces, in lexicographic order.
        std::array<int, kDice> dice{};
        std::fill(dice.begin(), dice.end(), 0);
        while (true) {
            std::array<int, kFaces> c{};
            for (int i = 0; i < size; ++i)
                ++c[dice[i]];
            for (int f = 0; f < kFaces; ++f)
                t.counts[next][f] = quint8(c[f]);
            t.byCode[code(c)] = qint16(next);
            ++next;
            int i = size - 1;
            while (i >= 0 && dice[i] == kFaces - 1)
                --i;
            if (i < 0)
                break;
            ++dice[i];
            for (int j = i + 1; j < size; ++j)
                dice[j] = dice[i];
        }
    }
    t.sizeStart[kDice + 1] = next;
    Q_ASSERT(next == kKeeps && t.sizeStart[kDice] == kFirstHand);

    const int factorial[6] = {1, 1, 2, 6, 24, 120};
    for (int k = 0; k < kKeeps; ++k) {
        std::array<int, kFaces> c{};
        int size = 0;
        for (int f = 0; f < kFaces; ++f)
            size += c[f] = t.counts[k][f];
        for (int f = 0; f < kFaces; ++f) {
            std::array<int, kFaces> d = c;
            if (size < kDice) {
                ++d[f];
                t.plus[k][f] = t.byCode[code(d)];
                --d[f];
            }
            if (c[f] > 0) {
                --d[f];
                t.minus[k][f] = t.byCode[code(d)];
            } else {
                t.minus[k][f] = -1;
            }
        }
        if (size == kDice) {
            int ways = factorial[kDice];
            for (int f = 0; f < kFaces; ++f)
                ways /= factorial[c[f]];
            t.firstThrow[k - kFirstHand] = ways / 7776.0;
        }
    }
    return t;
}

scoring::Hand handOf(const DiceTables &t, int hand)
{
    scoring::Hand h{};
    int i = 0;
    for (int f = 0; f < kFaces; ++f)
        for (int n = 0; n < t.counts[kFirstHand + hand][f]; ++n)
            h[i++] = f + 1;
    return h;
}

RuleSet buildYamsRules()
{
    const DiceTables &t = diceTables();
    RuleSet r;
    r.categories = game::kCategoryCount;
    for (int c = 0; c < 6; ++c)
        r.face[c] = c + 1;
    for (int h = 0; h < kHands; ++h) {
        const scoring::Offers offers = scoring::evaluateHand(handOf(t, h));
        for (int c = 0; c < r.categories; ++c)
            r.points[h][c] = quint8(scoring::points(game::categoryNumbered(c + 1), offers));
    }
    r.bonusFrom = scoring::kBonusFrom;
    r.bonus = scoring::kBonus;
    r.finish();
    return r;
}

RuleSet buildCpuRules()
{
    RuleSet r = yamsRules();
    r.bonusFrom = game::sheet::kCpuBonusFrom;
    r.bonus = game::sheet::kCpuBonus;
    return r;
}

RuleSet buildStandardRules()
{
    enum { ThreeKind = 6, FourKind, FullHouse, SmallStraight, LargeStraight, Yahtzee, Chance, Count };
    const DiceTables &t = diceTables();
    RuleSet r;
    r.categories = Count;
    for (int c = 0; c < 6; ++c)
        r.face[c] = c + 1;
    for (int h = 0; h < kHands; ++h) {
        const auto &c = t.counts[kFirstHand + h];
        int sum = 0, most = 0;
        bool three = false, two = false;
        for (int f = 0; f < kFaces; ++f) {
            sum += (f + 1) * c[f];
            most = std::max(most, int(c[f]));
            three = three || c[f] == 3;
            two = two || c[f] == 2;
            r.points[h][f] = quint8((f + 1) * c[f]);
        }
        auto run = [&](int from, int length) {
            for (int f = from; f < from + length; ++f)
                if (!c[f])
                    return false;
            return true;
        };
        r.points[h][ThreeKind] = quint8(most >= 3 ? sum : 0);
        r.points[h][FourKind] = quint8(most >= 4 ? sum : 0);
        r.points[h][FullHouse] = quint8(three && two ? 25 : 0);
        r.points[h][SmallStraight] = quint8(run(0, 4) || run(1, 4) || run(2, 4) ? 30 : 0);
        r.points[h][LargeStraight] = quint8(run(0, 5) || run(1, 5) ? 40 : 0);
        r.points[h][Yahtzee] = quint8(most == 5 ? 50 : 0);
        r.points[h][Chance] = quint8(sum);
    }
    r.bonusFrom = 63;
    r.bonus = 35;
    r.standardYahtzee = true;
    r.yahtzee = Yahtzee;
    r.fullHouse = FullHouse;
    r.smallStraight = SmallStraight;
    r.largeStraight = LargeStraight;
    r.yahtzeePoints = 50;
    r.extraYahtzee = 100;
    r.fullHousePoints = 25;
    r.smallStraightPoints = 30;
    r.largeStraightPoints = 40;
    r.finish();
    return r;
}

// Sums reachable by adding `face` x 0..5 to the sums in `sums`, capped at 63.
quint64 spread(quint64 sums, int face)
{
    quint64 out = 0;
    for (int n = 0; n <= kDice; ++n) {
        const int s = face * n;
        if (s == 0) {
            out |= sums;
            continue;
        }
        out |= sums << s;
        if (sums & (~quint64(0) << (kUpperCap - s)))
            out |= quint64(1) << kUpperCap;
    }
    return out;
}

} // namespace

int usableProcessors()
{
#ifdef Q_OS_LINUX
    // The machine's count (QThread::idealThreadCount, hardware_concurrency) ignores the affinity:
    // pinned to two processors of fifteen, fifteen threads would share two.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return CPU_COUNT(&set);
#endif
    return std::max(1, QThread::idealThreadCount());
}

int solveThreads()
{
    // Two a processor: where other programs share the processors, a thread they hold up leaves
    // its keys to the other (measured on two busy processors: 0.37 s a whole solve, 0.43 s with one).
    return 2 * usableProcessors();
}

quint32 crc32(const void *data, size_t size, quint32 crc)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    const auto *p = static_cast<const unsigned char *>(data);
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

int DiceTables::keepOf(const std::array<int, kFaces> &c) const
{
    return byCode[code(c)];
}

int DiceTables::keepOfDice(const int *faces, int n) const
{
    std::array<int, kFaces> c{};
    for (int i = 0; i < n; ++i)
        ++c[faces[i] - 1];
    return keepOf(c);
}

const DiceTables &diceTables()
{
    static const DiceTables tables = buildDiceTables();
    return tables;
}

quint32 RuleSet::id() const
{
    quint32 crc = 0;
    auto mix = [&](const auto &v) { crc = crc32(&v, sizeof v, crc); };
    mix(categories);
    mix(face);
    mix(points);
    mix(bonusFrom);
    mix(bonus);
    const int yahtzeeRules[] = {standardYahtzee, yahtzee, fullHouse, smallStraight, largeStraight, yahtzeePoints,
                                extraYahtzee, fullHousePoints, smallStraightPoints, largeStraightPoints};
    mix(yahtzeeRules);
    return crc;
}

void RuleSet::finish()
{
    scoring.clear();
    for (int h = 0; h < kHands; ++h) {
        scoringStart[h] = int(scoring.size());
        for (int c = 0; c < categories; ++c)
            if (points[h][c])
                scoring.emplace_back(quint8(c), points[h][c]);
    }
    scoringStart[kHands] = int(scoring.size());
}

const RuleSet &yamsRules()
{
    static const RuleSet rules = buildYamsRules();
    return rules;
}

const RuleSet &cpuRules()
{
    static const RuleSet rules = buildCpuRules();
    return rules;
}

const RuleSet &standardRules()
{
    static const RuleSet rules = buildStandardRules();
    return rules;
}

void Turn::place(const RuleSet &rules, const float *table, quint32 key, int firstUpper)
{
    // Placing a hand where it scores nothing is worth the same for every hand; a category
    // where it scores cannot be worth less than that, as a higher upper sum never hurts.
    // Every value of the turn is kept relative to that baseline: small numbers round finer
    // than whole-game totals, which keeps float tables exact to four decimals.
    std::fill(std::begin(base), std::end(base), kNone);
    for (int c = 0; c < rules.categories; ++c) {
        if (key >> c & 1)
            continue;
        const float *row = table + size_t(key | 1u << c) * kRowStride + firstUpper;
        for (int l = 0; l < kLanes; ++l)
            base[l] = std::max(base[l], row[l]);
    }
    for (int h = 0; h < kHands; ++h) {
        float acc[kLanes] = {};
        for (int i = rules.scoringStart[h], end = rules.scoringStart[h + 1]; i < end; ++i) {
            const int c = rules.scoring[i].first;
            if (key >> c & 1)
                continue;
            const float points = rules.scoring[i].second;
            const int upper = rules.face[c] ? int(points) : 0;
            const float *row = table + size_t(key | 1u << c) * kRowStride + firstUpper + upper;
            for (int l = 0; l < kLanes; ++l)
                acc[l] = std::max(acc[l], points + (row[l] - base[l]));
        }
        std::copy(std::begin(acc), std::end(acc), value[kFirstHand + h]);
    }
    if (!rules.standardYahtzee)
        return;

    // Five alike under the standard rules: the extra Yahtzee, the joker, the "holds 50" bit.
    const DiceTables &t = diceTables();
    const quint32 holds50 = 1u << rules.categories;
    const bool yahtzeeTaken = key >> rules.yahtzee & 1;
    const float extra = (key & holds50) ? float(rules.extraYahtzee) : 0.0f;
    for (int f = 1; f <= kFaces; ++f) {
        std::array<int, kFaces> five{};
        five[f - 1] = kDice;
        const int keep = t.keepOf(five), h = keep - kFirstHand;
        bool joker = yahtzeeTaken;
        for (int c = 0; c < rules.categories; ++c)
            if (rules.face[c] == f && !(key >> c & 1))
                joker = false;
        float acc[kLanes];
        std::fill(std::begin(acc), std::end(acc), kNone);
        for (int c = 0; c < rules.categories; ++c) {
            if (key >> c & 1)
                continue;
            int points = rules.points[h][c];
            if (joker && c == rules.fullHouse)
                points = rules.fullHousePoints;
            else if (joker && c == rules.smallStraight)
                points = rules.smallStraightPoints;
            else if (joker && c == rules.largeStraight)
                points = rules.largeStraightPoints;
            quint32 next = key | 1u << c;
            if (c == rules.yahtzee)
                next |= holds50;   // the box is open and the hand is a Yahtzee: it takes the 50
            const float *row = table + size_t(next) * kRowStride + firstUpper + (rules.face[c] ? points : 0);
            for (int l = 0; l < kLanes; ++l)
                acc[l] = std::max(acc[l], float(points) + (row[l] - base[l]));
        }
        for (int l = 0; l < kLanes; ++l)
            value[keep][l] = acc[l] + extra;
    }
}

void Turn::throwBack()
{
    const DiceTables &t = diceTables();
    // One die at a time: a keep short of five is worth the average over one more die.
    for (int k = kFirstHand - 1; k >= 0; --k) {
        const qint16 *plus = t.plus[k].data();
        float acc[kLanes];
        for (int l = 0; l < kLanes; ++l)
            acc[l] = value[plus[0]][l] + value[plus[1]][l] + value[plus[2]][l] + value[plus[3]][l]
                     + value[plus[4]][l] + value[plus[5]][l];
        for (int l = 0; l < kLanes; ++l)
            value[k][l] = acc[l] / 6;
    }
    // The best sub-keep of a keep: itself, or the best of the keeps one die smaller.
    std::copy(std::begin(value[0]), std::end(value[0]), best[0]);
    for (int k = 1; k < kKeeps; ++k) {
        float acc[kLanes];
        std::copy(std::begin(value[k]), std::end(value[k]), acc);
        for (int f = 0; f < kFaces; ++f) {
            const int smaller = t.minus[k][f];
            if (smaller < 0)
                continue;
            for (int l = 0; l < kLanes; ++l)
                acc[l] = std::max(acc[l], best[smaller][l]);
        }
        std::copy(std::begin(acc), std::end(acc), best[k]);
    }
}

void Turn::handsTakeBest()
{
    std::copy(&best[kFirstHand][0], &best[kKeeps - 1][0] + kLanes, &value[kFirstHand][0]);
}

void Turn::freshThrow(double *out) const
{
    const DiceTables &t = diceTables();
    std::fill(out, out + kLanes, 0.0);
    for (int h = 0; h < kHands; ++h)
        for (int l = 0; l < kLanes; ++l)
            out[l] += t.firstThrow[h] * double(best[kFirstHand + h][l]);
    for (int l = 0; l < kLanes; ++l)
        out[l] += double(base[l]);
}

std::vector<quint64> reachable(const RuleSet &rules, quint32 startKey, int startUpper)
{
    std::vector<quint64> reach(size_t(rules.keyCount()), 0);
    reach[startKey] = quint64(1) << std::clamp(startUpper, 0, kUpperCap);
    const quint32 holds50 = 1u << rules.categories;
    // A placement only adds bits to the key, so increasing order meets every key after the
    // keys it comes from.
    for (quint32 key = startKey; key < quint32(rules.keyCount()); ++key) {
        if (!reach[key] || (key & startKey) != startKey)
            continue;
        for (int c = 0; c < rules.categories; ++c) {
            if (key >> c & 1)
                continue;
            const quint64 sums = rules.face[c] ? spread(reach[key], rules.face[c]) : reach[key];
            reach[key | 1u << c] |= sums;
            if (rules.standardYahtzee && c == rules.yahtzee)
                reach[key | 1u << c | holds50] |= sums;
        }
    }
    return reach;
}

SolveResult solve(const RuleSet &rules, quint32 startKey, int startUpper, int threads,
                  const std::function<void(int)> &progress, const std::atomic<bool> *cancel)
{
    SolveResult result;
    result.reach = reachable(rules, startKey, startUpper);
    result.table.assign(size_t(rules.keyCount()) * kRowStride, 0.0f);
    const std::vector<quint64> &reach = result.reach;
    float *table = result.table.data();

    std::vector<std::vector<quint32>> layers(size_t(rules.categories + 1));
    std::vector<qint64> blocks(layers.size(), 0);
    qint64 allBlocks = 0;
    for (quint32 key = 0; key < quint32(rules.keyCount()); ++key) {
        if (!reach[key])
            continue;
        const int layer = layerOf(rules, key);
        layers[size_t(layer)].push_back(key);
        result.states += std::popcount(reach[key]);
        for (int b = 0; b < kUpperCap + 1; b += kLanes)
            if (reach[key] >> b & 0xFF) {
                ++blocks[size_t(layer)];
                ++allBlocks;
            }
    }
    auto pad = [&](quint32 key) {
        float *row = table + size_t(key) * kRowStride;
        std::fill(row + kUpperCap + 1, row + kRowStride, row[kUpperCap]);
    };

    // The end of the game: only the bonus is left to know.
    for (quint32 key : layers.back()) {
        float *row = table + size_t(key) * kRowStride;
        for (int u = 0; u <= kUpperCap; ++u)
            if (reach[key] >> u & 1)
                row[u] = u >= rules.bonusFrom ? float(rules.bonus) : 0.0f;
        pad(key);
    }

    if (threads <= 0)
        threads = solveThreads();
    std::vector<Turn> turns(static_cast<size_t>(threads));   // per-thread scratch, 30 kB each
    qint64 doneBlocks = blocks.back();
    std::atomic<bool> stopped{false};

    // A layer's states depend only on the layer after it, so each layer is shared out.
    for (int layer = rules.categories - 1; layer >= 0; --layer) {
        const std::vector<quint32> &keys = layers[size_t(layer)];
        if (keys.empty())
            continue;
        std::atomic<size_t> nextKey{0};
        auto work = [&](Turn &turn) {
            constexpr size_t chunk = 4;
            double out[kLanes];
            while (true) {
                if (cancel && cancel->load(std::memory_order_relaxed)) {
                    stopped = true;
                    return;
                }
                const size_t first = nextKey.fetch_add(chunk, std::memory_order_relaxed);
                if (first >= keys.size())
                    return;
                for (size_t i = first; i < std::min(first + chunk, keys.size()); ++i) {
                    const quint32 key = keys[i];
                    float *row = table + size_t(key) * kRowStride;
                    for (int b = 0; b <= kUpperCap; b += kLanes) {
                        const unsigned bits = unsigned(reach[key] >> b & 0xFF);
                        if (!bits)
                            continue;
                        turn.place(rules, table, key, b);
                        turn.throwBack();
                        turn.handsTakeBest();
                        turn.throwBack();
                        turn.freshThrow(out);
                        for (int l = 0; l < kLanes; ++l)
                            if (bits >> l & 1)
                                row[b + l] = float(out[l]);
                    }
                    pad(key);
                }
            }
        };
        // Every share on a thread of its own, the caller only waiting: measured (bench_advisor on
        // one processor), the caller's thread did the same work with about a fifth more time.
        std::vector<std::thread> helpers;
        const int helpersWanted = std::min<int>(threads, int((keys.size() + 3) / 4));
        for (int i = 0; i < helpersWanted; ++i)
            helpers.emplace_back(work, std::ref(turns[size_t(i)]));
        for (std::thread &h : helpers)
            h.join();
        if (stopped) {
            result.cancelled = true;
            return result;
        }
        doneBlocks += blocks[size_t(layer)];
        if (progress)
            progress(int(100 * doneBlocks / std::max<qint64>(1, allBlocks)));
    }
    return result;
}

} // namespace advisor::detail
