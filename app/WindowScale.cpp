// The windows' size at start: Qt's scale factor from the remembered "Taille", fitted to the screen.
#include "app/WindowScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "app/Application.h"
#include "app/Environment.h"
#include "app/StartMarks.h"
#include "app/Unit1.h"
#include "game/Seats.h"
#include "game/Settings.h"
#include "game/WindowSize.h"

namespace app {

namespace {
const char kScaleVariable[] = "QT_SCALE_FACTOR";
int g_shown = game::kNormalWindowSize;
QSize g_roomSeen;       // to remember after the first picture; invalid: nothing to remember
} // namespace

WindowScale::WindowScale()
    : m_playerSet(qEnvironmentVariableIsSet(kScaleVariable)), m_player(qgetenv(kScaleVariable))
{
    if (m_playerSet && usableScaleFactor(m_player))
        m_base = m_player.trimmed().toDouble();
}

void WindowScale::apply(int percent)
{
    m_applied = percent;
    if (percent == game::kNormalWindowSize) {
        restore();
        return;
    }
    qputenv(kScaleVariable, QByteArray::number(m_base * percent / 100.0, 'g', 12));
}

QSize WindowScale::room() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    // The room in the application's own pixels, which a window drawn at the size applied counts
    // in: whatever the player's factor or the screen's density, both are scaled alike.
    const QSizeF room = game::roomAt100(screen->availableGeometry().size(), m_applied);
    return {int(room.width()), int(room.height())};
}

void WindowScale::restore() const
{
    if (m_playerSet)
        qputenv(kScaleVariable, m_player);
    else
        qunsetenv(kScaleVariable);
}

int rememberedWindowSize()
{
    return game::windowSizeFrom(game::Settings().value(QString::fromLatin1(game::kWindowSizeKey)));
}

TApplication &openScaledApplication(std::optional<TApplication> &application, int &argc, char **argv)
{
    const game::Settings settings;
    const int remembered = game::windowSizeFrom(settings.value(QString::fromLatin1(game::kWindowSizeKey)));
    // At its widest, a table of six: a table chosen during the game keeps it within the screen.
    const QSize widest = TForm1::windowSizeFor(game::kMaxSeats);
    QSize lastRoom;
    if (remembered != game::kNormalWindowSize)
        lastRoom = game::roomFrom(settings.value(QString::fromLatin1(game::kWindowRoomKey)));
    WindowScale scale;
    scale.apply(lastRoom.isValid() ? game::fittingWindowSize(remembered, widest, lastRoom) : remembered);
    // Qt takes its own options (-platform, -display...) out of argv: the second start gets them too.
    const std::vector<char *> arguments(argv, argv + argc + 1);
    application.emplace(argc, argv);
    const QSize room = remembered == game::kNormalWindowSize ? QSize() : scale.room();
    if (room.isValid()) {
        const int fits = game::fittingWindowSize(remembered, widest, room);
        if (fits != scale.applied()) {
            // Qt reads its factor once, as its application starts: another one takes a new start
            // of the application, before any window or box exists.
            application.reset();
            scale.apply(fits);
            argc = int(arguments.size()) - 1;
            std::copy(arguments.begin(), arguments.end(), argv);
            application.emplace(argc, argv);
            startMark("application_again");
        }
        // Remembered only when the room remembered chose another size than this one's.
        if (!lastRoom.isValid() || game::fittingWindowSize(remembered, widest, lastRoom) != fits)
            g_roomSeen = room;
    }
    scale.restore();
    g_shown = scale.applied();
    return *application;
}

void rememberScreenRoom()
{
    if (!g_roomSeen.isValid())
        return;
    // Not remembered when it cannot be saved: the next start judges by its own screen all the same.
    game::Settings().setValue(QString::fromLatin1(game::kWindowRoomKey), game::roomText(g_roomSeen));
    g_roomSeen = QSize();
}

int windowSizeShown()
{
    return g_shown;
}

} // namespace app
