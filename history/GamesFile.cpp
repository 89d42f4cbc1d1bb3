// Reading and growing the file of games, with the care the history file gets.
#include "history/GamesFile.h"

#include <QCoreApplication>

#include "history/GamesIndex.h"
#include "history/LineFile.h"

namespace history {

namespace {

QString unreviewableReason()
{
    //: Why a game's moves were not added to the file of games (Parties.txt), in a few words: the
    //: game's line would be too long for the review to read back.
    return QCoreApplication::translate("Games", "partie que la revue ne pourrait pas relire");
}

} // namespace

GamesRead readGames(const QString &path)
{
    GamesRead read;
    GamesIndex index(path, GamesIndex::Kind::Every);
    QList<match::GameRecord> latestFirst, tablesLatestFirst;
    while (!index.complete())
        index.readBack(0, GamesIndex::kMaxReadBack, [&](match::GameRecord &&game) {
            (game.atTable() ? tablesLatestFirst : latestFirst) << std::move(game);
        });
    if (!index.failure().isEmpty()) {
        read.failure = index.failure();
        return read;
    }
    read.games.reserve(latestFirst.size());
    std::move(latestFirst.rbegin(), latestFirst.rend(), std::back_inserter(read.games));
    read.tables.reserve(tablesLatestFirst.size());
    std::move(tablesLatestFirst.rbegin(), tablesLatestFirst.rend(), std::back_inserter(read.tables));
    read.skipped = index.skipped();
    return read;
}

bool appendGame(const QString &path, const match::GameRecord &game, QString *why)
{
    // Nothing is written past a limit of the reading: a game kept must be one that can be reviewed.
    const QByteArray line = match::toLine(game);
    if (line.size() > match::kMaxLineBytes) {
        if (why)
            *why = unreviewableReason();
        return false;
    }
    return appendLine(path, line, kMaxGamesBytes, why);
}

} // namespace history
