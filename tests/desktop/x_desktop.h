#pragma once
// The desktop as the X server and the window manager see it, read and driven from outside the
// program with the standard X tools: where a window's frame stands, which window has the keyboard,
// what the window manager offers, and real keys, clicks and drags.

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <optional>

namespace quintolo::desktop {

// Runs one of the X tools and returns what it printed; warns where it did not run cleanly, unless
// a failure is one of the answers it may give.
QString Tool(const QString& program, const QStringList& arguments, bool mayFail = false);

// Whether a window manager runs on the display.
bool WindowManagerRuns();

// The part of the screen that windows may take, in device pixels.
QRect AvailableArea();

// A top-level window as the X server shows it, in device pixels.
struct Frame {
    QRect client;     // the program's own window
    QMargins extents; // the frame the window manager draws around it
    QRect outer() const { return client.marginsAdded(extents); }
};

// The window once it is on the screen and, where a window manager runs, framed by it; nothing
// while it is not.
std::optional<Frame> FrameOf(WId window);

// The frame once the window is on the screen, framed and standing still for a moment; nothing
// after 5 s.
std::optional<Frame> SettledFrameOf(WId window);

// The shown top-level window with exactly this title, waited for; 0 when none comes.
WId FindWindow(const QString& title, int timeoutMs = 10000);

// The window that receives the keyboard.
WId InputFocus();

// The atoms of a window property, such as _NET_WM_ALLOWED_ACTIONS or _NET_WM_STATE.
QStringList Atoms(WId window, const QString& property);

// The window manager the tests run under, as tests/desktop/run names it.
QString WindowManagerName();

// The centres of the title bar's maximise and close boxes, where the window manager draws them,
// and a point of the title bar itself. No maximise box where the window manager draws none.
struct TitleButtons {
    std::optional<QPoint> maximise;
    QPoint close;
    QPoint title;
};
std::optional<TitleButtons> TitleButtonsOf(WId window);

// Real input through the X server's test extension.
void Keys(const QStringList& keys);
void Type(const QString& text);
void Click(QPoint at);
void DoubleClick(QPoint at);
void Drag(QPoint from, QPoint to);
void ParkPointer();

// The window that a window says it stands for (WM_TRANSIENT_FOR); 0 for none.
WId TransientFor(WId window);

// Requests to the window manager, as a pager or a task bar sends them.
void RequestMinimised(WId window);
void RequestMaximised(WId window, bool maximised);
void RequestClose(WId window);
void RequestSize(WId window, QSize size);

// The size of the screen, and a change of it as a player makes one with xrandr; whether the
// screen then has the size.
QSize ScreenSize();
bool ResizeScreen(QSize size);

// Checks, as a Qt Test check, that the frame stands where the game puts it: with its top-left
// corner at the point given in the game's pixels, or centred on the available area without one;
// in either case moved just so far that the whole frame lies on the screen, and a frame larger
// than the screen with its top-left corner on it (under icewm, the window's own top-left corner:
// its rule). The game's pixels are `scale` device pixels.
void CheckPlaced(const Frame& frame, std::optional<QPoint> at, qreal scale);
// What is wrong with the frame's place by the same rule; empty where nothing is.
QString PlacementFault(const Frame& frame, std::optional<QPoint> at, qreal scale);

// The window's settled frame once it stands where the game puts it by that rule, read again for
// up to 3 s while it does not (a busy machine may hold the game back from correcting a window
// manager's own place); the last one read otherwise, nothing while the window is not framed.
std::optional<Frame> PlacedFrameOf(WId window, std::optional<QPoint> at, qreal scale);

} // namespace quintolo::desktop
