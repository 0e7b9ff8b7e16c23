#pragma once
// Input as the window system delivers it: mouse and keys go to a top-level window at a point,
// and Qt finds the widget, the focus, the shortcuts and the double clicks itself.

#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace quintolo::test {

// A click on the widget's top-level window at the widget's point.
void ClickOn(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void DoubleClickOn(QWidget* widget, QPoint local);
void PressOn(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void MoveOn(QWidget* widget, QPoint local);
void ReleaseOn(QWidget* widget, QPoint local, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// A click in the middle of the widget.
void ClickOn(QWidget* widget);
// The button is up again, but its release went to a window that is not ours.
void ReleasedElsewhere(Qt::MouseButton button);

// A key pressed and released while the top-level window of the widget is active.
void KeyOn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text character by character into whatever has the focus in that window, each
// character as one key press carrying it.
void TypeOn(QWidget* widget, const QString& text);

// The window system's request to close the widget's top-level window (its close box, or
// Alt+F4 on a desktop), straight to the window.
void CloseFromOutside(QWidget* widget);

// Each input above hands its events to the window and then lets the program process what they
// caused. While an InputBurst(true) lives, the events are handed over and nothing more: the
// next input follows with nothing processed in between, as when a bunch of input arrives at
// once. InputBurst(false) lets the processing happen again for a while.
class InputBurst {
public:
    explicit InputBurst(bool on = true);
    ~InputBurst();
    InputBurst(const InputBurst&) = delete;
    InputBurst& operator=(const InputBurst&) = delete;

private:
    bool before_;
};

} // namespace quintolo::test
