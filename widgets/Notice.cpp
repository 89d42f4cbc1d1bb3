#include "widgets/Notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace widgets {

namespace {

// A notification, named by its sentence. Qt's own label accessible would win over a factory,
// hence a class of our own rather than a QLabel.
class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<const Notice *>(widget())->text() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *noticeFactory(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && className == QLatin1String("widgets::Notice"))
        return new NoticeAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Notice::Notice(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Notice"));
    // Never drawn, never in the way of a click: it only speaks.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Notice::say(const QString &text)
{
    if (text.isEmpty())
        return;
    m_text = text;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    // Orca speaks a notification when it shows: that event is what makes it heard.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(text);
}

void Notice::installAccessible()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(noticeFactory);
}

} // namespace widgets
