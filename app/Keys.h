// The window's keys as one table: each key and what it does. A key does what a click could do at
// that moment, and nothing when it could not.
#pragma once

#include <QKeyCombination>
#include <QList>
#include <functional>

class QKeyEvent;

namespace app {

class Keys
{
public:
    struct Entry
    {
        QKeyCombination key;
        std::function<void()> action;
    };
    explicit Keys(QList<Entry> entries) : m_entries(std::move(entries)) {}

    // Does what the key is for. False for a key held down and repeating, or one the table does
    // not hold (with a modifier it does not name).
    bool press(const QKeyEvent *e) const;

private:
    QList<Entry> m_entries;
};

} // namespace app
