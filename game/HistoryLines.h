// The history's lines as the game holds them: what the panel shows and a save writes back.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace game {

// CR LF, LF and CR all end a line; a last line without its end still counts; an empty file has no
// line; a UTF-8 byte-order mark at the start is skipped.
// The history file's lines, each kept byte for byte: a comment after the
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

} // namespace game
