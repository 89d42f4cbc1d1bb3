// The solved table of our rules, its cache file and the questions the advice asks of it.
#include "advisor/Advisor.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "advisor/Engine.h"
#include "game/SafeFile.h"

namespace advisor {

using namespace detail;

namespace {

constexpr char kMagic[8] = {'Y', 'a', 'm', 's', 'A', 'd', 'v', '\n'};
constexpr quint32 kVersion = 1;
// More than any sheet can still score: a value beyond it is no expectation of our game.
constexpr float kMostPoints = 1000;
constexpr qsizetype kHeaderSize = 8 + 5 * 4;   // magic, version, rules, start taken and upper, count

const RuleSet &ruleSet(Rules rules)
{
    return rules == Rules::Computer ? cpuRules() : yamsRules();
}

const float *row(const std::vector<float> &values, quint32 key)
{
    return values.data() + size_t(key) * kRowStride;
}

int capped(int upper)
{
    return std::clamp(upper, 0, kUpperCap);
}

void padRow(std::vector<float> &values, quint32 key)
{
    float *r = values.data() + size_t(key) * kRowStride;
    std::fill(r + kUpperCap + 1, r + kRowStride, r[kUpperCap]);
}

// The turn of `position` solved back to the decision taken with `throwsLeft` throws left: keep
// values in turn.value, relative to turn.base.
std::unique_ptr<Turn> turnFor(const Strategy &strategy, const Position &position, int throwsLeft)
{
    auto turn = std::make_unique<Turn>();
    const int upper = capped(position.upper);
    turn->place(ruleSet(strategy.rules()), strategy.values().data(), position.taken, upper - upper % kLanes);
    for (int t = 0; t < throwsLeft; ++t) {
        if (t > 0)
            turn->handsTakeBest();
        turn->throwBack();
    }
    return turn;
}

bool sheetFull(const Position &position)
{
    return (position.taken & yamsRules().allTaken()) == yamsRules().allTaken();
}

// The bonus a full sheet has earned, by the strategy's rules.
int earnedBonus(const Strategy &strategy, const Position &position)
{
    const RuleSet &rules = ruleSet(strategy.rules());
    return position.upper >= rules.bonusFrom ? rules.bonus : 0;
}

double keepTotal(const Turn &turn, const Position &position, const scoring::Hand &dice, unsigned kept)
{
    int faces[5];
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (kept >> i & 1)
            faces[n++] = dice[size_t(i)];
    const int lane = capped(position.upper) % kLanes;
    return position.scored + double(turn.base[lane]) + double(turn.value[diceTables().keepOfDice(faces, n)][lane]);
}

unsigned keptBits(const std::array<bool, 5> &keep)
{
    unsigned bits = 0;
    for (int i = 0; i < 5; ++i)
        bits |= unsigned(keep[size_t(i)]) << i;
    return bits;
}

double futureOf(const RuleSet &rules, const SolveResult &solved, quint32 key, int upper)
{
    const int u = capped(upper);
    return solved.table[size_t(key) * kRowStride + size_t(u)] - (u >= rules.bonusFrom ? rules.bonus : 0);
}

} // namespace

std::optional<Strategy> Strategy::solve(const std::function<void(int)> &progress, const std::atomic<bool> *cancel,
                                        int threads, Rules rules)
{
    SolveResult solved = detail::solve(ruleSet(rules), 0, 0, threads, progress, cancel);
    if (solved.cancelled)
        return std::nullopt;
    Strategy s;
    s.m_rules = rules;
    s.m_values = std::move(solved.table);
    s.m_states = solved.states;
    return s;
}

Strategy Strategy::solveFrom(const Position &start, int threads, Rules rules)
{
    Strategy s;
    s.m_rules = rules;
    s.m_startTaken = quint16(start.taken & yamsRules().allTaken());
    s.m_startUpper = capped(start.upper);
    SolveResult solved = detail::solve(ruleSet(rules), s.m_startTaken, s.m_startUpper, threads);
    s.m_values = std::move(solved.table);
    s.m_states = solved.states;
    return s;
}

bool Strategy::save(const QString &path) const
{
    const std::vector<quint64> reach = reachable(ruleSet(m_rules), m_startTaken, m_startUpper);
    QByteArray bytes;
    bytes.reserve(kHeaderSize + m_states * 4 + 4);
    auto put32 = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        bytes.append(reinterpret_cast<const char *>(&le), 4);
    };
    bytes.append(kMagic, sizeof kMagic);
    put32(kVersion);
    put32(ruleSet(m_rules).id());
    put32(m_startTaken);
    put32(quint32(m_startUpper));
    put32(quint32(m_states));
    for (quint32 key = 0; key < reach.size(); ++key)
        for (int u = 0; u <= kUpperCap; ++u)
            if (reach[key] >> u & 1) {
                quint32 bits;
                std::memcpy(&bits, &row(m_values, key)[u], 4);
                put32(bits);
            }
    put32(crc32(bytes.constData(), size_t(bytes.size())));

