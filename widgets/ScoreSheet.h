// The score sheet by side and category: the grid SG holds the scores (a category is taken once
// its cell holds a text), and this is the one place that turns categories into rows and reads or
// writes its cells.
#pragma once

#include <QString>
#include <optional>

#include "game/Category.h"

class TStringGrid;

namespace widgets {

class ScoreSheet
{
public:
    explicit ScoreSheet(TStringGrid *SG);

    TStringGrid *grid() const { return m_sg; }

    // A fresh sheet: headers, labels, empty cells and "0" in the computed rows; the player's
    // column is the one in play.
    void reset();
    // Who plays the second column from the next reset on: its header ("AMI" for a friend), also
    // what a screen reader calls its cells.
    void setOpponentHeader(const QString &header);
    // The column in play: the keyboard's frame, the advice's mark and its tips go over it.
    void setPlaying(game::Side side);
    game::Side playing() const { return m_playing; }
    // The column widths a game plays with.
    void setPlayWidths();

    bool isTaken(game::Side side, game::Category category) const;
    // What a placed cell holds, as a number (0 when empty).
    int points(game::Side side, game::Category category) const;
    void place(game::Side side, game::Category category, int points);

    // The computed rows of a side.
    void setBonus(game::Side side, int bonus);
    void setTotal(game::Side side, int total);
    void setGrandTotal(game::Side side, int grandTotal);
    // What heads a side's column ("MOI", "CPU"), as it reads.
    QString heading(game::Side side) const;
    int bonus(game::Side side) const;
    // The TOTAUX cell as it reads, for the verdict and the history.
    QString grandTotalText(game::Side side) const;
    // Pads both grand totals as the end of a game shows them ("57" -> "057").
    void padGrandTotals();

    // The category and side under a button released at (x, y); none off the categories.
    std::optional<game::Category> categoryAt(int x, int y, game::Side *side) const;

    // The open category of the side's column after `from` going by step (+1 down, -1 up); from
    // none, the first one from the top going down, from the bottom going up. None when there is
    // no more.
    std::optional<game::Category> nextOpen(game::Side side, std::optional<game::Category> from, int step) const;

    // The keyboard's frame over a cell of the column in play; none: no frame. Read: a screen
    // reader reads the cell now (the frame moved by a key).
    void setCursor(std::optional<game::Category> category, bool read = false);
    std::optional<game::Category> cursor() const;

    // The advice's quiet mark and its tips over the column in play.
    void setAdvice(std::optional<game::Category> category);
    std::optional<game::Category> advice() const;
    void setTip(game::Category category, const QString &tip);
    void clearTips();

    // What a screen reader adds after a cell of the side's column ("12 points maintenant");
    // empty: nothing.
    void setNote(game::Side side, game::Category category, const QString &note);

private:
    int playingColumn() const;

    TStringGrid *m_sg;
    QString m_opponentHeader;
    game::Side m_playing = game::Side::Player;
};

} // namespace widgets
