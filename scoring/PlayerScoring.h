// The player's scoring: the thrown hand gathered and evaluated, and the score placed in a
// category of the player's column, by a click or at the keyboard's cursor. A friend at the table
// scores the same way in the second column, on the friend's turns.
#pragma once

#include <QObject>
#include <optional>

#include "game/Category.h"
#include "game/Table.h"

class QTimer;

namespace widgets {
class ScoreSheet;
}

namespace scoring {

class PlayerScoring : public QObject
{
    Q_OBJECT
public:
    // The match scores; the sheet shows where a click lands and the keyboard's cursor.
    PlayerScoring(game::Table &match, widgets::ScoreSheet &sheet, QObject *parent);

    QTimer *gatherTimer() const { return m_timer; }     // Timer6

    // The last throw is made: gather its hand on the next tick.
    void startGathering();
    // A tick of Timer6: the five faces gathered, sorted, then evaluated.
    void gather();
    // "Valider avant le 3ème Lancé": ends the throws early, or evaluates the gathered hand.
    void validate();
    // A button released over the sheet at (x, y): the hand placed in the cell there, if it lies in
    // the column of the side playing.
    void place(int x, int y);
    // The hand placed in that category of the playing side's column, if the sheet takes it now.
    void place(game::Category category);

    // The keyboard's cursor over the open cells of the side playing, shown while the sheet takes a choice.
    // Moves to the next open cell up (step -1) or down (+1), round from the last to the first.
    void moveCursor(int step);
    // An arrow key has been pressed since the sheet opened: Return then places at the cursor.
    bool cursorMoved() const { return m_cursorMoved; }
    // The cell under the keyboard's frame, if any.
    std::optional<game::Category> cursor() const;
    // Places the hand at the cursor, exactly as a left click on that cell.
    void placeAtCursor();

    // The sheet has just opened: the keyboard's cursor on its first open cell.
    void showCursor();

signals:
    // An arrow moved the cursor onto that cell, or found no other open cell to move to.
    void cursorOn(game::Category category);

private:
    game::Table &m_match;
    widgets::ScoreSheet &m_sheet;
    QTimer *m_timer;
    bool m_cursorMoved = false;
};

} // namespace scoring
