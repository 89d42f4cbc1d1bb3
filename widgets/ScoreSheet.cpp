// The score sheet: categories and sides in, rows and columns of SG out.
#include "widgets/ScoreSheet.h"

#include "game/Sheet.h"
#include "widgets/controls.h"

namespace widgets {

namespace sheet = game::sheet;
using game::Category;
using game::Side;

ScoreSheet::ScoreSheet(TStringGrid *SG) : m_sg(SG), m_opponentHeader(sheet::header(sheet::kCpuColumn)) {}

void ScoreSheet::reset()
{
    m_playing = Side::Player;
    for (int col = 0; col < sheet::kColumnCount; ++col)
        m_sg->setCells(col, sheet::kRowHeader, col == sheet::kCpuColumn ? m_opponentHeader : sheet::header(col));
    for (int row = 1; row < sheet::kRowCount; ++row)
        m_sg->setCells(sheet::kLabelColumn, row, sheet::label(row));
    for (int row = 1; row < sheet::kRowCount; ++row) {
        m_sg->setCells(sheet::kPlayerColumn, row, QString());
        m_sg->setCells(sheet::kCpuColumn, row, QString());
    }
    for (int row : sheet::kComputedRows) {
        m_sg->setCells(sheet::kPlayerColumn, row, QStringLiteral("0"));
        m_sg->setCells(sheet::kCpuColumn, row, QStringLiteral("0"));
    }
}

void ScoreSheet::setOpponentHeader(const QString &header)
{
    m_opponentHeader = header;
    // A screen reader names each cell by its column's header: "AMI, Brelan : 12".
    m_sg->CellSpeech = [name = m_opponentHeader](int col, int row, const QString &text) {
        return sheet::spokenUnder(col == sheet::kCpuColumn ? name : sheet::header(col), col, row, text);
    };
}

void ScoreSheet::setPlaying(Side side)
{
    m_playing = side;
}

int ScoreSheet::playingColumn() const
{
    return sheet::columnOf(m_playing);
}

void ScoreSheet::setPlayWidths()
{
    for (int col = 0; col < sheet::kColumnCount; ++col)
        m_sg->setColWidths(col, sheet::kPlayWidths[col]);
}

bool ScoreSheet::isTaken(Side side, Category category) const
{
    return !m_sg->Cells(sheet::columnOf(side), sheet::rowOf(category)).isEmpty();
}

int ScoreSheet::points(Side side, Category category) const
{
    return m_sg->Cells(sheet::columnOf(side), sheet::rowOf(category)).toInt();
}

void ScoreSheet::place(Side side, Category category, int points)
{
    m_sg->setCells(sheet::columnOf(side), sheet::rowOf(category), QString::number(points));
}

void ScoreSheet::setBonus(Side side, int bonus)
{
    m_sg->setCells(sheet::columnOf(side), sheet::kRowBonus, QString::number(bonus));
}

void ScoreSheet::setTotal(Side side, int total)
{
    m_sg->setCells(sheet::columnOf(side), sheet::kRowTotal, QString::number(total));
}

void ScoreSheet::setGrandTotal(Side side, int grandTotal)
{
    m_sg->setCells(sheet::columnOf(side), sheet::kRowTotaux, QString::number(grandTotal));
}

QString ScoreSheet::heading(Side side) const
{
    return m_sg->Cells(sheet::columnOf(side), sheet::kRowHeader).trimmed();
}

int ScoreSheet::bonus(Side side) const
{
    return m_sg->Cells(sheet::columnOf(side), sheet::kRowBonus).trimmed().toInt();
}

QString ScoreSheet::grandTotalText(Side side) const
{
    return m_sg->Cells(sheet::columnOf(side), sheet::kRowTotaux);
}

void ScoreSheet::padGrandTotals()
{
    for (Side side : {Side::Player, Side::Cpu})
        m_sg->setCells(sheet::columnOf(side), sheet::kRowTotaux, sheet::padTotal(grandTotalText(side)));
}

std::optional<Category> ScoreSheet::categoryAt(int x, int y, Side *side) const
{
    int col = -1, row = -1;
    m_sg->MouseToCell(x, y, col, row);
    const std::optional<Side> s = sheet::sideAtColumn(col);
    const std::optional<Category> category = sheet::categoryAtRow(row);
    if (!s || !category)
        return std::nullopt;
    if (side)
        *side = *s;
    return category;
}

std::optional<Category> ScoreSheet::nextOpen(Side side, std::optional<Category> from, int step) const
{
    const int before = step > 0 ? 0 : game::kCategoryCount + 1;
    for (int n = (from ? game::number(*from) : before) + step; game::isValidCategory(n); n += step)
        if (!isTaken(side, game::categoryNumbered(n)))
            return game::categoryNumbered(n);
    return std::nullopt;
}

void ScoreSheet::setCursor(std::optional<Category> category, bool read)
{
    m_sg->setCursorCell(playingColumn(), category ? sheet::rowOf(*category) : -1, read);
}

std::optional<Category> ScoreSheet::cursor() const
{
    return m_sg->cursorCol() == playingColumn() ? sheet::categoryAtRow(m_sg->cursorRow()) : std::nullopt;
}

void ScoreSheet::setAdvice(std::optional<Category> category)
{
    if (category)
        m_sg->setAdviceCell(playingColumn(), sheet::rowOf(*category));
    else
        m_sg->setAdviceCell(-1, -1);
}

std::optional<Category> ScoreSheet::advice() const
{
    return m_sg->adviceCol() == playingColumn() ? sheet::categoryAtRow(m_sg->adviceRow()) : std::nullopt;
}

void ScoreSheet::setNote(Side side, Category category, const QString &note)
{
    m_sg->setCellNote(sheet::columnOf(side), sheet::rowOf(category), note);
}

void ScoreSheet::setTip(Category category, const QString &tip)
{
    m_sg->setCellTip(playingColumn(), sheet::rowOf(category), tip);
}

void ScoreSheet::clearTips()
{
    // Both columns: the tips of the turn before may lie over the other side's.
    for (Category category : game::kCategories)
        for (Side side : {Side::Player, Side::Cpu})
            m_sg->setCellTip(sheet::columnOf(side), sheet::rowOf(category), QString());
}

} // namespace widgets
