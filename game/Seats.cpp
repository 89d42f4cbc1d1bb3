// The seats of a table and their columns' rules.
#include "game/Seats.h"

#include <QCoreApplication>
#include <algorithm>

#include "game/Sheet.h"

namespace game {

ColumnRules columnRulesOf(Brain brain)
{
    // The original computer earns its bonus one point before the player, as it always did, and the
    // expert plays the same column; the levels play as people do.
    return brain == Brain::Classic || brain == Brain::Expert ? ColumnRules{sheet::kCpuBonusFrom, sheet::kCpuBonus}
                                                             : ColumnRules{};
}

ColumnTotals columnTotals(const int (&points)[kCategoryCount + 1], const ColumnRules &rules)
{
    ColumnTotals t;
    for (int c = 1; c <= kFaceCategoryCount; ++c)
        t.upper += points[c];
    t.bonus = t.upper >= rules.bonusFrom ? rules.bonus : 0;
    t.total = t.upper + t.bonus;
    t.grandTotal = t.bonus;
    for (int c = 1; c <= kCategoryCount; ++c)
        t.grandTotal += points[c];
    return t;
}

bool bonusCameWith(Category category, const int (&points)[kCategoryCount + 1], const ColumnRules &rules)
{
    const int upper = columnTotals(points, rules).upper;
    return isFace(category) && upper >= rules.bonusFrom && upper - points[number(category)] < rules.bonusFrom;
}

QString Words::translated() const
{
    return source ? QCoreApplication::translate(context, source) : QString();
}

Roster::Roster() : Roster({Brain::Person, Brain::Classic}) {}

Roster::Roster(const QList<Brain> &brains, const QList<Words> &names) : m_brains(brains), m_names(names)
{
    if (m_brains.isEmpty())
        m_brains = {Brain::Person};
    if (m_brains.size() > kMaxSeats)
        m_brains.resize(kMaxSeats);
    m_brains[0] = Brain::Person;   // the player always sits first
    // The sheet's own headers: "MOI" for the player, "CPU" for any other seat not named.
    m_names.resize(m_brains.size());
    for (Seat seat = 0; seat < count(); ++seat)
        if (seat == kPlayerSeat || !m_names[seat].source)
            m_names[seat] = {"Sheet", sheet::kHeaders[size_t(sheet::columnOf(seat == kPlayerSeat ? kPlayerSeat : kSecondSeat))].data()};
}

QString Roster::name(Seat seat) const
{
    return m_names.value(seat).translated();
}

Seat Roster::seatOf(Brain brain) const
{
    return Seat(m_brains.indexOf(brain));
}

bool Roster::hasDiceThrower() const
{
    return std::any_of(m_brains.begin(), m_brains.end(), throwsItsOwnDice);
}

bool Roster::sharesTheKeys() const
{
    return std::count(m_brains.begin(), m_brains.end(), Brain::Person) > 1;
}

} // namespace game
