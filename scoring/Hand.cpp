// The player's scoring without a window: offers, announcement, points per row, totals.
#include "scoring/Hand.h"

#include <algorithm>

namespace scoring {

Hand handFromText(QStringView text)
{
    Hand hand{};
    for (int i = 0; i < 5 && i < text.size(); ++i)
        hand[i] = text[i].digitValue();
    return hand;
}

Hand handFromList(const QStringList &entries)
{
    Hand hand{};
    for (int i = 0; i < 5 && i < entries.size(); ++i)
        hand[i] = entries[i].toInt();
    return hand;
}

void insertSorted(QStringList &list, const QString &entry)
{
    list.insert(std::upper_bound(list.begin(), list.end(), entry), entry);
}

Offers evaluateHand(Hand hand)
{
    std::sort(hand.begin(), hand.end());
    Offers o;
    for (int f : hand)
        o.sum += f;
    if (hand == Hand{1, 2, 3, 4, 5})
        o.petiteSuite = kStraightPoints;
    if (hand == Hand{2, 3, 4, 5, 6})
        o.grandeSuite = kStraightPoints;
    // Three alike then two alike, or two then three; the groups need not differ, so a yam passes.
    if ((hand[0] == hand[1] && hand[1] == hand[2] && hand[3] == hand[4])
        || (hand[0] == hand[1] && hand[2] == hand[3] && hand[3] == hand[4]))
        o.full = kFullPoints;
    for (int f = 1; f <= 6; ++f) {
        const int count = int(std::count(hand.begin(), hand.end(), f));
        o.facePoints[f] = f * count;
        if (count >= 3)
            o.brelan = 3 * f;
        if (count >= 4)
            o.carre = kCarrePoints;
        if (count == 5) {
            o.yam = kYamPoints;
            o.full = kFullPoints;
        }
    }
    return o;
}

QString announcement(const Offers &o)
{
    if (o.yam >= 1)
        return QStringLiteral("Bravo! vous avez un YAM.");
    if (o.carre >= 1)
        return QStringLiteral("Vous avez un Carré!");
    if (o.full >= 1)
        return QStringLiteral("Vous avez un Full!");
    if (o.brelan >= 1)
        return QStringLiteral("Vous avez un Brelan!");
    if (o.grandeSuite >= 1)
        return QStringLiteral("Vous avez une grande suite!");
    if (o.petiteSuite >= 1)
        return QStringLiteral("Vous avez une petite suite!");
    return QStringLiteral("Vous avez: ") + QString::number(o.sum) + QStringLiteral(" points, ou à votre choix ?");
}

int categoryOfRow(int row)
{
    if (row >= 1 && row <= 6)
        return row;
    if (row >= kRowPlus && row <= kRowYam)
        return row - 2;
    return 0;
}

int pointsForRow(int row, const Offers &o)
{
    switch (row) {
    case kRowPlus:
        return o.sum >= kPlusFrom ? o.sum : 0;
    case kRowMoins:
        return o.sum <= kMoinsUpTo ? o.sum : 0;
    case kRowPetiteSuite:
        return o.petiteSuite;
    case kRowGrandeSuite:
        return o.grandeSuite;
    case kRowBrelan:
        return o.brelan;
    case kRowFull:
        return o.full;
    case kRowCarre:
        return o.carre;
    case kRowYam:
        return o.yam;
    default:
        return row >= 1 && row <= 6 ? o.facePoints[row] : 0;
    }
}

Totals playerTotals(std::span<const int, 15> scores)
{
    Totals t{};
    for (int k = 1; k <= 6; ++k)
        t.upper += scores[k];
    t.bonus = t.upper >= kBonusFrom ? kBonus : 0;
    t.total = t.upper + t.bonus;
    t.grandTotal = t.bonus;
    for (int k = 1; k <= 14; ++k)
        t.grandTotal += scores[k];
    return t;
}

} // namespace scoring
