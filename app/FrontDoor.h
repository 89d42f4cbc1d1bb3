// One game per data folder, brought to the front when started again: the game on a folder
// listens on a local socket private to the player; a second start on the same folder asks it to
// come to the front and leaves without a word.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QWidget;

namespace app {

// The socket a game on folder listens on: in the player's runtime folder, one per data folder.
QString frontDoorName(const QString &folder);

// Listens for as long as it lives, on behalf of the game holding folder's lock.
class FrontDoor : public QObject
{
    Q_OBJECT
public:
    FrontDoor(const QString &folder, QWidget *window);
    bool listening() const;

signals:
    // The window (or the box it is waiting on) was brought to the front.
    void knocked();

private:
    void admit(QLocalSocket *socket);
    void answer();
    void comeToFront();

    QLocalServer *m_server;
    QPointer<QWidget> m_window;
    int m_triesLeft = 0;
    int m_callers = 0;      // connected, not let go yet
};

// Asks the game open on folder to come to the front. True once it has said it did.
bool bringToFront(const QString &folder, int waitMs = 3000);

} // namespace app
