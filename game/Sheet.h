// The score sheet, defined once: its columns, rows, labels, the category of each row, and how a
// grand total is padded for the verdict and the history. The rules speak categories and seats;
// only the sheet's owner and the layout go through rows and columns.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>
#include <string_view>

#include "game/Category.h"
#include "game/Seats.h"

namespace game::sheet {

// The labels, then a column a seat in playing order. The window lays out a table of two.
inline constexpr int kLabelColumn = 0;
constexpr int columnOf(Seat seat) { return kLabelColumn + 1 + seat; }
inline constexpr int kPlayerColumn = columnOf(kPlayerSeat);
inline constexpr int kCpuColumn = columnOf(kPlayerSeat + 1);   // the second seat's, "CPU" or "AMI"
inline constexpr int kColumnCount = columnOf(2);
// A table of more seats has one more column a seat; the sheet of the most seats has these.
constexpr int columnCountFor(int seats) { return columnOf(seats); }
inline constexpr int kMaxColumnCount = columnCountFor(kMaxSeats);
inline constexpr int kRowCount = 18;

inline constexpr int kRowHeader = 0;
inline constexpr int kRowBonus = 7, kRowTotal = 8, kRowPlus = 9, kRowMoins = 10, kRowPetiteSuite = 11,
                     kRowGrandeSuite = 12, kRowBrelan = 13, kRowFull = 14, kRowCarre = 15, kRowYam = 16,
                     kRowTotaux = 17;
inline constexpr int kLastCategoryRow = kRowYam;
using game::kCategoryCount;
// Beside each cell's text, in the sheet's table: whether the side in play may still fill it (a
// bool), and what the hand waiting to be placed would score there (a string; empty without one).
inline constexpr int kOpenRole = Qt::UserRole + 1;
inline constexpr int kPreviewRole = Qt::UserRole + 2;
// The computed rows, in the order a fresh sheet writes their "0".
inline constexpr std::array<int, 3> kComputedRows = {kRowTotaux, kRowBonus, kRowTotal};

// Column widths as the layout has them, and as a game plays with them.
inline constexpr std::array<int, kColumnCount> kLayoutWidths = {52, 46, 52};
inline constexpr std::array<int, kColumnCount> kPlayWidths = {60, 34, 34};
// Every seat's column after the second, as the second is, in play and in the layout alike.
inline constexpr int kExtraSeatWidth = kPlayWidths[kCpuColumn];

// The sheet's texts, in the "Sheet" context: shown through header(), label() and the spoken names.
// Row 0 of each column. "JC" heads the label column: the game's own mark, kept as it is.
inline constexpr std::array<std::string_view, kColumnCount> kHeaders = {
    //: The sheet's top-left corner: the game's own mark, no word; keep it.
    QT_TRANSLATE_NOOP("Sheet", "   JC"),
    //: Heads the player's column.
    QT_TRANSLATE_NOOP("Sheet", "MOI"),
    //: Heads the computer's column.
    QT_TRANSLATE_NOOP("Sheet", "CPU"),
};
// Column 0 of rows 1..17; the leading spaces centre the labels in the 60-pixel column.
inline constexpr std::array<std::string_view, kRowCount> kLabels = {
    QT_TRANSLATE_NOOP("Sheet", "   JC"),  "    1", "    2", "    3", "    4", "    5", "    6",
    //: The upper bonus row (50 points at 63 or more).
    QT_TRANSLATE_NOOP("Sheet", " BONUS"),
    //: The upper total row: the six face rows and the bonus.
    QT_TRANSLATE_NOOP("Sheet", " TOTAL"),
    //: A sum of the five dice of 21 or more.
    QT_TRANSLATE_NOOP("Sheet", "  PLUS"),
    //: A sum of the five dice of 20 or less.
    QT_TRANSLATE_NOOP("Sheet", " MOINS"),
    //: The small straight, 1-2-3-4-5.
    QT_TRANSLATE_NOOP("Sheet", "-SUITE"),
    //: The large straight, 2-3-4-5-6.
    QT_TRANSLATE_NOOP("Sheet", "+SUITE"),
    //: Three of a kind.
    QT_TRANSLATE_NOOP("Sheet", " BRELAN"),
    //: Full house.
    QT_TRANSLATE_NOOP("Sheet", "  FULL"),
    //: Four of a kind.
    QT_TRANSLATE_NOOP("Sheet", " CARRE"),
    //: Five of a kind.
    QT_TRANSLATE_NOOP("Sheet", "  YAM"),
    //: The grand total row.
    QT_TRANSLATE_NOOP("Sheet", "TOTAUX"),
};

// What a screen reader calls each row.
inline constexpr std::array<std::string_view, kRowCount> kSpokenRows = {
    //: What a screen reader calls the sheet's label column.
    QT_TRANSLATE_NOOP("Sheet", "Catégorie"),
    QT_TRANSLATE_NOOP("Sheet", "Un"), QT_TRANSLATE_NOOP("Sheet", "Deux"), QT_TRANSLATE_NOOP("Sheet", "Trois"),
    QT_TRANSLATE_NOOP("Sheet", "Quatre"), QT_TRANSLATE_NOOP("Sheet", "Cinq"), QT_TRANSLATE_NOOP("Sheet", "Six"),
    QT_TRANSLATE_NOOP("Sheet", "Bonus"), QT_TRANSLATE_NOOP("Sheet", "Total"),
    QT_TRANSLATE_NOOP("Sheet", "Plus"), QT_TRANSLATE_NOOP("Sheet", "Moins"),
    QT_TRANSLATE_NOOP("Sheet", "Petite suite"), QT_TRANSLATE_NOOP("Sheet", "Grande suite"),
    QT_TRANSLATE_NOOP("Sheet", "Brelan"), QT_TRANSLATE_NOOP("Sheet", "Full"), QT_TRANSLATE_NOOP("Sheet", "Carré"),
    QT_TRANSLATE_NOOP("Sheet", "Yam"), QT_TRANSLATE_NOOP("Sheet", "Totaux"),
};

inline QString translated(std::string_view source) { return QCoreApplication::translate("Sheet", source.data()); }
// Row 0 of a column, and column 0 of a row, as the sheet shows them.
inline QString header(int col) { return translated(kHeaders[col]); }
inline QString label(int row) { return translated(kLabels[row]); }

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
// The category a row holds; none for the header and the computed rows.
constexpr std::optional<Category> categoryAtRow(int row)
{
    const int n = categoryOfRow(row);
    return n == 0 ? std::nullopt : std::optional<Category>(categoryNumbered(n));
}
// The seat a column holds, at a table of that many seats; none for the label column.
constexpr std::optional<Seat> seatAtColumn(int col, int seats)
{
    const Seat seat = col - columnOf(kPlayerSeat);
    return seat >= 0 && seat < seats ? std::optional<Seat>(seat) : std::nullopt;
}

// What a screen reader and the advice's tips call a category: "Brelan", "Petite suite".
inline QString spokenName(Category c) { return translated(kSpokenRows[rowOf(c)]); }

// A grand total as the verdict and the history show it: empty reads "000", shorter texts get
// leading zeros up to three characters, longer ones stay as they are. "7" -> "007", "57" -> "057".
inline QString padTotal(const QString &total)
{
    return total.isEmpty() ? QStringLiteral("000") : total.rightJustified(3, QLatin1Char('0'));
}

// The computer's column earns its bonus one point before the player's: 62 in its face rows.
inline constexpr int kCpuBonusFrom = 62;
inline constexpr int kCpuBonus = 50;

} // namespace game::sheet
