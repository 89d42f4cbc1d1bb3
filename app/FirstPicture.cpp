#include "app/FirstPicture.h"
#include "app/StartMarks.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace app {

namespace {
constexpr int kLatestMs = 1000;
// The first picture brings a few small repaints after it (the sheet once laid out, a second
// exposure): the work waits until they are drawn too, well before any player can ask for it.
constexpr int kAfterMs = 100;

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
        if (watched == parent() && event->type() == QEvent::Paint && !std::exchange(m_painted, true)) {
            startMark("first_paint");
            QTimer::singleShot(kAfterMs, this, &FirstPaint::run);
        }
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
    bool m_painted = false;
};
} // namespace

void afterFirstPicture(QWidget *window, std::function<void()> work)
{
    new FirstPaint(window, std::move(work));
}

} // namespace app
