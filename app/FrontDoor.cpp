// The local socket between a game and a second start on its data folder.
#include "app/FrontDoor.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

namespace app {

namespace {
const QByteArray kKnock = "yams:devant\n";
const QByteArray kAnswer = "yams:ok\n";
// Asked for the front, the window tries for up to a second.
constexpr int kTries = 10;
constexpr int kRetryMs = 100;
// A caller says its one short line at once: one that says nothing within a second, or more than
// the line, is let go, and only a few are heard at a time. Idle callers can then neither use up
// the game's files (the door would close for good) nor fill its memory.
constexpr int kMaxCallers = 8;
constexpr int kCallerMs = 1000;
constexpr qint64 kLineMax = 64;
} // namespace

QString frontDoorName(const QString &folder)
{
    // The same folder by any of its names (relative, through a link) is one door.
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    const QString name = QStringLiteral("yams-%1.socket")
                             .arg(QString::fromLatin1(
                                 QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(20)));
    // The runtime folder is the player's alone; without one Qt uses the temporary folder, and the
    // socket is still the player's alone (UserAccessOption).
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? name : QDir(runtime).filePath(name);
}

FrontDoor::FrontDoor(const QString &folder, QWidget *window)
    : QObject(window), m_server(new QLocalServer(this)), m_window(window)
{
    const QString name = frontDoorName(folder);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Only the game holding the folder's lock opens its door, so a socket left there is a
    // crashed game's.
    QLocalServer::removeServer(name);
    m_server->listen(name);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            if (m_callers >= kMaxCallers) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            ++m_callers;
            connect(socket, &QObject::destroyed, this, [this] { --m_callers; });
            socket->setReadBufferSize(kLineMax);
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { admit(socket); });
            QTimer::singleShot(kCallerMs, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
        }
    });
}

void FrontDoor::admit(QLocalSocket *socket)
{
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() >= kLineMax) {
            socket->abort();   // no knock is this long
            socket->deleteLater();
        }
        return;
    }
    const bool knock = socket->readLine(kLineMax) == kKnock;
    if (knock) {
        socket->write(kAnswer);
        socket->flush();
    }
    socket->disconnectFromServer();
    // Coming to the front runs the event loop (the window system's sync), where a socket whose
    // caller has gone is deleted: so it comes once the socket is answered and let go.
    if (knock)
        QTimer::singleShot(0, this, &FrontDoor::answer);
}

bool FrontDoor::listening() const
{
    return m_server->isListening();
}

void FrontDoor::answer()
{
    m_triesLeft = kTries;
    comeToFront();
    emit knocked();
}

void FrontDoor::comeToFront()
{
    // A box the window waits on (the end of a game) comes to the front with it.
    QWidget *front = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window.data();
    if (!front)
        return;
    if (m_window->isMinimized())
        m_window->showNormal();
    // The window system grants the focus only to a request more recent than its last change of
    // focus, and the game may have had no event for a long while: a property of its own window
    // changed and synced brings a fresh time (the icon name, which stays the title's). That time
    // reaches the game with the property's event, which may come after this request: so the
    // request is made again, a few times, until the window really has the focus.
    m_window->setWindowIconText(m_window->windowIconText().isEmpty() ? m_window->windowTitle() : QString());
    QGuiApplication::sync();
    front->show();
    front->raise();
    front->activateWindow();
    if (--m_triesLeft > 0)
        QTimer::singleShot(kRetryMs, this, [this] {
            QWidget *now = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_window.data();
            if (now && !now->isActiveWindow())
                comeToFront();
        });
}

bool bringToFront(const QString &folder, int waitMs)
{
    QLocalSocket socket;
    socket.connectToServer(frontDoorName(folder));
    if (!socket.waitForConnected(waitMs))
        return false;
    socket.write(kKnock);
    if (!socket.waitForBytesWritten(waitMs))
        return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(waitMs))
            return false;
    return socket.readLine(64) == kAnswer;
}

} // namespace app
