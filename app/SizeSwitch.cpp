// The window's size setting and its key.
#include "app/SizeSwitch.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "game/Settings.h"
#include "game/TrayGeometry.h"
#include "game/WindowSize.h"

namespace app {

namespace {
// Long enough to be read, gone by itself: nothing on the window stays changed.
constexpr int kShownMs = 4000;
// The felt under the lowest landing spot (a die's picture is 62 pixels high): the words there
// cover no die, no keep mark and no advice, whatever lies on the tray.
constexpr int belowTheDice()
{
    int bottom = 0;
    for (const game::Spot &spot : game::kSpots)
        bottom = std::max(bottom, spot.top + 62);
    return bottom + 6;
}
// Where Qt puts a tip's corner from the point it is given.
const QPoint kTipOffset(2, 16);
} // namespace

SizeSwitch::SizeSwitch(QWidget *over, QSize widest, QString settings, int shown, QObject *parent)
    : QObject(parent), m_over(over), m_widest(widest), m_settings(std::move(settings)), m_shown(shown),
      m_chosen(game::windowSizeFrom(game::Settings(m_settings).value(QString::fromLatin1(game::kWindowSizeKey))))
{
}

void SizeSwitch::next()
{
    const QScreen *screen = m_over->screen();
    // The room and the window in this start's pixels, the room brought to what it holds at 100 %.
    const QSizeF room = screen ? game::roomAt100(screen->availableGeometry().size(), m_shown) : QSizeF();
    const QSizeF window = m_widest;
    const int next = game::nextWindowSize(m_chosen, window, room);
    m_noRoom = !game::fitsAt(game::kWindowSizes[1], window, room);
    if (next != m_chosen) {
        m_chosen = next;
        // Not remembered when it cannot be saved: this start is drawn as it is all the same.
        game::Settings(m_settings).setValue(QString::fromLatin1(game::kWindowSizeKey), next);
        emit changed(next);
    }
    // Centred across the tray, under its dice.
    const QString text = sentence();
    const int middle = m_over->mapTo(m_over->window(), m_over->rect().center()).x();
    const QPoint corner(middle - QFontMetrics(QToolTip::font()).horizontalAdvance(text) / 2, belowTheDice());
    QToolTip::showText(m_over->window()->mapToGlobal(corner) - kTipOffset, text, m_over, QRect(), kShownMs);
}

QString SizeSwitch::sentence() const
{
    if (m_noRoom)
        //: The key Z, when the screen has no room for the window at 125 % or more; %1 is 100.
        return QCoreApplication::translate("Window", "Taille de la fenêtre : %1 % ; l'écran n'a pas la place "
                                                     "d'une fenêtre plus grande")
            .arg(m_chosen);
    if (m_chosen == m_shown)
        //: The key Z, back to the size the window has now; %1 is the size in percent.
        return QCoreApplication::translate("Window", "Taille de la fenêtre : %1 %").arg(m_chosen);
    //: The key Z: the window takes that size (%1, in percent) when the game is started again.
    return QCoreApplication::translate("Window", "Taille de la fenêtre : %1 %, au prochain démarrage du jeu")
        .arg(m_chosen);
}

} // namespace app
