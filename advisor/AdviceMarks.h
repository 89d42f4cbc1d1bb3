// What the advice shows on the table: on the front of each die, a gold plate with a tick where
// perfect play keeps the die, a red one with a cross where it would throw again a die the player
// kept; a quiet mark on the best cell, and on each open cell of the player's column its points
// now and the final total to expect. Screen readers hear the advice with each die.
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

class DieMark;

// What the advice says of one die.
enum class DieAdvice { None, Keep, Release };

class AdviceMarks
{
public:
    // The plates are children of window, over the tray's dice.
    AdviceMarks(QWidget *window, const widgets::Tray &tray, widgets::ScoreSheet &sheet);

    void clear();
    // The dice to keep (0..4 for dice 1..5): a keep plate on each, a release plate on each die
    // the player kept that is not among them.
    void showKeep(const std::array<bool, 5> &keep);
    // The final hand's open cells, best first: tips on each, the mark on the first.
    void showCells(const std::vector<CellAdvice> &cells);

    // What the plate on die i (1..5) says.
    DieAdvice shown(int i) const;
    std::optional<game::Category> markedCategory() const { return m_marked; }

private:
    void show(int die, DieAdvice advice);

    const widgets::Tray &m_tray;
    widgets::ScoreSheet &m_sheet;
    std::array<DieMark *, 6> m_plates{};
    std::optional<game::Category> m_marked;
};

} // namespace advisor
