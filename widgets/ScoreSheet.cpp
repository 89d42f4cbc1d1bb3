// The score sheet: categories and sides in, rows and columns of SG out.
#include "widgets/ScoreSheet.h"

#include "game/Sheet.h"
#include <QAbstractItemModel>
#include <algorithm>
#include "widgets/controls.h"

namespace widgets {

namespace sheet = game::sheet;
using game::Category;
using game::Seat;

ScoreSheet::ScoreSheet(TStringGrid *SG, const QAbstractItemModel &model)
    : m_sg(SG), m_model(model)
{
    QObject::connect(&model, &QAbstractItemModel::dataChanged, SG,
                     [this](const QModelIndex &from, const QModelIndex &to) { refresh(from, to); });
    // A game at a table of another size: a column a seat.
    QObject::connect(&model, &QAbstractItemModel::modelReset, SG, [this] { fitColumns(); });
    SG->CellTakes = [this](int col, int row) {
        return m_model.index(row, col).data(sheet::kOpenRole).toBool();
    };
}

QString ScoreSheet::text(int col, int row) const
{
    // The model takes the row first, the grid's methods the column first.
    return m_model.index(row, col).data().toString();
}

void ScoreSheet::reset()
{
    m_playing = game::kPlayerSeat;
    fitColumns();
    for (int row = 0; row < sheet::kRowCount; ++row)
        for (int col = 0; col < m_model.columnCount(); ++col)
            m_sg->setCells(col, row, row == sheet::kRowHeader ? fitted(col, text(col, row)) : text(col, row));
    // At a table the headers are short forms, each with the seat's whole name as its tooltip.
    for (int col = sheet::columnOf(game::kPlayerSeat); col < m_model.columnCount(); ++col)
        m_sg->setCellTip(col, sheet::kRowHeader, m_model.index(sheet::kRowHeader, col).data(Qt::ToolTipRole).toString());
}

QString ScoreSheet::fitted(int col, QString header) const
{
    // As many of its letters as its column shows whole (the text stands 2 pixels in, 1 from the line).
    const int room = m_sg->ColWidths(col) - 3;
    while (header.size() > 1 && m_sg->fontMetrics().horizontalAdvance(header) > room)
        header.chop(1);
    return header;
}

void ScoreSheet::fitColumns()
{
    const int columns = m_model.columnCount();
    if (columns == m_sg->columnCount())
        return;
    const int before = m_sg->columnCount();
    m_sg->setColCount(columns);
    for (int col = std::max(before, sheet::kColumnCount); col < columns; ++col)
        m_sg->setColWidths(col, sheet::kExtraSeatWidth);
}

void ScoreSheet::setPlaying(Seat seat)
{
    m_playing = seat;
}

int ScoreSheet::seats() const
{
    return m_model.columnCount() - sheet::columnOf(game::kPlayerSeat);
}

int ScoreSheet::playingColumn() const
{
    return sheet::columnOf(m_playing);
}

void ScoreSheet::setPlayWidths()
{
    for (int col = 0; col < m_sg->columnCount(); ++col)
        m_sg->setColWidths(col, col < sheet::kColumnCount ? sheet::kPlayWidths[col] : sheet::kExtraSeatWidth);
}

void ScoreSheet::refresh()
{
    refresh(m_model.index(0, 0), m_model.index(sheet::kRowCount - 1, m_model.columnCount() - 1));
}

void ScoreSheet::refresh(const QModelIndex &from, const QModelIndex &to)
{
    // The headers and labels are a fresh sheet's: a game changes only the seats' cells.
    const int firstCol = std::max(from.column(), sheet::columnOf(game::kPlayerSeat));
    const int lastCol = std::min(to.column(), sheet::columnOf(seats() - 1));
    for (int row = std::max(from.row(), 1); row <= to.row() && row < sheet::kRowCount; ++row)
        for (int col = firstCol; col <= lastCol; ++col) {
            m_sg->setCells(col, row, text(col, row));
            m_sg->setCellPreview(col, row, m_previewShown ? m_model.index(row, col).data(sheet::kPreviewRole).toString()
                                                          : QString());
        }
    // Whose cells are open may have changed under a still mouse.
    m_sg->viewport()->update();
}

void ScoreSheet::setPreviewShown(bool shown)
{
    m_previewShown = shown;
    refresh();
}

std::optional<Category> ScoreSheet::categoryAt(int x, int y, Seat *seat) const
{
    int col = -1, row = -1;
    m_sg->MouseToCell(x, y, col, row);
    const std::optional<Seat> s = sheet::seatAtColumn(col, seats());
    const std::optional<Category> category = sheet::categoryAtRow(row);
    if (!s || !category)
        return std::nullopt;
    if (seat)
        *seat = *s;
    return category;
}

void ScoreSheet::setCursor(std::optional<Category> category)
{
    m_sg->setCursorCell(playingColumn(), category ? sheet::rowOf(*category) : -1);
}

std::optional<Category> ScoreSheet::cursor() const
{
    // After the turn changes, a frame still lying in the other column counts as no cursor.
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
    // As with the cursor, a mark left in the other side's column is not reported.
    return m_sg->adviceCol() == playingColumn() ? sheet::categoryAtRow(m_sg->adviceRow()) : std::nullopt;
}

void ScoreSheet::setNote(Seat seat, Category category, const QString &note)
{
    m_sg->setCellNote(sheet::columnOf(seat), sheet::rowOf(category), note);
}

void ScoreSheet::setTip(Category category, const QString &tip)
{
    m_sg->setCellTip(playingColumn(), sheet::rowOf(category), tip);
}

void ScoreSheet::clearTips()
{
    // Every column: the tips of the turn before may lie over another seat's.
    for (Category category : game::kCategories)
        for (Seat seat = 0; seat < seats(); ++seat)
            m_sg->setCellTip(sheet::columnOf(seat), sheet::rowOf(category), QString());
}

} // namespace widgets
