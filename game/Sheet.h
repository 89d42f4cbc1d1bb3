// The score sheet, defined once: its columns, rows, labels, the category of each row, and how a
// grand total is padded for the verdict and the history. The rules speak categories and sides;
// only the sheet's owner and the layout go through rows and columns.
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "game/Category.h"

namespace game::sheet {

inline constexpr int kColumnCount = 3;
inline constexpr int kRowCount = 18;
inline constexpr int kLabelColumn = 0, kPlayerColumn = 1, kCpuColumn = 2;

inline constexpr int kRowHeader = 0;
inline constexpr int kRowBonus = 7, kRowTotal = 8, kRowPlus = 9, kRowMoins = 10, kRowPetiteSuite = 11,
                     kRowGrandeSuite = 12, kRowBrelan = 13, kRowFull = 14, kRowCarre = 15, kRowYam = 16,
                     kRowTotaux = 17;
inline constexpr int kLastCategoryRow = kRowYam;
using game::kCategoryCount;
// The computed rows, in the order a fresh sheet writes their "0".
inline constexpr std::array<int, 3> kComputedRows = {kRowTotaux, kRowBonus, kRowTotal};

// Column widths as the layout has them, and as a game plays with them.
inline constexpr std::array<int, kColumnCount> kLayoutWidths = {52, 46, 52};
inline constexpr std::array<int, kColumnCount> kPlayWidths = {60, 34, 34};

// Row 0 of each column.
inline constexpr std::array<std::string_view, kColumnCount> kHeaders = {"   JC", "MOI", "CPU"};
// Column 0 of rows 1..17; the leading spaces align the labels.
inline constexpr std::array<std::string_view, kRowCount> kLabels = {
    "   JC",  "    1",  "    2",  "    3",   "    4",  "    5",  "    6",  " BONUS", " TOTAL",
    "  PLUS", " MOINS", "-SUITE", "+SUITE", " BRELAN", "  FULL", " CARRE", "  YAM",  "TOTAUX",
};

// What a screen reader calls each row.
inline constexpr std::array<std::string_view, kRowCount> kSpokenRows = {
    "Catégorie", "Un",    "Deux",         "Trois",        "Quatre", "Cinq", "Six",   "Bonus", "Total",
    "Plus",      "Moins", "Petite suite", "Grande suite", "Brelan", "Full", "Carré", "Yam",   "Totaux",
};

constexpr bool isFaceRow(int row) { return row >= 1 && row <= 6; }
constexpr bool isCategoryRow(int row) { return isFaceRow(row) || (row >= kRowPlus && row <= kRowYam); }
// A row's category: 1..14 in sheet order (faces 1 to 6, PLUS, MOINS, -SUITE, +SUITE, BRELAN, FULL,
// CARRE, YAM), the PlayerScore slot; 0 for the header and the computed rows.
constexpr int categoryOfRow(int row)
{
    return isFaceRow(row) ? row : isCategoryRow(row) ? row - 2 : 0;
}
constexpr int rowOfCategory(int category) { return category <= 6 ? category : category + 2; }

constexpr int rowOf(Category c) { return rowOfCategory(number(c)); }
constexpr int columnOf(Side side) { return side == Side::Player ? kPlayerColumn : kCpuColumn; }
// The category a row holds; none for the header and the computed rows.
constexpr std::optional<Category> categoryAtRow(int row)
{
    const int n = categoryOfRow(row);
    return n == 0 ? std::nullopt : std::optional<Category>(categoryNumbered(n));
}
// The side a column holds; none for the label column.
constexpr std::optional<Side> sideAtColumn(int col)
{
    return col == kPlayerColumn ? std::optional<Side>(Side::Player)
           : col == kCpuColumn  ? std::optional<Side>(Side::Cpu)
                                : std::nullopt;
}

inline QString text(std::string_view latin1) { return QString::fromLatin1(latin1.data(), qsizetype(latin1.size())); }

// What a screen reader and the advice's tips call a category: "Brelan", "Petite suite".
inline QString spokenName(Category c)
{
    const std::string_view name = kSpokenRows[rowOf(c)];
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

// A cell as a screen reader says it: "MOI, Brelan : 12", "CPU, Full : libre"; the label column and
// the header by what they are.
inline QString spoken(int col, int row, const QString &text)
{
    if (row < 0 || row >= kRowCount || col < 0 || col >= kColumnCount)
        return text;
    const QString what = QString::fromUtf8(kSpokenRows[row].data(), qsizetype(kSpokenRows[row].size()));
    if (row == kRowHeader)
        return col == kLabelColumn ? what : text;
    if (col == kLabelColumn)
        return what;
    return QStringLiteral("%1, %2 : %3")
        .arg(col == kPlayerColumn ? QStringLiteral("MOI") : QStringLiteral("CPU"), what,
             text.isEmpty() ? QStringLiteral("libre") : text);
}

// A grand total as the verdict and the history show it: empty reads "000", shorter texts get
// leading zeros up to three characters, longer ones stay as they are. "7" -> "007", "57" -> "057".
inline QString padTotal(const QString &total)
{
    return total.isEmpty() ? QStringLiteral("000") : total.rightJustified(3, QLatin1Char('0'));
}

} // namespace game::sheet
