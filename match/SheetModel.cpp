// The sheet's cells, made from the match's data.
#include "match/SheetModel.h"

#include "game/Sheet.h"
#include "match/Match.h"

namespace match {

namespace sheet = game::sheet;

SheetModel::SheetModel(const Match &match, QObject *parent)
    : QAbstractTableModel(parent), m_match(match), m_columns(sheet::columnCountFor(match.roster().count()))
{
    // A new game, a take-back or the computer's move may change any cell, and a new game the
    // seats' headers; a new game at a table of another size the columns themselves.
    const auto all = [this] {
        if (const int columns = sheet::columnCountFor(m_match.roster().count()); columns != m_columns) {
            beginResetModel();
            m_columns = columns;
            endResetModel();
        }
        emit dataChanged(index(0, 0), index(sheet::kRowCount - 1, m_columns - 1));
    };
    connect(&match, &Match::sheetChanged, this, all);
    // A placement changes its seat's column: the cell, its totals, the previews beside it.
    const auto column = [this](game::Seat seat) {
        const int col = sheet::columnOf(seat);
        emit dataChanged(index(1, col), index(sheet::kRowCount - 1, col));
    };
    connect(&match, &Match::placed, this, column);
    connect(&match, &Match::cpuMoved, this, [column](const opponent::Move &, game::Seat seat) { column(seat); });
    // What a hand would score follows the hand, in the column of whoever plays.
    connect(&match, &Match::handAnnounced, this, [this, column] { column(m_match.playing()); });
    connect(&match, &Match::handCleared, this, column);
    // Which cells are open follows the turn: every seat's cells, the headers and labels aside.
    connect(&match, &Match::turnChanged, this, [this] {
        emit dataChanged(index(1, sheet::columnOf(game::kPlayerSeat)), index(sheet::kRowCount - 1, m_columns - 1));
    });
}

int SheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : sheet::kRowCount;
}

int SheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QVariant SheetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: return text(index.column(), index.row());
    case sheet::kOpenRole: return open(index.column(), index.row());
    case sheet::kPreviewRole: return preview(index.column(), index.row());
    case Qt::ToolTipRole:
        // At a table a header is a short form: its tooltip gives the whole name.
        if (index.row() == sheet::kRowHeader && m_match.roster().atTable())
            return game::capitalised(columnName(index.column()));
        return {};
    default: return {};
    }
}

bool SheetModel::open(int col, int row) const
{
    const std::optional<game::Seat> seat = sheet::seatAtColumn(col, m_match.roster().count());
    const std::optional<game::Category> c = sheet::categoryAtRow(row);
    return seat && c && *seat == m_match.playing() && !m_match.isTaken(*seat, *c);
}

QString SheetModel::preview(int col, int row) const
{
    if (!m_match.handWaiting() || !open(col, row))
        return {};
    return QString::number(m_match.handPoints(*sheet::categoryAtRow(row)));
}

QString SheetModel::columnName(int col) const
{
    const std::optional<game::Seat> seat = sheet::seatAtColumn(col, m_match.roster().count());
    return seat ? m_match.roster().name(*seat) : QString();
}

QString SheetModel::text(int col, int row) const
{
    const std::optional<game::Seat> seat = sheet::seatAtColumn(col, m_match.roster().count());
    if (row == sheet::kRowHeader)
        return seat ? m_match.roster().header(*seat) : sheet::header(col);
    if (!seat)
        return sheet::label(row);
    if (const std::optional<game::Category> c = sheet::categoryAtRow(row))
        return m_match.isTaken(*seat, *c) ? QString::number(m_match.points(*seat, *c)) : QString();
    switch (row) {
    case sheet::kRowBonus: return QString::number(m_match.bonus(*seat));
    case sheet::kRowTotal: return QString::number(m_match.total(*seat));
    case sheet::kRowTotaux: return m_match.grandTotalText(*seat);
    default: return {};
    }
}

} // namespace match
