// What a screen reader hears without looking: an invisible notice that the game fills with a
// sentence when something happens. Orca speaks a notification as it appears, wherever the
// keyboard is, where it ignores the new names of objects it is not on.
#pragma once

#include <QWidget>

namespace widgets {

class Notice : public QWidget
{
    Q_OBJECT
public:
    explicit Notice(QWidget *parent);

    // Says text now: the notice takes it and tells assistive technology it appeared.
    void say(const QString &text);
    QString text() const { return m_text; }

    // Registers how a screen reader finds notices; once per run.
    static void installAccessible();

signals:
    // A sentence was said (for the tests; nothing in the game listens).
    void said(const QString &text);

private:
    QString m_text;
};

} // namespace widgets
