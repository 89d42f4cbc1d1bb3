// What a screen reader hears without looking: an invisible notice that the game fills with a
// sentence when something happens. It speaks through two hidden voices in turn, each a
// notification that takes the screen reader's focus as it speaks: Orca speaks an object that
// gains its focus wherever it was (it ignores new names of objects it is not on, and a second
// focus on the same object), and a change of its focus also renews its flat review of the window.
#pragma once

#include <QObject>
#include <array>

class QWidget;

namespace widgets {

class NoticeVoice;

class Notice : public QObject
{
    Q_OBJECT
public:
    // The voices are hidden widgets of window.
    explicit Notice(QWidget *window);

    // Says text now. Without the focus, a notification only is sent: for a sentence that a box
    // about to open would otherwise take the focus from (Orca drops a focus change that comes
    // from a window no longer active).
    void say(const QString &text, bool takeFocus = true);
    // Registers how a screen reader finds the voices; once per run.
    static void installAccessible();

signals:
    // A sentence was said (for the tests; nothing in the game listens).
    void said(const QString &text);

private:
    std::array<NoticeVoice *, 2> m_voices{};
    int m_speaking = 0;
};

} // namespace widgets
