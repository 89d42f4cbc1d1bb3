// What a screen reader finds in the window: names for the dice from what they show, keep marks
// hidden while parked, and French names for the controls that show only a picture.
#pragma once

class QWidget;

namespace app {

// Registers how the dice and keep marks are read; once per run.
void installAccessibility();
// Names the window and its picture-only controls.
void nameControls(QWidget *window);

} // namespace app
