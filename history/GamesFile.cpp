// Reading and growing the file of games, with the care the history file gets.
#include "history/GamesFile.h"

#include <QCoreApplication>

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
    const LinesRead file = readLineFile(path, kMaxGamesBytes);
    read.tooLarge = file.tooLarge;
    read.failure = file.failure;
    for (qsizetype i = 0; i < file.lines.size(); ++i) {
        if (auto game = match::fromLine(file.lines.line(i)))
            (game->atTable() ? read.tables : read.games) << *std::move(game);
        else
            ++read.skipped;
    }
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
