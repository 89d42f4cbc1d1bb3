// The original computer's value sheet by sheet; the levels' through the advisor's evaluation.
#include "opponent/Strength.h"

#include <algorithm>
#include <vector>

#include "advisor/Policy.h"

namespace opponent {

namespace {

constexpr int kUpperCap = advisor::kUpperSeen;
constexpr int kKeys = 1 << game::kCategoryCount;

struct Placed
{
    quint8 category = 0;    // 1..14; 0: nothing left to take
    quint8 points = 0;
};

class ClassicValues
{
public:
    explicit ClassicValues(const game::ColumnRules &rules)
        : m_rules(rules), m_values(size_t(kKeys) * (kUpperCap + 1), -1.0), m_moves(size_t(kKeys))
    {
    }

    // Expected points still to come, the bonus included, from the sheet (key, upper) on.
    double value(quint32 key, int upper)
    {
        double &v = m_values[size_t(key) * (kUpperCap + 1) + size_t(upper)];
        if (v >= 0)
            return v;
        if (key == quint32(kKeys - 1))
            return v = upper >= m_rules.bonusFrom ? m_rules.bonus : 0;
        const std::vector<Placed> &moves = movesAt(key);
        double sum = 0;
        for (const Placed &m : moves) {
            const int up = m.category <= game::kFaceCategoryCount ? m.points : 0;
            sum += m.points + value(key | 1u << (m.category - 1), std::min(kUpperCap, upper + up));
        }
        return v = sum / double(moves.size());
    }

private:
    // Its move with each of its hands: the choice lists read only the hand and the cells taken.
    const std::vector<Placed> &movesAt(quint32 key)
    {
        std::vector<Placed> &moves = m_moves[key];
        if (!moves.empty())
            return moves;
        TakenCategories taken;
        for (int c = 1; c <= game::kCategoryCount; ++c)
            taken.set(size_t(c), key >> (c - 1) & 1);
        for (std::string_view hand : kHands) {
            const std::optional<Move> move = chooseMove(hand, taken);
            moves.push_back({quint8(move ? game::number(move->category) : 0), quint8(move ? move->value : 0)});
        }
        return moves;
    }

    game::ColumnRules m_rules;
    std::vector<double> m_values;
    std::vector<std::vector<Placed>> m_moves;
};

} // namespace

double classicExpectedTotal(const game::ColumnRules &rules, const TakenCategories &taken, int upper, int total)
{
    ClassicValues values(rules);
    return total + values.value(sheetOf(taken, upper).taken, std::clamp(upper, 0, kUpperCap));
}

double levelExpectedTotal(Level level, const advisor::Strategy *table, const advisor::Position &start, int threads)
{
    return advisor::policyExpectedTotal(levelPolicy(level), advisor::Rules::Player, table, start, threads);
}

} // namespace opponent
