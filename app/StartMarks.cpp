/*
 * Marks read a flag and clock set by startMarksBegin(); before it runs they print nothing.
 */
#include "app/StartMarks.h"

#include <QElapsedTimer>
#include <QtGlobal>
#include <cstdio>

namespace app {

namespace {
QElapsedTimer g_clock;
bool g_on = false;
} // namespace

void startMarksBegin()
{
    // Set to an empty value still counts.
    g_on = qEnvironmentVariableIsSet("YAMS_START_MARKS");
    if (g_on)
        g_clock.start();
}

void startMark(const char *label)
{
    // Nanoseconds keep the fraction: 21400000 prints as 21.4.
    if (g_on)
        std::fprintf(stderr, "yams start: %s %.1f ms\n", label, double(g_clock.nsecsElapsed()) / 1e6);
}

} // namespace app
