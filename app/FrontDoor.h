// One game per data folder, brought to the front when started again: the game on a folder
// listens on a local socket private to the player; a second start on the same folder asks it to
// come to the front and leaves without a word. The socket is a plain one watched by Qt Core's
// notifier: Qt Network and the libraries it brings would cost every start for a knock that
// seldom comes. Where there are no local sockets (not Unix), there is no door: the folder's lock
// alone keeps a second game off.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QSocketNotifier;
class QWidget;

namespace app {

// The socket a game on folder listens on: in the player's runtime folder, one per data folder.
// Empty where the player has no runtime folder of their own (owned by them, closed to others):
// a name in a shared folder could be taken first by another user, who would get every knock.
// The folder's lock alone then keeps a second game off.
QString frontDoorName(const QString &folder);
// That name, then the ones a game takes when something else stands there (a folder).
QStringList frontDoorNames(const QString &folder);

// Listens for as long as it lives, on behalf of the game holding folder's lock. It opens as soon
// as the lock is held, before any window or start-up box: a second start that comes meanwhile is
// answered, and the window, or the box it waits on, comes to the front once there.
class FrontDoor : public QObject
{
    Q_OBJECT
public:
    explicit FrontDoor(const QString &folder, QWidget *window = nullptr);
    ~FrontDoor() override;
    // The window that comes to the front from now on.
    void setWindow(QWidget *window);
    bool listening() const;

signals:
    // The window (or the box it is waiting on) was brought to the front.
    void knocked();

private:
    class Caller;
    void acceptCallers();
    bool canComeToFront() const;
    void answer();
    void comeToFront();

    int m_socket = -1;
    QString m_name;                        // the socket's file, removed when the door closes
    QSocketNotifier *m_notifier = nullptr;
    QPointer<QWidget> m_window;
    int m_triesLeft = 0;
    QList<Caller *> m_callers;      // connected, not let go yet, the oldest first
};

// Asks the game open on folder to come to the front, knocking again until it answers or waitMs
// have gone by (a game just starting opens its door a moment after taking its lock). True once it
// has said it did; false too when it said its window cannot be shown.
bool bringToFront(const QString &folder, int waitMs = 3000);

} // namespace app
