// The opponent switch ("Adversaire", also the key A): the original computer, the
// expert or a friend at the same table, or a table of up to six ("À plusieurs…"). The choice is remembered in the settings and applies from
// the next game, so that nothing interrupts a game; until then the switch shows it waiting. The expert's table is loaded in the background
// as soon as the expert is chosen, its progress shown on the switch.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "advisor/TableLoader.h"
#include "game/GameState.h"
#include "game/Seats.h"

class TSpeedButton;

namespace opponent {

class OpponentSwitch : public QObject
{
    Q_OBJECT
public:
    // Where the choice is remembered and the expert's table cached.
    struct Files
    {
        QString settings;
        QString cache;
    };

    // Reads the remembered choice: the first game is played against it.
    OpponentSwitch(TSpeedButton *Adversaire, Files files, QObject *parent);

    // What gets the expert's table: by default its cache, else a full solve written back to it.
    void setSolver(advisor::TableLoader::Solver solver) { m_loader->setSolver(std::move(solver)); }

    // The opponent of the next game.
    game::Adversary chosen() const { return m_chosen; }
    // The opponent of the game being played.
    game::Adversary current() const { return m_current; }
    // Chooses the next game's opponent, remembered when it can be saved.
    void choose(game::Adversary adversary);
    // The next of the three in turn (computer, expert, friend): the switch's click and the key A.
    void next();
    // A game starts, against the chosen opponent.
    void gameStarts();
    // Starts loading the expert's table when the expert plays or is chosen.
    void restore();
    bool tableReady() const { return m_loader->ready(); }

    // ---- The fourth choice, "À plusieurs…": a table of seats, which the table window sets.
    // The table of the next game; none: a game of two against chosen().
    const std::optional<game::Roster> &chosenTable() const { return m_chosenTable; }
    // The table of the game being played; none: a game of two against current().
    const std::optional<game::Roster> &currentTable() const { return m_currentTable; }
    // Plays that table from the next game (at once on a blank sheet), remembered in the settings
    // when `remember` (the command line's table is for this start alone).
    void chooseTable(const game::Roster &table, bool remember = true);
    // The next game's opponent differs from this one's (another opponent, or another table).
    bool waiting() const { return m_chosen != m_current || m_chosenTable != m_currentTable; }
    // The next game's opponent as the switch names it: "Expert", "À plusieurs (4)".
    QString chosenName() const;
    // The table last set, as the settings keep it even once another choice is made: the table
    // window opens on it. None when none was set or it does not read.
    std::optional<game::Roster> rememberedTable() const;

signals:
    // The next game's opponent is another one now.
    void chosenChanged(game::Adversary adversary);
    // The expert's table is there, for good.
    void expertTableReady(std::shared_ptr<const advisor::Strategy> table);
    // The round of choices reached "À plusieurs…": the table window is to open. Its answer is
    // chooseTable(), or choose() for the choice after it.
    void tableAsked();

private:
    void show(int percent = -1);
    // The expert sits at the table of the next game or of this one: its table is needed.
    bool expertAhead() const;

    TSpeedButton *m_button;
    Files m_files;
    advisor::TableLoader *m_loader;
    game::Adversary m_chosen = game::Adversary::Computer;
    game::Adversary m_current = game::Adversary::Computer;
    std::optional<game::Roster> m_chosenTable;
    std::optional<game::Roster> m_currentTable;
    int m_percent = -1;
};

} // namespace opponent
