// The history file "Scores.txt" as plain values: its lines, the panel's two columns, its bytes.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFileDevice>
#include <QList>
#include <QString>
#include <QStringList>

#include "game/Category.h"

namespace history {

inline const QString kHistoryFile = QStringLiteral("Scores.txt");
inline const QString kExpertHistoryFile = QStringLiteral("ScoresExpert.txt");

// The file of the games against that opponent, in the game's folder.
inline QString historyFileOf(game::Adversary opponent)
{
    return opponent == game::Adversary::Expert ? kExpertHistoryFile : kHistoryFile;
}
inline const QByteArray kHeaderLine = QByteArrayLiteral("000000");
// Eight bytes a game: two million games, far beyond any lifetime of play. A bigger file is no
// history the game wrote, and reading it whole would cost the start-up and the memory it is.
inline constexpr qint64 kMaxHistoryBytes = 16 * 1024 * 1024;

// Splits the file into lines. CR LF, LF and CR all end a line; a last line without its end
// still counts; an empty file has no line. A UTF-8 byte-order mark at the start is skipped.
// Other bytes map one to one onto characters (Latin-1).
QStringList splitLines(const QByteArray &bytes);

// The file's lines, split as splitLines() does, each kept byte for byte: a comment after the
// totals, or bytes no game writes, are saved back as they came. Only the line ends change (every
// line is written with CR LF) and a byte-order mark goes. Stored end to end in one block, so a
// long history costs about what its file does.
class HistoryLines
{
public:
    HistoryLines() = default;
    static HistoryLines fromFile(const QByteArray &bytes);

    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    QByteArrayView line(qsizetype i) const;
    // The panel's columns, nothing checked: characters 1-3 of a line are the player's total,
    // 4-6 the computer's. The header "000000" reads as "000" / "000" by the same rule, and a lone
    // game line stays the game it is.
    QString moi(qsizetype i) const;
    QString cpu(qsizetype i) const;

    void append(QByteArrayView line);
    void clear();
    // The file's bytes: every line, the last one too, ended by CR LF.
    QByteArray toFile() const;

private:
    QByteArray m_text;          // the lines' bytes one after the other, without their ends
    QList<qsizetype> m_ends;    // where each line ends in m_text; it starts where the previous ended
};

// Why a save or an erase failed, in the player's words, for the brackets under the message:
// whether the folder is gone, whether the file could be opened at all, then the file's error.
// Empty when nothing more useful can be said.
QString writeFailureReason(bool folderGone, bool opened, QFileDevice::FileError error);

} // namespace history
