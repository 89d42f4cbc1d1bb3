// What judges the finished games, for the review window and for the statistics' chart of the
// points lost: the player's solved table, and the reviews already made. The table is the
// advice's when it holds a whole one, else read from the advice's cache or solved in the
// background and written there; it stays once got. A game is weighed once: the statistics and
// the review ask for the same last game, and a game shown again is not weighed again.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "advisor/TableLoader.h"
#include "match/Record.h"
#include "review/Analysis.h"

namespace review {

class Reviewer : public QObject
{
    Q_OBJECT
public:
    struct Sources
    {
        QString gamesFile;          // the file of games, in the data folder
        QString cache;              // the advisor's cache of the player's table
        // The table the game already holds, if any (the advisor's); copied when it covers a whole game.
        std::function<const advisor::Strategy *()> heldTable;
        // Where the last game's losses turn by turn are kept from one start to the next, so that
        // the statistics' chart needs no table while that game is the last; none: not kept.
        QString lossesCache = {};
    };

    // The player's expected points lost turn by turn in a game, and what a perfect player averages.
    struct Losses
    {
        TurnLosses perTurn{};
        double perfectAverage = 0;
        friend bool operator==(const Losses &, const Losses &) = default;
    };

    Reviewer(Sources sources, QObject *parent);

    const Sources &sources() const { return m_sources; }
    // What gets the table when the reviewer has to: by default the cache, else a solve written to it.
    void setSolver(advisor::TableLoader::Solver solver);

    // Gets the table if it is not there: at once from the advice when it holds a whole one, else
    // in the background, ready() telling when it has come.
    void requestTable();
    bool hasTable() const { return m_table != nullptr; }
    const std::shared_ptr<const advisor::Strategy> &table() const { return m_table; }
    bool solving() const;
    int progressMade() const { return m_progress; }    // 0..100 while it is got

    // The review of `game`, weighed the first time it is asked for; none until the table is there.
    // What it points to holds until the next call: a caller that keeps it copies it.
    const GameReview *reviewOf(const match::GameRecord &game);

    // The player's losses in `game`, as its review has them: from the losses' cache when they are
    // that game's, else weighed once the table is there (and kept in the cache); none until then.
    std::optional<Losses> playersLosses(const match::GameRecord &game);

    // The last game of the file that reads, as the review opens on it, read afresh: none when the
    // file holds none in its last kMaxReadBack bytes, or cannot be read (`failure`, if given, then
    // says why in the player's words).
    std::optional<match::GameRecord> lastGame(QString *failure = nullptr) const;

signals:
    void progress(int percent);
    void ready();

private:
    Sources m_sources;
    advisor::TableLoader *m_loader = nullptr;
    advisor::TableLoader::Solver m_solver;
    std::shared_ptr<const advisor::Strategy> m_table;
    int m_progress = 0;
    // The last games weighed, the latest last; a few are enough, each review some kilobytes.
    QList<std::pair<match::GameRecord, GameReview>> m_made;
    // The losses' cache as read or written last: the game's line's digest, and its losses.
    std::optional<std::pair<QByteArray, Losses>> m_kept;
    static constexpr int kKept = 8;
};

} // namespace review
