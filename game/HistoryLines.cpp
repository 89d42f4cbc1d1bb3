// The history's lines: split, kept byte for byte, written back.
#include "game/HistoryLines.h"

#include <algorithm>

namespace game {

namespace {

// Calls take(start, length) for each line of the file, by the rules the header states.
template <class Take> void forEachLine(const QByteArray &bytes, Take take)
{
    // An editor may have put a UTF-8 byte-order mark in front: it is no part of the header.
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = start; i < n; ++i) {
        const char ch = bytes.at(i);
        if (ch != '\r' && ch != '\n')
            continue;
        take(start, i - start);
        if (ch == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        take(start, n - start);
}

QString column(QByteArrayView line, qsizetype from)
{
    return from < line.size() ? QString::fromLatin1(line.sliced(from, std::min<qsizetype>(3, line.size() - from)))
                              : QString();
}

} // namespace

HistoryLines HistoryLines::fromFile(const QByteArray &bytes)
{
    HistoryLines lines;
    lines.m_text.reserve(bytes.size());
    forEachLine(bytes, [&](qsizetype start, qsizetype length) {
        lines.append(QByteArrayView(bytes.constData() + start, length));
    });
    lines.m_ends.squeeze();
    return lines;
}

QByteArrayView HistoryLines::line(qsizetype i) const
{
    const qsizetype start = i > 0 ? m_ends.at(i - 1) : 0;
    return QByteArrayView(m_text).sliced(start, m_ends.at(i) - start);
}

QString HistoryLines::moi(qsizetype i) const
{
    return column(line(i), 0);
}

QString HistoryLines::cpu(qsizetype i) const
{
    return column(line(i), 3);
}

void HistoryLines::append(QByteArrayView line)
{
    m_text.append(line);
    m_ends.append(m_text.size());
}

void HistoryLines::clear()
{
    m_text.clear();
    m_ends.clear();
}

QByteArray HistoryLines::toFile() const
{
    QByteArray bytes;
    bytes.reserve(m_text.size() + 2 * size());
    for (qsizetype i = 0; i < size(); ++i)
        bytes.append(line(i)).append("\r\n");
    return bytes;
}

} // namespace game
