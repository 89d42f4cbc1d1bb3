// "Conseil": the advisor at the table. Switched on, it marks the dice that perfect play keeps,
// the cell it fills, and tells on each open "MOI" cell what it scores now and the final total
// to expect from there. The table behind it is solved (or read from its cache) in a background
// thread the first time it is switched on; the game never waits for it. Switched off, it shows
// nothing and has loaded nothing.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "advisor/Advisor.h"
#include "app/GameState.h"

class QWidget;
class TImage;
class TLabel;
class TSpeedButton;
class TStringGrid;

namespace advisor {

class KeepMark;

// The controls the advice reads and marks; dice and keep marks count from 1 (element 0 unused).
struct CoachControls
{
    QWidget *window = nullptr;          // holds the advice marks under the dice
    std::array<TImage *, 6> dice{};
    std::array<TLabel *, 6> marks{};    // the "GARDER" marks: a die is kept while its mark is shown
    TStringGrid *SG = nullptr;
    TSpeedButton *Conseil = nullptr;    // the switch
};

class Coach : public QObject
{
    Q_OBJECT
public:
    // Where the switch is remembered and the solved table cached.
    struct Files
    {
        QString settings;
        QString cache;
    };
    using Solver = std::function<std::optional<Strategy>(const std::function<void(int)> &progress,
                                                         const std::atomic<bool> *cancel)>;

    Coach(const CoachControls &controls, app::GameState &state, Files files, QObject *parent);
    ~Coach() override;

    // What gets the table: by default the cache, else a full solve written back to the cache.
    void setSolver(Solver solver) { m_solver = std::move(solver); }

    // Reads the remembered switch; on, the table is loaded in the background.
    void restore();
    bool isOn() const { return m_on; }
    void setOn(bool on);
    void toggle() { setOn(!m_on); }
    // The table is there: advice is shown while the switch is on.
    bool ready() const { return m_strategy != nullptr; }
    const Strategy *strategy() const { return m_strategy.get(); }

    // The turn moved on (a die landed or was kept, the hand was evaluated, a new turn): the
    // marks and the sheet's tips follow.
    void refresh();
    // The player's decisions, each weighed against the best one before it is carried out.
    void throwing();            // "Lancer les Dés" for the second or third throw: the dice kept
    void stoppingEarly();       // "Valider" before the third throw: the five dice kept
    void placing(int category); // the hand placed in that category
    void newGame();

    // Expected points lost at each of this game's turns (1..14, by the turn they were lost in),
    // the decisions made with the advisor ready; the last game's once a new one has none yet.
    const std::array<double, 15> &lostPerTurn() const;
    bool hasLosses() const;

    // What the marks show, for the tests and the screen reader: the dice to keep (1..5) and the
    // best row on the sheet (0 when none is marked).
    std::array<bool, 6> markedDice() const;
    int markedRow() const;

signals:
    void becameReady();

private:
    void startLoading();
    void adopt(std::shared_ptr<const Strategy> strategy);
    void showProgress(int percent);
    void clearMarks();
    void setAdvised(int die, bool advised);
    Position position() const;
    scoring::Hand currentDice() const;
    std::array<bool, 5> keptDice() const;
    bool diceAtRest() const;
    void addLoss(double loss);
    void weighKeep(const std::array<bool, 5> &keep);

    CoachControls m_c;
    app::GameState &m_state;
    Files m_files;
    Solver m_solver;
    bool m_on = false;
    std::shared_ptr<const Strategy> m_strategy;
    std::array<KeepMark *, 6> m_keepMarks{};
    int m_markedRow = 0;

    std::array<double, 15> m_lost{};
    std::array<double, 15> m_lastGameLost{};
    bool m_anyLoss = false, m_lastGameAnyLoss = false;

    std::atomic<bool> m_cancel{false};
    std::thread m_worker;
    bool m_loading = false;
};

} // namespace advisor
