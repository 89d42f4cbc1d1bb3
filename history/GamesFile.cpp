// Reading and growing the file of games, with the care the history file gets.
#include "history/GamesFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "game/SafeFile.h"
#include "history/GamesIndex.h"
#include "history/HistoryFile.h"

namespace history {

namespace {

QString tooLargeReason()
{
    //: Why a game was not added to the file of games (Parties.txt), in a few words; %1 is the
    //: largest file a game is added to, in megabytes (16).
    return QCoreApplication::translate("Games", "fichier de plus de %1 Mo, laissé tel quel")
        .arg(kMaxGamesBytes / (1024 * 1024));
}

QString unreviewableReason()
{
    //: Why a game's moves were not added to the file of games (Parties.txt), in a few words: the
    //: game's line would be too long for the review to read back.
    return QCoreApplication::translate("Games", "partie que la revue ne pourrait pas relire");
}

} // namespace

bool standsInTheWay(const QFileInfo &info)
{
    return (info.exists() || info.isSymLink()) && !info.isFile();
}

GamesRead readGames(const QString &path)
{
    GamesRead read;
    GamesIndex index(path);
    QList<match::GameRecord> latestFirst;
    while (!index.complete())
        index.readBack(0, GamesIndex::kMaxReadBack, [&](match::GameRecord &&game) { latestFirst << std::move(game); });
    if (!index.failure().isEmpty()) {
        read.failure = index.failure();
        return read;
    }
    read.games.reserve(latestFirst.size());
    std::move(latestFirst.rbegin(), latestFirst.rend(), std::back_inserter(read.games));
    read.skipped = index.skipped();
    return read;
}

bool appendGame(const QString &path, const match::GameRecord &game, QString *why)
{
    QString ignored;
    QString &reason = why ? *why : ignored;
    reason.clear();
    const QFileInfo info(path);
    if (!QFileInfo(info.absolutePath()).isDir()) {
        reason = writeFailureReason(true, false, QFileDevice::NoError);
        return false;
    }
    if (standsInTheWay(info)) {
        reason = notARegularFileReason();
        return false;
    }
    if (!game::mayWriteThrough(path)) {
        reason = game::linkRefusedReason();
        return false;
    }
    if (info.size() > kMaxGamesBytes) {
        reason = tooLargeReason();
        return false;
    }
    // A game kept must be one that can be reviewed: no line the reading would skip. And, as
    // before the reading took any size, no game past kMaxGamesBytes.
    const QByteArray line = match::toLine(game);
    if (line.size() > match::kMaxLineBytes) {
        reason = unreviewableReason();
        return false;
    }
    if (info.size() + line.size() + 4 > kMaxGamesBytes) {
        reason = tooLargeReason();
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        reason = writeFailureReason(false, false, file.error());
        return false;
    }
    const qint64 before = file.size();
    QByteArray bytes = line + "\r\n";
    if (before > 0) {
        // A last line left without its end (a cut write, an editor) would take the game onto it.
        // Unsure, a line end goes first anyway: an empty line is only skipped.
        QFile last(path);
        char end = 0;
        if (!(last.open(QIODevice::ReadOnly) && last.seek(before - 1) && last.getChar(&end) && (end == '\n' || end == '\r')))
            bytes.prepend("\r\n");
    }
    // Nothing is cut back on a failure: a half-written line is one more line the reading skips,
    // and a later game starts on a line of its own.
    if (file.write(bytes) == bytes.size() && file.flush())
        return true;
    reason = writeFailureReason(false, true, file.error());
    return false;
}

} // namespace history
