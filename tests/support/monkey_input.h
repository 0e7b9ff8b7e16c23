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
void PressOn(QWidget* widget, QPoint local);
void MoveOn(QWidget* widget, QPoint local);
void ReleaseOn(QWidget* widget, QPoint local);
// A click in the middle of the widget.
void ClickOn(QWidget* widget);

// A key pressed and released while the top-level window of the widget is active.
void KeyOn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text character by character into whatever has the focus in that window, each
// character as one key press carrying it.
void TypeOn(QWidget* widget, const QString& text);

} // namespace quintolo::test
