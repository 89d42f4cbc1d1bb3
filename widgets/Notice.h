// What a screen reader hears without looking: the game fills a notice with a sentence when
// something happens. It speaks through two voices in turn, each taking the screen reader's focus
// as it speaks: Orca speaks an object that gains its focus wherever it was (it ignores new names
// of objects it is not on, and a second focus on the same object), and a change of its focus also
// renews its flat review of the window. The voices lie over a visible part of the window (the
// table of play): a moment after its sentence, the speaking voice is named by the window and that
// part, which is what "where am I" then says. A third voice, a notification in a status bar of its
// own, speaks without the focus and without a role word.
#pragma once

#include <QObject>
#include <QTimer>
#include <array>

class QWidget;

namespace widgets {

class NoticeVoice;

class Notice : public QObject
{
    Q_OBJECT
public:
    // The voices are hidden widgets of window; stage is the visible part they stand for, or the
    // window itself when there is none.
    explicit Notice(QWidget *window, QWidget *stage = nullptr);

    // Says text now. Without the focus, a notification only is sent: for a sentence that a box
    // about to open would otherwise take the focus from (Orca drops a focus change that comes
    // from a window no longer active), or in a window whose focus stays where it is.
    void say(const QString &text, bool takeFocus = true);
    // Registers how a screen reader finds the voices; once per run.
    static void installAccessible();
    // How long a sentence stays the speaking voice's name, for the screen reader to read it.
    static constexpr int kRestMs = 5000;

signals:
    // A sentence was said (for the tests; nothing in the game listens).
    void said(const QString &text);

private:
    void rest();

    std::array<NoticeVoice *, 2> m_voices{};
    NoticeVoice *m_notification = nullptr;
    int m_speaking = 0;
    QTimer m_rest;
};

} // namespace widgets
