// The opponent switch ("Adversaire", also the key A): the original computer, the
// expert, a friend at the same table, one of the computer's levels ("Débutant", "Moyen",
// "Fort"), or a table of up to six ("À plusieurs…"). The choice is remembered in the settings and
// applies from the next game, so that nothing interrupts a game; until then the switch shows it
// waiting. The solved table an opponent plays by is loaded in the background as soon as it is
// chosen, its progress shown on the switch: the expert's, of the computer's column, and Fort's, of
// the player's (the advice's own).
#pragma once

#include <QHash>
#include <QList>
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
    // Where the choice is remembered and the tables cached: the expert's, and the player's.
    struct Files
    {
        QString settings;
        QString cache;
        QString playerCache;
    };

    // Reads the remembered choice: the first game is played against it.
    OpponentSwitch(TSpeedButton *Adversaire, Files files, QObject *parent);

    // What gets the table of those rules (the expert's by default): by default its cache, else a
    // full solve written back to it.
    void setSolver(advisor::TableLoader::Solver solver, advisor::Rules rules = advisor::Rules::Computer)
    {
        loader(rules)->setSolver(std::move(solver));
    }

    // The opponent of the next game.
    game::Adversary chosen() const { return m_chosen; }
    // The opponent of the game being played.
    game::Adversary current() const { return m_current; }
    // Chooses the next game's opponent, remembered when it can be saved.
    void choose(game::Adversary adversary);
    // The next one in turn (computer, expert, friend, then the levels from Débutant to Fort): the
    // switch's click and the key A.
    void next();
    // A game starts, against the chosen opponent.
    void gameStarts();
    // Starts loading the table the opponent playing or chosen plays by.
    void restore();
    // The tables the opponents playing and chosen play by are there; with none to play by, the
    // expert's.
    bool tableReady() const;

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
    // A table a computer plays by is there, for good: the expert's or Fort's, told by its rules.
    void expertTableReady(std::shared_ptr<const advisor::Strategy> table);
    // The round of choices reached "À plusieurs…": the table window is to open. Its answer is
    // chooseTable(), or choose() for the choice after it.
    void tableAsked();

private:
    void show();
    advisor::TableLoader *loader(advisor::Rules rules) const { return rules == advisor::Rules::Player ? m_playerLoader : m_loader; }
    // The loaders of the tables the opponents playing and chosen play by.
    QList<advisor::TableLoader *> loadersWanted() const;

    TSpeedButton *m_button;
    Files m_files;
    advisor::TableLoader *m_loader;         // the expert's
    advisor::TableLoader *m_playerLoader;   // Fort's
    game::Adversary m_chosen = game::Adversary::Computer;
    game::Adversary m_current = game::Adversary::Computer;
    std::optional<game::Roster> m_chosenTable;
    std::optional<game::Roster> m_currentTable;
    QHash<const advisor::TableLoader *, int> m_progress;   // how far each load has said it is
};

} // namespace opponent
