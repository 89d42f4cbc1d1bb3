#include "app/FirstPicture.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace app {

namespace {
constexpr int kLatestMs = 1000;

class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *window, std::function<void()> work) : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, &FirstPaint::run);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The paint is under way: the work comes once it is drawn and handed to the screen.
        if (watched == parent() && event->type() == QEvent::Paint)
            QTimer::singleShot(0, this, &FirstPaint::run);
        return false;
    }

private:
    void run()
    {
        parent()->removeEventFilter(this);
        if (const std::function<void()> work = std::exchange(m_work, nullptr))
            work();
        deleteLater();
    }

    std::function<void()> m_work;
};
} // namespace

void afterFirstPicture(QWidget *window, std::function<void()> work)
{
    new FirstPaint(window, std::move(work));
}

} // namespace app
