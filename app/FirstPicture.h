// What a start can leave until its window is on the screen.
#pragma once

#include <functional>

class QWidget;

namespace app {

// Runs work once, a moment after window's first picture has been drawn (or a second after the
// call, should the window never be drawn: minimised, hidden by its window system).
void afterFirstPicture(QWidget *window, std::function<void()> work);

} // namespace app
