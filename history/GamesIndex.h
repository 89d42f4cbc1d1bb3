// The file of games "Parties.txt" read from its end, a block at a time: the last games at once,
// earlier ones as they are asked for, the whole file in as many steps as it takes, whatever its
// size. Only where each readable game's line starts is kept, eight bytes a game; a game is read
// again from the file when it is wanted. The file is only read, never written.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <deque>
#include <functional>
#include <optional>

#include "match/Record.h"

namespace history {

class GamesIndex
{
public:
    // Which games it knows: the games of two alone, or every game, a table's too (the review's).
    enum class Kind { OfTwo, Every };
    // The file at path as it stands now: what is added to it later is not read. A missing file
    // holds no game and is no failure; something that is no regular file is never opened. A
    // table's game, known only to Kind::Every, is passed over and not counted as skipped.
    explicit GamesIndex(const QString &path, Kind kind = Kind::OfTwo);

    // Why the file could not be read, in the player's words; empty if all went well so far. The
    // reading stops at a failure, with what it had read.
    const QString &failure() const { return m_failure; }

    // Reads on towards the file's start until at least `games` more readable games are known and
    // at least `bytes` more bytes were read, or the start is reached; a call stops once it has
    // read kMaxReadBack bytes (a block more at the most), whatever they hold. `found`, if given,
    // gets each game read.
    void readBack(qsizetype games, qint64 bytes, const std::function<void(match::GameRecord &&)> &found = {});
    inline static constexpr qint64 kMaxReadBack = 4 * 1024 * 1024;
    // What one read of the file takes: a whole line of the longest a game reads, its end and the
    // end before it. A block that finds no line start in it ends inside a line too long to be a
    // game, which is skipped without being held.
    inline static constexpr qint64 kBlockBytes = match::kMaxLineBytes + 16;
    // Every line read, or the reading stopped at a failure.
    bool complete() const { return m_front <= m_first || !m_failure.isEmpty(); }

    // The readable games known so far, and the lines read that are no game the game can read
    // (the lines are those of game::HistoryLines: CR LF, LF or CR end one).
    qsizetype count() const { return qsizetype(m_starts.size()); }
    int skipped() const { return m_skipped; }

    // The game `age` games before the file's last (0: the last), read again from the file; none
    // when it does not read back (the file changed in place meanwhile).
    std::optional<match::GameRecord> game(qsizetype age) const;
    // Only its date, opponent and totals (match::headingOf).
    std::optional<match::GameRecord> heading(qsizetype age) const;

    // What a failure to read the file says, in the player's words.
    static QString unreadableReason();

private:
    bool readAt(qint64 from, qint64 length, QByteArray &into) const;
    bool readBlock(const std::function<void(match::GameRecord &&)> &found, qsizetype &games);
    void take(QByteArrayView line, qint64 start, const std::function<void(match::GameRecord &&)> &found,
              qsizetype &games);
    // The line that starts at `start`, at most `limit` bytes of it.
    QByteArray lineAt(qint64 start, qint64 limit) const;

    mutable QFile m_file;
    Kind m_kind;
    QString m_failure;
    qint64 m_first = 0;         // where the first line starts: after a UTF-8 byte-order mark
    qint64 m_end = 0;           // the file's size when it was opened: nothing after it is read
    // Every line from here to m_end is read, the lines before are not: m_front is the end, or
    // just after a line's end, or inside a line too long to read whose start is sought.
    qint64 m_front = 0;
    bool m_inLongLine = false;
    // Where each readable game's line starts, the last game first; grown in small blocks, never
    // copied whole as a vector would be when it grows.
    std::deque<qint64> m_starts;
    int m_skipped = 0;
    QByteArray m_block;         // what a block read holds, kept for the next
};

} // namespace history
