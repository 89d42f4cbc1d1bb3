// The player's scoring: the thrown hand gathered and evaluated, its offers announced, and the
// score placed by a click in the "MOI" column.
#pragma once

#include <QObject>
#include <array>

#include "app/GameState.h"

class QAbstractButton;
class QTimer;
class TImage;
class TLabel;
class TStringGrid;

namespace scoring {

// The controls scoring reads and switches; dice and marks count from 1 (element 0 unused).
struct ScoringControls
{
    std::array<TImage *, 6> dice{};     // a kept die's Tag is its face
    std::array<TLabel *, 6> marks{};    // a die is kept while its mark is on the window
    TStringGrid *SG = nullptr;
    TLabel *Label5 = nullptr;
    QAbstractButton *LanceD = nullptr;
    QAbstractButton *Valider = nullptr;
};

class PlayerScoring : public QObject
{
    Q_OBJECT
public:
    PlayerScoring(const ScoringControls &controls, app::GameState &state, QObject *parent);

    QTimer *gatherTimer() const { return m_timer; }     // Timer6

    // The last throw is made: gather its hand on the next tick.
    void startGathering();
    // A tick of Timer6: the five faces gathered, sorted, then evaluated.
    void gather();
    // "Valider avant le 3ème Lancé": ends the throws early, or evaluates the gathered hand.
    void validate();
    // A button released over the sheet at (x, y): the hand placed in the "MOI" cell there.
    void place(int x, int y);

    // The keyboard's cursor over the open "MOI" cells, shown while the sheet takes a choice.
    // Moves to the next open cell up (step -1) or down (+1).
    void moveCursor(int step);
    // An arrow key has been pressed since the sheet opened: Return then places at the cursor.
    bool cursorMoved() const { return m_cursorMoved; }
    // Places the hand at the cursor, exactly as a left click on that cell.
    void placeAtCursor();

signals:
    // "Valider" stops the throws before the third: the dice on the table are the hand.
    void stoppingEarly();
    // The hand is evaluated and announced; the sheet takes a choice.
    void evaluated();
    // The hand is about to be placed in that category (1..14).
    void aboutToPlace(int category);
    // A score was placed: the computer plays, and the player's next turn opens.
    void placed();

private:
    void showCursor();
    int openRow(int from, int step) const;

    ScoringControls m_c;
    app::GameState &m_state;
    QTimer *m_timer;
    bool m_cursorMoved = false;
};

} // namespace scoring