    // Only a regular file of ours is replaced: a FIFO, a device or a link to one stays as it is;
    // a full disk does not commit a cut cache.
    return game::replaceWholeFile(path, bytes);
}

std::optional<Strategy> Strategy::load(const QString &path, Rules rules)
{
    const RuleSet &ruleset = ruleSet(rules);
    // Opening a FIFO would block the loading thread, and the game's close with it.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < kHeaderSize + 4 || file.size() > 16 * 1024 * 1024)
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    const char *p = bytes.constData();
    const qint64 size = bytes.size();
    auto get32 = [&](qsizetype at) { return qFromLittleEndian<quint32>(p + at); };
    if (size < kHeaderSize + 4 || std::memcmp(p, kMagic, sizeof kMagic) != 0 || get32(8) != kVersion
        || get32(12) != ruleset.id() || get32(16) > ruleset.allTaken() || get32(20) > quint32(kUpperCap)
        || get32(size - 4) != crc32(p, size_t(size - 4)))
        return std::nullopt;
    const quint16 startTaken = quint16(get32(16));
    const int startUpper = int(get32(20));
    const std::vector<quint64> reach = reachable(ruleset, startTaken, startUpper);
    qint64 states = 0;
    for (quint64 r : reach)
        states += std::popcount(r);
    if (get32(24) != quint32(states) || size != kHeaderSize + states * 4 + 4)
        return std::nullopt;

    Strategy s;
    s.m_rules = rules;
    s.m_states = states;
    s.m_startTaken = startTaken;
    s.m_startUpper = startUpper;
    s.m_values.assign(size_t(ruleset.keyCount()) * kRowStride, 0.0f);
    qsizetype at = kHeaderSize;
    for (quint32 key = 0; key < reach.size(); ++key) {
        if (!reach[key])
            continue;
        float *r = s.m_values.data() + size_t(key) * kRowStride;
        for (int u = 0; u <= kUpperCap; ++u)
            if (reach[key] >> u & 1) {
                const quint32 bits = get32(at);
                std::memcpy(&r[u], &bits, 4);
                at += 4;
                // Expected points to come lie within a game's reach; anything else is no table of ours.
                if (!std::isfinite(r[u]) || r[u] < 0 || r[u] > kMostPoints)
                    return std::nullopt;
            }
        padRow(s.m_values, key);
    }
    return s;
}

void Strategy::removeLeftovers(const QString &path)
{
    const QFileInfo cache(path);
    const QString prefix = cache.fileName() + QLatin1Char('.');
    const QDateTime settled = QDateTime::currentDateTime().addSecs(-60);
    const QFileInfoList entries =
        cache.absoluteDir().entryInfoList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        const QStringView tail = QStringView(name).mid(prefix.size());
        const bool saveFileName = name.startsWith(prefix) && tail.size() == 6
                                  && std::all_of(tail.begin(), tail.end(), [](QChar c) {
                                         return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
                                     });
        // Only a regular file is opened: a FIFO would hold the start.
        if (!saveFileName || entry.isSymLink() || !entry.isFile() || entry.lastModified() > settled)
            continue;
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly) || file.read(sizeof kMagic) != QByteArray(kMagic, sizeof kMagic))
            continue;
        file.close();
        file.remove();
    }
}

std::optional<Strategy> Strategy::loadOrSolve(const QString &path, const std::function<void(int)> &progress,
                                              const std::atomic<bool> *cancel, Rules rules)
{
    if (std::optional<Strategy> cached = load(path, rules); cached && cached->coversWholeGame())
        return cached;
    std::optional<Strategy> solved = solve(progress, cancel, 0, rules);
    if (solved)
        solved->save(path);
    return solved;
}

