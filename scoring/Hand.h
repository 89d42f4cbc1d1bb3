// The player's scoring without a window: the offers and announcement of a hand, the points a
// category of the player's column takes for them, and the column's bonus and totals.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <span>

#include "game/Category.h"
#include "game/Offers.h"

namespace scoring {

using Hand = std::array<int, 5>;    // five faces 1..6

// "22211" -> {2, 2, 2, 1, 1}; the first five characters are read.
Hand handFromText(QStringView text);
// The five entries of a gathered hand such as Res.
Hand handFromList(const QStringList &entries);
// Keeps list sorted ascending while adding entry.
void insertSorted(QStringList &list, const QString &entry);

inline constexpr int kSuitePoints = 25;         // -SUITE and +SUITE score the same
inline constexpr int kFullPoints = 30;
inline constexpr int kCarrePoints = 40;
inline constexpr int kYamPoints = 50;
inline constexpr int kPlusFrom = 21;            // PLUS takes a sum of 21 or more
inline constexpr int kMoinsUpTo = 20;           // MOINS a sum of 20 or less
inline constexpr int kBonusFrom = 63;           // face rows adding up to this earn the bonus
inline constexpr int kBonus = 50;

// What the current hand offers each category; the game keeps one set, in its turn state.
using game::Offers;

// Every category's offer for a hand, in any order.
Offers evaluateHand(Hand hand);
// Takes a fresh evaluation into the turn's offers. The combinations only rise from the turn's
// reset, so evaluating the same hand again changes nothing.
void takeOffers(Offers &held, const Offers &fresh);
// The message-line text for the best combination offered.
QString announcement(const Offers &offers);

// The points a category takes for the offers; 0 when the hand does not qualify.
int points(game::Category category, const Offers &offers);

struct Totals
{
    int upper;      // the six face rows
    int bonus;      // kBonus or 0
    int total;      // upper + bonus: the TOTAL row
    int grandTotal; // the fourteen categories + bonus: the TOTAUX row
};

// From PlayerScore, indexed 1..14 (element 0 unused).
Totals playerTotals(std::span<const int, 15> scores);

} // namespace scoring
