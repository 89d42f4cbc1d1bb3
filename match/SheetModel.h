// The score sheet as a table over the match: every cell's text, by row and column as the sheet
// lays them out (headers, labels, points, bonus, totals). The grid on the window is its view.
#pragma once

#include <QAbstractTableModel>

namespace match {

class Match;

class SheetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    // Beside each cell's text (Qt::DisplayRole): game::sheet::kOpenRole and kPreviewRole.
    SheetModel(const Match &match, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    // The cell's text (Qt::DisplayRole).
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QString text(int col, int row) const;
    // What names a seat's column in full (its tooltip, what a screen reader says of its cells):
    // the header at a game of two, the seat's whole name at a table. Empty off the seats.
    QString columnName(int col) const;
    bool open(int col, int row) const;
    QString preview(int col, int row) const;

private:
    const Match &m_match;
    int m_columns;      // as many as the seats of the game, and the labels
};

} // namespace match
