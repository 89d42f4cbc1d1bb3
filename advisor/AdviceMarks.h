// What the advice shows on the table: on each die (its front, or its side when another die lies
// over the front), a gold plate with a tick where perfect play keeps the die, a red one with a
// cross where it would throw again a die the player kept; a quiet mark on the best cell, and on
// each open cell of the player's column its points now and the final total to expect. Screen
// readers hear the advice with each die.
#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "advisor/Advisor.h"
#include "game/Category.h"
#include "game/AdviceShown.h"
#include "game/GameState.h"
#include "game/Table.h"

class QWidget;

namespace widgets {
class ScoreSheet;
class Tray;
}

namespace advisor {

class DieMark;

using game::DieAdvice;
// What a screen reader calls the mark the advice puts on a die (speech::Sentences::adviceMark).
using MarkName = std::function<QString(int die, DieAdvice advice)>;

class AdviceMarks
{
public:
    // The plates are children of window, over the tray's dice; what they show is kept as data too,
    // for a screen reader.
    AdviceMarks(QWidget *window, const game::TableView &match, const widgets::Tray &tray, widgets::ScoreSheet &sheet,
                MarkName markName);

    void clear();
    // The dice to keep (0..4 for dice 1..5): a keep plate on each, a release plate on each die
    // the player kept that is not among them; keeping none, a throw-again plate on each free die.
    void showKeep(const std::array<bool, 5> &keep);
    // The final hand's open cells, best first: tips on each, the mark on the first.
    void showCells(const std::vector<CellAdvice> &cells);
    // What is shown now, for a screen reader and the ledger.
    const game::AdviceShown &shown() const { return m_shown; }


private:
    void show(int die, DieAdvice advice);

    const game::TableView &m_match;
    const widgets::Tray &m_tray;
    widgets::ScoreSheet &m_sheet;
    std::array<DieMark *, 6> m_plates{};
    game::AdviceShown m_shown;
};

} // namespace advisor
