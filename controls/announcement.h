#pragma once
// Messages for screen readers from any control of a window: they go out through the window's
// status bar (TStatusBar::announce); a window without one says nothing.

#include <QString>

class QWidget;

namespace quintolo {

void Announce(const QWidget* from, const QString& text);

} // namespace quintolo
