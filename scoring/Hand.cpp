// The player's scoring without a window: offers, announcement, points per row, totals.
#include "scoring/Hand.h"

#include <QCoreApplication>
#include <algorithm>

namespace scoring {

using game::Category;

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
        o.SumOffer += f;
    if (hand == Hand{1, 2, 3, 4, 5})
        o.PetiteSuiteOffer = kSuitePoints;
    if (hand == Hand{2, 3, 4, 5, 6})
        o.GrandeSuiteOffer = kSuitePoints;
    // Three alike then two alike, or two then three; the groups need not differ, so a yam passes.
    if ((hand[0] == hand[1] && hand[1] == hand[2] && hand[3] == hand[4])
        || (hand[0] == hand[1] && hand[2] == hand[3] && hand[3] == hand[4]))
        o.FullOffer = kFullPoints;
    for (int f = 1; f <= 6; ++f) {
        const int count = int(std::count(hand.begin(), hand.end(), f));
        o.FacePoints[f] = f * count;
        if (count >= 3)
            o.BrelanOffer = 3 * f;
        if (count >= 4)
            o.CarreOffer = kCarrePoints;
        if (count == 5) {
            o.YamOffer = kYamPoints;
            o.FullOffer = kFullPoints;
        }
    }
    return o;
}

void takeOffers(Offers &held, const Offers &fresh)
{
    std::copy(std::begin(fresh.FacePoints), std::end(fresh.FacePoints), std::begin(held.FacePoints));
    held.SumOffer = fresh.SumOffer;
    held.PetiteSuiteOffer = std::max(held.PetiteSuiteOffer, fresh.PetiteSuiteOffer);
    held.GrandeSuiteOffer = std::max(held.GrandeSuiteOffer, fresh.GrandeSuiteOffer);
    held.BrelanOffer = std::max(held.BrelanOffer, fresh.BrelanOffer);
    held.FullOffer = std::max(held.FullOffer, fresh.FullOffer);
    held.CarreOffer = std::max(held.CarreOffer, fresh.CarreOffer);
    held.YamOffer = std::max(held.YamOffer, fresh.YamOffer);
}

QString announcement(const Offers &o)
{
    if (o.YamOffer >= 1) {
        //: The player's hand is a yam, five dice alike. The lower-case "vous" is the game's own.
        return QCoreApplication::translate("Scoring", "Bravo! vous avez un YAM.");
    }
    if (o.CarreOffer >= 1) {
        //: The player's hand: "Carré", four dice alike.
        return QCoreApplication::translate("Scoring", "Vous avez un Carré!");
    }
    if (o.FullOffer >= 1) {
        //: The player's hand: "Full", three dice alike and a pair.
        return QCoreApplication::translate("Scoring", "Vous avez un Full!");
    }
    if (o.BrelanOffer >= 1) {
        //: The player's hand: "Brelan", three dice alike.
        return QCoreApplication::translate("Scoring", "Vous avez un Brelan!");
    }
    if (o.GrandeSuiteOffer >= 1) {
        //: The player's hand: the large straight, 2-3-4-5-6.
        return QCoreApplication::translate("Scoring", "Vous avez une grande suite!");
    }
    if (o.PetiteSuiteOffer >= 1) {
        //: The player's hand: the small straight, 1-2-3-4-5.
        return QCoreApplication::translate("Scoring", "Vous avez une petite suite!");
    }
    //: A hand without a combination. %1 is the sum of the five dice; the player then chooses where
    //: to place the hand.
    return QCoreApplication::translate("Scoring", "Vous avez: %1 points, ou à votre choix ?").arg(o.SumOffer);
}

int points(Category category, const Offers &o)
{
    switch (category) {
    case Category::Plus:
        return o.SumOffer >= kPlusFrom ? o.SumOffer : 0;
    case Category::Moins:
        return o.SumOffer <= kMoinsUpTo ? o.SumOffer : 0;
    case Category::PetiteSuite:
        return o.PetiteSuiteOffer;
    case Category::GrandeSuite:
        return o.GrandeSuiteOffer;
    case Category::Brelan:
        return o.BrelanOffer;
    case Category::Full:
        return o.FullOffer;
    case Category::Carre:
        return o.CarreOffer;
    case Category::Yam:
        return o.YamOffer;
    default:
        return o.FacePoints[game::faceOf(category)];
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
    for (int k = 1; k <= game::kCategoryCount; ++k)
        t.grandTotal += scores[k];
    return t;
}

} // namespace scoring
