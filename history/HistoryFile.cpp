// Pure rules of the history file: reading lines, panel rows, the bytes written.
#include "history/HistoryFile.h"

namespace history {

QStringList splitLines(const QByteArray &bytes)
{
    QStringList lines;
    // An editor may have put a UTF-8 byte-order mark in front: it is no part of the header.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = start; i < n; ++i) {
        const char ch = bytes.at(i);
        if (ch != '\r' && ch != '\n')
            continue;
        lines << QString::fromLatin1(bytes.constData() + start, i - start);
        if (ch == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << QString::fromLatin1(bytes.constData() + start, n - start);
    return lines;
}

HistoryRows parseHistory(const QStringList &lines)
{
    // The header "000000" reads as "000" / "000" by the same rule, so no line needs a special
    // case, and a lone game line is kept as the game it is.
    HistoryRows rows;
    for (const QString &line : lines) {
        rows.moi << line.mid(0, 3);
        rows.cpu << line.mid(3, 3);
    }
    return rows;
}

QStringList historyLines(const HistoryRows &rows)
{
    QStringList lines;
    for (qsizetype i = 0; i < rows.moi.size(); ++i)
        lines << rows.moi.at(i) + rows.cpu.value(i);
    return lines;
}

QByteArray formatHistory(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

} // namespace history
