// The score sheet by side and category: the grid SG is a view of the sheet's table over the match
// (match::SheetModel), its cells written from that data and never read back; this is the one place
// that turns categories into rows and columns on the window.
#pragma once

#include <QModelIndex>
#include <QString>
#include <optional>

#include "game/Category.h"
#include "game/Seats.h"

class TStringGrid;

class QAbstractItemModel;

namespace widgets {

class ScoreSheet
{
public:
    // SG shows model, which it follows from then on.
    ScoreSheet(TStringGrid *SG, const QAbstractItemModel &model);

    TStringGrid *grid() const { return m_sg; }

    // A fresh sheet: headers, labels, empty cells and "0" in the computed rows; the player's
    // column is the one in play.
    void reset();
    // The column in play: the keyboard's frame, the advice's mark and its tips go over it.
    void setPlaying(game::Seat seat);
    game::Seat playing() const { return m_playing; }
    // The column widths a game plays with.
    void setPlayWidths();
    // A column a seat of the model's game, the new ones as wide as the second seat's.
    void fitColumns();

    // Writes the seats' cells from the table: points, bonus, totals, and the preview; the second
    // form only those between two of the model's cells.
    void refresh();
    void refresh(const QModelIndex &from, const QModelIndex &to);

    // Faintly in each open cell of the column in play, once its hand is announced: what the hand
    // would score there. Off, the sheet shows only the scores placed.
    void setPreviewShown(bool shown);
    bool previewShown() const { return m_previewShown; }

    // The category and seat under a button released at (x, y); none off the categories.
    std::optional<game::Category> categoryAt(int x, int y, game::Seat *seat) const;

    // The keyboard's frame over a cell of the column in play; none: no frame.
    void setCursor(std::optional<game::Category> category);
    std::optional<game::Category> cursor() const;

    // The advice's quiet mark and its tips over the column in play.
    void setAdvice(std::optional<game::Category> category);
    std::optional<game::Category> advice() const;
    void setTip(game::Category category, const QString &tip);
    void clearTips();

    // What a screen reader adds after a cell of the seat's column ("12 points maintenant");
    // empty: nothing.
    void setNote(game::Seat seat, game::Category category, const QString &note);

private:
    int playingColumn() const;
    // The seats the model has a column for.
    int seats() const;

    TStringGrid *m_sg;
    QString text(int col, int row) const;
    // A header as its column shows it: cut to what the column's width holds.
    QString fitted(int col, QString header) const;

    const QAbstractItemModel &m_model;
    game::Seat m_playing = game::kPlayerSeat;
    bool m_previewShown = false;
};

} // namespace widgets
