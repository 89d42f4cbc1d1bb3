#include "widgets/Notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace widgets {

// A voice: never drawn, never in the way of a click, never holding the keyboard.
class NoticeVoice : public QWidget
{
    Q_OBJECT
public:
    NoticeVoice(QWidget *window, QWidget *stage, int inset, bool notification)
        : QWidget(window), stage(stage), inset(inset), notification(notification)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QString text;
    bool speaking = false;
    QPointer<QWidget> stage;
    const int inset;   // the two voices' places differ by a pixel: Orca takes alike objects for one
    const bool notification;
};

// Where the notification voice lies for a screen reader: a status bar, never shown. Orca says a
// notification with its role word before it ("notification"), unless it is a status bar's: then
// its sentence alone.
class NoticeBar : public QWidget
{
    Q_OBJECT
public:
    explicit NoticeBar(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
};

namespace {

// A voice as a screen reader finds it: named by its sentence, focused while it is the one
// speaking, where the part of the window it stands for lies. An animation, which Orca reads by
// its name alone, with no role word; the notification is one, as Orca speaks a notification as
// it shows.
class VoiceAccessible : public QAccessibleWidget
{
public:
    explicit VoiceAccessible(NoticeVoice *w)
        : QAccessibleWidget(w, w->notification ? QAccessible::Notification : QAccessible::Animation)
    {
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = !voice()->notification;
        s.focused = voice()->speaking;
        // Hidden from sight, not from the screen reader; the voice that spoke before is no part of
        // the window, or a flat review would read its old sentence.
        s.invisible = !voice()->speaking && !voice()->notification;
        s.offscreen = s.invisible;
        return s;
    }
    QRect rect() const override
    {
        if (!voice()->speaking)
            return QRect();
        const QWidget *part = voice()->stage ? voice()->stage.data() : voice()->window();
        const int in = voice()->inset;
        return QRect(part->mapToGlobal(QPoint(in, in)), part->size() - QSize(2 * in, 2 * in));
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? voice()->text : QAccessibleWidget::text(t);
    }

private:
    const NoticeVoice *voice() const { return static_cast<const NoticeVoice *>(widget()); }
};

// The notification's status bar: no name, no place, out of a flat review's sight.
class BarAccessible : public QAccessibleWidget
{
public:
    explicit BarAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::StatusBar) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = s.offscreen = true;
        return s;
    }
    QRect rect() const override { return QRect(); }
};

QAccessibleInterface *voiceFactory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QLatin1String("widgets::NoticeVoice"))
        return new VoiceAccessible(static_cast<NoticeVoice *>(object));
    if (object && object->isWidgetType() && className == QLatin1String("widgets::NoticeBar"))
        return new BarAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Notice::Notice(QWidget *window, QWidget *stage) : QObject(window)
{
    setObjectName(QStringLiteral("Notice"));
    for (int i = 0; i < 2; ++i)
        m_voices[i] = new NoticeVoice(window, stage, i, false);
    m_notification = new NoticeVoice(new NoticeBar(window), stage, 0, true);
    m_rest.setSingleShot(true);
    m_rest.setInterval(kRestMs);
    connect(&m_rest, &QTimer::timeout, this, &Notice::rest);
}

void Notice::say(const QString &text, bool takeFocus)
{
    if (text.isEmpty())
        return;
    if (!takeFocus) {
        m_notification->text = text;
        QAccessibleEvent named(m_notification, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&named);
        // Orca speaks a notification as it shows, wherever its focus is.
        QAccessibleEvent shown(m_notification, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        emit said(text);
        return;
    }
    m_speaking = 1 - m_speaking;
    NoticeVoice *voice = m_voices[m_speaking];
    voice->text = text;
    QAccessibleEvent named(voice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    for (NoticeVoice *v : m_voices)
        v->speaking = v == voice;
    QAccessibleEvent focus(voice, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    m_rest.start();
    emit said(text);
}

void Notice::rest()
{
    // Renamed without a word: Orca, which read the sentence as the focus came, would say a new
    // name of the object it is on. What it reads from now on ("where am I") is the window and
    // the part.
    NoticeVoice *voice = m_voices[m_speaking];
    const QWidget *part = voice->stage ? voice->stage.data() : voice->window();
    const QString window = voice->window()->accessibleName(), name = part->accessibleName();
    //: What "where am I" says in the game: %1 the window (Yams), %2 the part of it the screen
    //: reader is on, such as "Table de jeu".
    voice->text = part == voice->window() || name.isEmpty() ? window
                                                              : QCoreApplication::translate("Window", "%1, %2").arg(window, name);
}

void Notice::installAccessible()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(voiceFactory);
}

} // namespace widgets

#include "Notice.moc"