double Strategy::expectedFuture(quint16 taken, int upper) const
{
    const int u = capped(upper);
    const RuleSet &rules = ruleSet(m_rules);
    return row(m_values, taken)[u] - (u >= rules.bonusFrom ? rules.bonus : 0);
}

double Strategy::optimum() const
{
    return row(m_values, 0)[0];
}

KeepAdvice bestKeep(const Strategy &strategy, const Position &position, const scoring::Hand &dice, int throwsLeft)
{
    KeepAdvice advice;
    advice.keep.fill(true);
    if (sheetFull(position)) {
        advice.expectedTotal = position.scored + earnedBonus(strategy, position);
        return advice;
    }
    const std::unique_ptr<Turn> turn = turnFor(strategy, position, std::clamp(throwsLeft, 1, 2));
    // More dice kept first, so that a tie touches fewer dice.
    unsigned best = 31;
    advice.expectedTotal = keepTotal(*turn, position, dice, best);
    for (int count = 4; count >= 0; --count)
        for (unsigned kept = 0; kept < 31; ++kept) {
            if (std::popcount(kept) != count)
                continue;
            const double total = keepTotal(*turn, position, dice, kept);
            if (total > advice.expectedTotal) {
                advice.expectedTotal = total;
                best = kept;
            }
        }
    for (int i = 0; i < 5; ++i)
        advice.keep[size_t(i)] = best >> i & 1;
    return advice;
}

std::array<bool, 5> onKeptDice(const scoring::Hand &dice, const std::array<bool, 5> &keep,
                               const std::array<bool, 5> &kept)
{
    std::array<int, 7> wanted{};   // dice of each face to keep
    for (size_t i = 0; i < 5; ++i)
        if (keep[i] && dice[i] >= 1 && dice[i] <= 6)
            ++wanted[size_t(dice[i])];
    std::array<bool, 5> out{};
    // The kept dice first, then the others, each face up to its count.
    for (const bool firstKept : {true, false})
        for (size_t i = 0; i < 5; ++i)
            if (kept[i] == firstKept && dice[i] >= 1 && dice[i] <= 6 && wanted[size_t(dice[i])] > 0) {
                --wanted[size_t(dice[i])];
                out[i] = true;
            }
    return out;
}

double keepExpectedTotal(const Strategy &strategy, const Position &position, const scoring::Hand &dice,
                         const std::array<bool, 5> &keep, int throwsLeft)
{
    if (sheetFull(position))
        return position.scored + earnedBonus(strategy, position);
    const std::unique_ptr<Turn> turn = turnFor(strategy, position, std::clamp(throwsLeft, 1, 2));
    return keepTotal(*turn, position, dice, keptBits(keep));
}

std::vector<CellAdvice> cellAdvice(const Strategy &strategy, const Position &position, const scoring::Hand &dice)
{
    const RuleSet &rules = ruleSet(strategy.rules());
    const int hand = diceTables().keepOfDice(dice.data(), 5) - kFirstHand;
    const int upper = capped(position.upper);
    std::vector<CellAdvice> cells;
    for (int c = 0; c < rules.categories; ++c) {
        if (position.taken >> c & 1)
            continue;
        const int points = rules.points[size_t(hand)][size_t(c)];
        const quint32 next = position.taken | 1u << c;
        const int nextUpper = std::min(kUpperCap, upper + (rules.face[size_t(c)] ? points : 0));
        cells.push_back({c + 1, points, position.scored + points + double(row(strategy.values(), next)[nextUpper])});
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const CellAdvice &a, const CellAdvice &b) { return a.expectedTotal > b.expectedTotal; });
    return cells;
}

double solveStandardRulesOptimum(int threads)
{
    return detail::solve(standardRules(), 0, 0, threads).table[0];
}

double solveStandardFrom(quint16 taken, int upper, bool yahtzeeHolds50, int threads)
{
    const RuleSet &rules = standardRules();
    const quint32 key = (taken & rules.allTaken()) | (yahtzeeHolds50 ? 1u << rules.categories : 0);
    const SolveResult solved = detail::solve(rules, key, capped(upper), threads);
    return futureOf(rules, solved, key, upper);
}

} // namespace advisor
