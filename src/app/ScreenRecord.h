#pragma once
// The size of recorded videos: the phone screen's height, at most 1920 pixels, and the width
// scaled to keep the screen's shape, both made even because video encoders need even sides.
#include <QSize>

namespace ScreenRecord {
/// For a screen of `screenPixels`; a screen without height gives a width of 0.
QSize SizeFor(QSize screenPixels);
/// For the running app's screen.
int ScreenRecordHeight();
int ScreenRecordWidth();
} // namespace ScreenRecord
