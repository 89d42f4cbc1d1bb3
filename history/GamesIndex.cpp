// Reading the file of games backwards, by the line rules of the history's lines.
#include "history/GamesIndex.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "history/GamesFile.h"
#include "history/HistoryFile.h"

namespace history {

namespace {

// Enough of a line for its heading: the date, the opponent's name and two totals, or a table's
// seats and a total each.
constexpr qint64 kHeadingBytes = 128;

bool endsLine(char c)
{
    return c == '\n' || c == '\r';
}

} // namespace

QString GamesIndex::unreadableReason()
{
    //: Why the file of games (Parties.txt) could not be read, in a few words.
    return QCoreApplication::translate("Games", "lecture impossible");
}

GamesIndex::GamesIndex(const QString &path, Kind kind) : m_file(path), m_kind(kind)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;   // no game finished yet
    if (standsInTheWay(info)) {
        m_failure = notARegularFileReason();
        return;
    }
    // Read in blocks of its own: no buffer of QFile's beside them.
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_failure = unreadableReason();
        return;
    }
    m_end = m_file.size();
    // An editor may have put a UTF-8 byte-order mark in front: it belongs to no line.
    QByteArray head;
    if (!readAt(0, std::min<qint64>(3, m_end), head)) {
        m_failure = unreadableReason();
        return;
    }
    m_first = head == "\xEF\xBB\xBF" ? 3 : 0;
    m_front = m_end;
}

bool GamesIndex::readAt(qint64 from, qint64 length, QByteArray &into) const
{
    into.resize(length);
    if (length == 0)
        return true;
    return m_file.seek(from) && m_file.read(into.data(), length) == length;
}

void GamesIndex::readBack(qsizetype games, qint64 bytes, const std::function<void(match::GameRecord &&)> &found)
{
    const qint64 from = m_front;
    qsizetype got = 0;
    while (!complete() && (got < games || from - m_front < bytes) && from - m_front < kMaxReadBack) {
        if (!readBlock(found, got)) {
            m_failure = unreadableReason();
            return;
        }
    }
}

// Takes the lines that end in the block of bytes before m_front, the last first; the first line
// of the block waits for the next one unless the block starts the file. A block that holds no
// line start is inside a line too long to be a game: its start is sought block after block.
bool GamesIndex::readBlock(const std::function<void(match::GameRecord &&)> &found, qsizetype &games)
{
    const qint64 from = std::max(m_first, m_front - kBlockBytes);
    if (!readAt(from, m_front - from, m_block))
        return false;
    const char *b = m_block.constData();
    qint64 k = m_block.size();   // m_front, in the block
    if (m_inLongLine) {
        while (k > 0 && !endsLine(b[k - 1]))
            --k;
        if (k == 0 && from > m_first) {
            m_front = from;
            return true;
        }
        ++m_skipped;   // whatever it holds, too long for a game
        m_inLongLine = false;
        m_front = from + k;
        return true;
    }
    while (k > 0) {
        // The end of the line before k: CR LF, LF or CR; none only for the file's last line.
        qint64 end = k;
        if (endsLine(b[k - 1]))
            end = b[k - 1] == '\n' && k >= 2 && b[k - 2] == '\r' ? k - 2 : k - 1;
        qint64 start = end;
        while (start > 0 && !endsLine(b[start - 1]))
            --start;
        if (start == 0 && from > m_first) {
            // The line may begin before the block (an LF first in the block may follow a CR before
            // it too): within a block's length it is read with the next block; longer, it is no
            // game and only its start is sought.
            if (end > match::kMaxLineBytes) {
                m_inLongLine = true;
                m_front = from;
            }
            break;
        }
        take(QByteArrayView(b + start, end - start), from + start, found, games);
        k = start;
        m_front = from + k;
    }
    return true;
}

void GamesIndex::take(QByteArrayView line, qint64 start, const std::function<void(match::GameRecord &&)> &found,
                      qsizetype &games)
{
    std::optional<match::GameRecord> game = match::fromLine(line);
    if (!game) {
        ++m_skipped;
        return;
    }
    if (game->atTable() && m_kind == Kind::OfTwo)
        return;
    m_starts.push_back(start);
    ++games;
    if (found)
        found(*std::move(game));
}

QByteArray GamesIndex::lineAt(qint64 start, qint64 limit) const
{
    // A game's line is some 0.6 to 1.2 KB: a first read of a few KB mostly holds it whole.
    limit = std::min(limit, m_end - start);
    QByteArray bytes;
    for (qint64 length = std::min<qint64>(limit, 4096);; length = limit) {
        if (!readAt(start, length, bytes))
            return {};
        const auto stop = std::find_if(bytes.cbegin(), bytes.cend(), endsLine);
        if (stop != bytes.cend() || length == limit) {
            bytes.truncate(stop - bytes.cbegin());
            return bytes;
        }
    }
}

std::optional<match::GameRecord> GamesIndex::game(qsizetype age) const
{
    if (age < 0 || age >= count())
        return std::nullopt;
    // A game's line is at most kMaxLineBytes long; one byte more tells a longer one.
    const QByteArray line = lineAt(m_starts[size_t(age)], match::kMaxLineBytes + 1);
    return match::fromLine(line);
}

std::optional<match::GameRecord> GamesIndex::heading(qsizetype age) const
{
    if (age < 0 || age >= count())
        return std::nullopt;
    return match::headingOf(lineAt(m_starts[size_t(age)], kHeadingBytes));
}

} // namespace history
