// Where a start's time goes, for bench/startup.sh: with YAMS_START_MARKS set, each mark prints the
// milliseconds since main() began on stderr ("yams start: window_built 21.4 ms"). Otherwise a mark
// costs one test of a flag.
#pragma once

namespace app {

// Starts the clock; main() calls it first.
void startMarksBegin();
void startMark(const char *label);

} // namespace app
