// The opponent switch ("Adversaire", also the key A): the original computer, the
// expert, a friend at the same table, or one of the computer's levels ("Débutant", "Moyen",
// "Fort"). The choice is remembered in the settings and applies from the next game, so that
// nothing interrupts a game; until then the switch shows it waiting. The solved table an opponent
// plays by is loaded in the background as soon as it is chosen, its progress shown on the switch:
// the expert's, of the computer's column, and Fort's, of the player's (the advice's own).
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

#include "advisor/TableLoader.h"
#include "game/GameState.h"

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

signals:
    // The next game's opponent is another one now.
    void chosenChanged(game::Adversary adversary);
    // A table a computer plays by is there, for good: the expert's or Fort's, told by its rules.
    void expertTableReady(std::shared_ptr<const advisor::Strategy> table);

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
    QHash<const advisor::TableLoader *, int> m_progress;   // how far each load has said it is
};

} // namespace opponent
