// The window's keys: one table, looked up.
#include "app/Keys.h"

#include <QKeyEvent>

namespace app {

bool Keys::press(const QKeyEvent *e) const
{
    if (e->isAutoRepeat())
        return false;
    // The keypad's Enter and digits are the same keys as the main keyboard's.
    const QKeyCombination pressed(e->modifiers() & ~Qt::KeypadModifier, Qt::Key(e->key()));
    for (const Entry &entry : m_entries)
        if (entry.key == pressed) {
            entry.action();
            return true;
        }
    return false;
}

} // namespace app
