// The player's scoring without a window: the offers and announcement of a hand, the points a row
// of the "MOI" column takes for them, and the column's bonus and totals.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace scoring {

using Hand = std::array<int, 5>;    // five faces 1..6

// "22211" -> {2, 2, 2, 1, 1}; the first five characters are read.
Hand handFromText(QStringView text);
// The five entries of a gathered hand such as Res.
Hand handFromList(const QStringList &entries);
// Keeps list sorted ascending while adding entry.
void insertSorted(QStringList &list, const QString &entry);

inline constexpr int kStraightPoints = 25;     // both straights score the same
inline constexpr int kFullPoints = 30;
inline constexpr int kCarrePoints = 40;
inline constexpr int kYamPoints = 50;

struct Offers
{
    std::array<int, 7> facePoints{};    // faces 1..6 (element 0 unused): face x dice showing it
    int sum = 0;                        // for PLUS and MOINS
    int petiteSuite = 0;
    int grandeSuite = 0;
    int brelan = 0;                     // 3 x the face shown three times or more
    int full = 0;
    int carre = 0;
    int yam = 0;
};

// Every category's offer for a hand, in any order.
Offers evaluateHand(Hand hand);
// The message-line text for the best combination offered.
QString announcement(const Offers &offers);

// The score sheet's rows and the player's column.
inline constexpr int kPlayerColumn = 1;
inline constexpr int kRowBonus = 7, kRowTotal = 8, kRowPlus = 9, kRowMoins = 10, kRowPetiteSuite = 11,
                     kRowGrandeSuite = 12, kRowBrelan = 13, kRowFull = 14, kRowCarre = 15, kRowYam = 16,
                     kRowTotaux = 17;
inline constexpr int kPlusFrom = 21;            // PLUS takes a sum of 21 or more
inline constexpr int kMoinsUpTo = 20;           // MOINS a sum of 20 or less
inline constexpr int kBonusFrom = 63;           // face rows adding up to this earn the bonus
inline constexpr int kBonus = 50;

// The category (1..14, the PlayerScore slot) of a sheet row; 0 for the header and computed rows.
int categoryOfRow(int row);
// The points a category row takes for the offers; 0 when the hand does not qualify.
int pointsForRow(int row, const Offers &offers);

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
