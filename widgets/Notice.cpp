#include "widgets/Notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace widgets {

// A voice: never drawn, never in the way of a click, never holding the keyboard.
class NoticeVoice : public QWidget
{
    Q_OBJECT
public:
    explicit NoticeVoice(QWidget *window) : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }
    QString text;
    bool speaking = false;
};

namespace {

// A notification named by its sentence, focused while it is the one speaking.
class VoiceAccessible : public QAccessibleWidget
{
public:
    explicit VoiceAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.focusable = true;
        s.focused = voice()->speaking;
        // Hidden from sight, not from the screen reader.
        s.invisible = false;
        return s;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? voice()->text : QAccessibleWidget::text(t);
    }

private:
    const NoticeVoice *voice() const { return static_cast<const NoticeVoice *>(widget()); }
};

QAccessibleInterface *voiceFactory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QLatin1String("widgets::NoticeVoice"))
        return new VoiceAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Notice::Notice(QWidget *window) : QObject(window)
{
    setObjectName(QStringLiteral("Notice"));
    for (NoticeVoice *&voice : m_voices)
        voice = new NoticeVoice(window);
}

void Notice::say(const QString &text, bool takeFocus)
{
    if (text.isEmpty())
        return;
    m_speaking = 1 - m_speaking;
    NoticeVoice *voice = m_voices[m_speaking];
    voice->text = text;
    QAccessibleEvent named(voice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    if (!takeFocus) {
        // Orca speaks a notification as it shows, wherever its focus is.
        QAccessibleEvent shown(voice, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
        emit said(text);
        return;
    }
    for (NoticeVoice *v : m_voices)
        v->speaking = v == voice;
    QAccessibleEvent focus(voice, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    emit said(text);
}

void Notice::installAccessible()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(voiceFactory);
}

} // namespace widgets

#include "Notice.moc"
