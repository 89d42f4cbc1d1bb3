// What the advice shows on the table: a gold bar under each die that perfect play keeps, a quiet
// mark on the best cell, and on each open cell of the player's column its points now and the
// final total to expect. Screen readers hear the advice with each die.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "advisor/Advisor.h"
#include "game/Category.h"

class QWidget;

namespace widgets {
class ScoreSheet;
class Tray;
}

namespace advisor {

class KeepMark;

class AdviceMarks
{
public:
    // The bars are children of window, over the tray's dice.
    AdviceMarks(QWidget *window, const widgets::Tray &tray, widgets::ScoreSheet &sheet);

    void clear();
    // Bars under the dice to keep (0..4 for dice 1..5).
    void showKeep(const std::array<bool, 5> &keep);
    // The final hand's open cells, best first: tips on each, the mark on the first.
    void showCells(const std::vector<CellAdvice> &cells);

    // Dice 1..5 with a bar shown; element 0 unused.
    std::array<bool, 6> markedDice() const;
    std::optional<game::Category> markedCategory() const { return m_marked; }

private:
    void setAdvised(int die, bool advised);

    QWidget *m_window;
    const widgets::Tray &m_tray;
    widgets::ScoreSheet &m_sheet;
    std::array<KeepMark *, 6> m_bars{};
    std::optional<game::Category> m_marked;
};

} // namespace advisor
