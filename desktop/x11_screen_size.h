#pragma once
// The size of the X screen as the X server has it. The toolkit's own screens miss a change of it
// on a server that shows no monitors (Xvfb, some remote desktops): their geometry stays as it
// was at the start.

#include <QSize>

#include <functional>
#include <optional>

class QObject;

namespace quintolo {

// Calls back, while the context lives, with the screen's new size in device pixels whenever the
// X server changes it. Does nothing where the platform is not X.
void X11FollowScreenSize(QObject* context, std::function<void(QSize)> changed);

// The size in device pixels the X server last changed the screen to, once a window has followed
// it; nothing before.
std::optional<QSize> X11ChangedScreenSize();

} // namespace quintolo
