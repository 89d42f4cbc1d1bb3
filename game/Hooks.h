// What tests replace, in one place: where every draw's seed comes from, the two pauses that
// close a computer turn (and the expert's between its throws), and how a page is opened. The
// window gives the page opener (the desktop's own), so that this layer needs nothing above Qt Core.
#pragma once

#include <QRandomGenerator>
#include <QUrl>
#include <functional>

namespace game {

struct Hooks
{
    std::function<quint32()> SeedSource = [] { return QRandomGenerator::system()->generate(); };
    int PauseFirstMs = 300;
    int PauseSecondMs = 500;
    // Between the expert's throws, what it kept stays in view this long; Timer7 ticks meanwhile.
    int PauseBetweenThrowsMs = 700;
    // At a table of several, a computer's move stays in view this long before the next seat
    // plays; Timer7 ticks meanwhile.
    int PauseAfterMoveMs = 1500;
    // False when nothing could be started; nothing is opened until the window sets it.
    std::function<bool(const QUrl &)> OpenUrl = [](const QUrl &) { return false; };
};

// The game's one generator: reseeded at every throw and at the computer's pre-draw.
class Rng
{
public:
    explicit Rng(const Hooks &hooks) : m_hooks(hooks) {}
    // The seed taken, so that a game's journal can draw the same again.
    quint32 Randomize()
    {
        const quint32 seed = m_hooks.SeedSource();
        m_generator.seed(seed);
        return seed;
    }
    // Draws again from a seed taken before: the expert's turn played again after a take-back.
    void Reseed(quint32 seed) { m_generator.seed(seed); }
    // The next value modulo n: 0 .. n-1.
    int Random(int n) { return static_cast<int>(m_generator.generate() % static_cast<quint32>(n)); }

private:
    const Hooks &m_hooks;
    QRandomGenerator m_generator;
};

} // namespace game
