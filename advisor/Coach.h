// "Conseil": the advisor at the table. Switched on, it marks the dice that perfect play keeps and
// the kept dice it would throw again, the cell it fills, and tells on each open "MOI" cell what it
// scores now and the final total to expect from there (on a friend's turn, on the friend's "AMI"
// column). It reads the game and never changes it. Two parts do the work: the switch and its
// table (AdviceSwitch), and what is shown (AdviceMarks). What each decision cost is the review's
// to weigh, once the game is over (review/Analysis.h).
#pragma once

#include <QObject>
#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "advisor/AdviceSwitch.h"
#include "advisor/Advisor.h"
#include "game/AdviceShown.h"
#include "game/GameState.h"
#include "game/Table.h"

class QWidget;
class TSpeedButton;

namespace widgets {
class ScoreSheet;
class Tray;
}

namespace advisor {

class AdviceMarks;

class Coach : public QObject
{
    Q_OBJECT
public:
    using Files = AdviceSwitch::Files;
    using Solver = AdviceSwitch::Solver;

    // window holds the marks under the dice; Conseil is the switch.
    // markName: what a screen reader calls the mark on a die.
    Coach(QWidget *window, const game::TableView &match, const widgets::Tray &tray, widgets::ScoreSheet &sheet,
          TSpeedButton *Conseil, Files files, std::function<QString(int, game::DieAdvice)> markName, QObject *parent);
    ~Coach() override;

    void setSolver(Solver solver) { m_switch->setSolver(std::move(solver)); }

    // Reads the remembered switch; on, the table is loaded in the background.
    void restore() { m_switch->restore(); }
    bool isOn() const { return m_switch->isOn(); }
    void setOn(bool on) { m_switch->setOn(on); }
    void toggle() { setOn(!isOn()); }
    // The table is there: advice is shown while the switch is on.
    bool ready() const { return m_switch->ready(); }
    // The plates and the best cell shown now; nothing while it is off.
    const game::AdviceShown &shown() const;
    const Strategy *strategy() const { return m_switch->strategy(); }

    // The turn moved on (a die landed or was kept, the hand was evaluated, a new turn, a
    // placement taken back): the marks and the sheet's tips follow.
    void refresh();
    // "Lancer les Dés" for the second or third throw: the free dice leave their places.
    void throwing();
    void newGame();

    // What the marks show, for the tests and the screen reader: the dice to keep (1..5), the kept
    // dice that perfect play would throw again (1..5), and the best row on the sheet (0 when none
    // is marked).
    std::array<bool, 6> markedDice() const;
    std::array<bool, 6> diceToThrowAgain() const;
    int markedRow() const;

signals:
    void becameReady();

private:
    Position position() const;
    std::array<bool, 5> keptDice() const;
    bool diceAtRest() const;

    const game::TableView &m_match;
    const game::GameState &m_state;
    AdviceSwitch *m_switch;
    std::unique_ptr<AdviceMarks> m_marks;
};

} // namespace advisor
