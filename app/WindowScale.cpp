// The windows' size at start: Qt's scale factor from the remembered "Taille", fitted to the screen.
#include "app/WindowScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "app/Application.h"
#include "app/Environment.h"
#include "app/Unit1.h"
#include "game/Seats.h"
#include "game/Settings.h"
#include "game/WindowSize.h"

namespace app {

namespace {
const char kScaleVariable[] = "QT_SCALE_FACTOR";
int g_shown = game::kNormalWindowSize;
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

int WindowScale::fitting(QSize window) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return m_applied;
    // The room in the application's own pixels, which a window drawn at the size applied counts
    // in: whatever the player's factor or the screen's density, both are scaled alike.
    const QSize room = screen->availableGeometry().size();
    return game::fittingWindowSize(m_applied, window, game::roomAt100(room, m_applied));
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
    WindowScale scale;
    scale.apply(rememberedWindowSize());
    // Qt takes its own options (-platform, -display...) out of argv: the second start gets them too.
    const std::vector<char *> arguments(argv, argv + argc + 1);
    application.emplace(argc, argv);
    // At its widest, a table of six: a table chosen during the game keeps it within the screen.
    if (const int fits = scale.fitting(TForm1::windowSizeFor(game::kMaxSeats)); fits != scale.applied()) {
        // Qt reads its factor once, as its application starts: a smaller one takes a new start
        // of the application, before any window or box exists.
        application.reset();
        scale.apply(fits);
        argc = int(arguments.size()) - 1;
        std::copy(arguments.begin(), arguments.end(), argv);
        application.emplace(argc, argv);
    }
    scale.restore();
    g_shown = scale.applied();
    return *application;
}

int windowSizeShown()
{
    return g_shown;
}

} // namespace app
