/*
 * Turns a point on a widget, a key or a text into events for the widget's top-level window. The
 * mouse helpers map the point into that window and go through MouseEvent, the key helpers go
 * through KeyEvent, and both then let the program react by way of Process unless an InputBurst
 * holds that back. State outlives the single call: the burst flag here, and Qt Test's own button
 * mask and mouse clock. A PressOn therefore has to be followed by ReleaseOn or ReleasedElsewhere,
 * or later mouse events still report the button as down.
 */
#include "support/monkey_input.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quintolo::test {

namespace {

bool bursting = false;

// The handle is null until the top-level window has been created natively, so the widget must have
// been shown before input goes to it.
QWindow* WindowOf(QWidget* widget) {
    return widget->window()->windowHandle();
}

QPoint InWindow(QWidget* widget, QPoint local) {
    return widget->mapTo(widget->window(), local);
}

// What the program does with the input once it has arrived, unless a burst goes on.
void Process() {
    if (!bursting) {
        QCoreApplication::processEvents();
    }
}

// The steps of Qt Test's own mouse input, each event straight to the window: the test
// library's clock for the events goes on by a millisecond, and by more than a double-click
// interval after each release, so that only a double click is taken for one.
enum class Mouse { Press, Release, Click, DoubleClick, Move };

void MouseEvent(QWindow* window, Mouse what, QPoint pos, Qt::MouseButton button,
                Qt::KeyboardModifiers modifiers) {
    using QTestPrivate::qtestMouseButtons;
    // A handler may destroy the window in the middle of a click; the remaining events are then not
    // delivered.
    const QPointer<QWindow> w(window);
    const QPointF global = window->mapToGlobal(pos);
    QTest::lastMouseTimestamp += 1;
    const auto send = [&](QEvent::Type type) {
        // The mask changes before the event goes out, so a press lists its own button as down and
        // a release no longer does. This happens even when the window has gone, so that no button
        // stays stuck.
        if (type == QEvent::MouseButtonPress) {
            qtestMouseButtons.setFlag(button, true);
        } else if (type == QEvent::MouseButtonRelease) {
            qtestMouseButtons.setFlag(button, false);
        }
        // A move names no button of its own; the mask alone tells Qt that a drag is under way.
        if (w) {
            qt_handleMouseEvent(w, pos, global, qtestMouseButtons,
                                type == QEvent::MouseMove ? Qt::NoButton : button, type, modifiers,
                                QTest::lastMouseTimestamp);
        }
    };
    switch (what) {
    // Both pairs carry the same timestamp, and Qt makes the double click out of the second press.
    case Mouse::DoubleClick:
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        [[fallthrough]];
    case Mouse::Click:
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
        break;
    case Mouse::Press:
        send(QEvent::MouseButtonPress);
        break;
    case Mouse::Release:
        send(QEvent::MouseButtonRelease);
        break;
    case Mouse::Move:
        send(QEvent::MouseMove);
        break;
    }
    // Press and move leave the interval out, so a drag's press, move and release lie one
    // millisecond apart. With the clock at 1000 and an interval D, a click is stamped 1001 and the
    // next one 1002 + D, too late to pair up.
    if (what != Mouse::Press && what != Mouse::Move) {
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    Process();
}

// A key with its modifiers, pressed and released as a keyboard does: the modifier keys
// first, then the key, then the modifier keys up again.
void KeyEvent(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const QPointer<QWindow> w(window);
    const auto send = [&](QEvent::Type type, int code, Qt::KeyboardModifiers held,
                          const QString& carried) {
        if (w) {
            qt_handleKeyEvent(w, type, code, held, carried);
            // Unlike a mouse click, a key is processed after each single event, so the window may
            // be gone before the release; hence the check on each send.
            Process();
        }
    };
    // A modifier's press carries only those already down, its release still includes itself.
    // Ctrl+Shift+X sends Shift with none, Ctrl with Shift, X with both, then Ctrl up with both and
    // Shift up with Shift.
    const Qt::KeyboardModifiers shift = modifiers & Qt::ShiftModifier;
    const Qt::KeyboardModifiers shiftCtrl = modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
    if (modifiers & Qt::ShiftModifier) {
        send(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, QString());
    }
    if (modifiers & Qt::ControlModifier) {
        send(QEvent::KeyPress, Qt::Key_Control, shift, QString());
    }
    if (modifiers & Qt::AltModifier) {
        send(QEvent::KeyPress, Qt::Key_Alt, shiftCtrl, QString());
    }
    send(QEvent::KeyPress, key, modifiers, text);
    send(QEvent::KeyRelease, key, modifiers, text);
    if (modifiers & Qt::AltModifier) {
        send(QEvent::KeyRelease, Qt::Key_Alt, modifiers, QString());
    }
    if (modifiers & Qt::ControlModifier) {
        send(QEvent::KeyRelease, Qt::Key_Control, shiftCtrl, QString());
    }
    if (modifiers & Qt::ShiftModifier) {
        send(QEvent::KeyRelease, Qt::Key_Shift, shift, QString());
    }
}

// Both cases of a letter give the same key: 'c' and 'C' are Key_A + 2. The case travels in the
// event's text and the Shift modifier.
Qt::Key KeyOf(QChar c) {
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) {
        return Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
    }
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
        return Qt::Key(Qt::Key_A + (c.unicode() - 'A'));
    }
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
        return Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
    }
    if (c == QLatin1Char(' ')) {
        return Qt::Key_Space;
    }
    // Lowering first lets the capital umlauts share these cases: 0xc4 becomes 0xe4.
    switch (c.toLower().unicode()) {
    case 0xe4:
        return Qt::Key_Adiaeresis;
    case 0xf6:
        return Qt::Key_Odiaeresis;
    case 0xfc:
        return Qt::Key_Udiaeresis;
    case 0xdf:
        return Qt::Key_ssharp;
    default:
        return Qt::Key_unknown;
    }
}

} // namespace

void ClickOn(QWidget* widget, QPoint local, Qt::MouseButton button,
             Qt::KeyboardModifiers modifiers) {
    MouseEvent(WindowOf(widget), Mouse::Click, InWindow(widget, local), button, modifiers);
}

void ClickOn(QWidget* widget) {
    ClickOn(widget, widget->rect().center());
}

void DoubleClickOn(QWidget* widget, QPoint local) {
    MouseEvent(WindowOf(widget), Mouse::DoubleClick, InWindow(widget, local), Qt::LeftButton,
               Qt::NoModifier);
}

void PressOn(QWidget* widget, QPoint local, Qt::MouseButton button,
             Qt::KeyboardModifiers modifiers) {
    MouseEvent(WindowOf(widget), Mouse::Press, InWindow(widget, local), button, modifiers);
}

void MoveOn(QWidget* widget, QPoint local) {
    MouseEvent(WindowOf(widget), Mouse::Move, InWindow(widget, local), Qt::NoButton,
               Qt::NoModifier);
}

void ReleaseOn(QWidget* widget, QPoint local, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers) {
    MouseEvent(WindowOf(widget), Mouse::Release, InWindow(widget, local), button, modifiers);
}

// Sends nothing. It clears the bit that PressOn set and moves the clock on, so that the next press
// is not paired with the lost one as a double click.
void ReleasedElsewhere(Qt::MouseButton button) {
    QTestPrivate::qtestMouseButtons.setFlag(button, false);
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
}

void KeyOn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The text depends on the key alone: Shift+A carries the same text as A. A key without a
    // character carries an empty text.
    const char ascii = QTest::keyToAscii(key);
    KeyEvent(WindowOf(widget), key, modifiers,
             ascii ? QString(QChar::fromLatin1(ascii)) : QString());
}

void TypeOn(QWidget* widget, const QString& text) {
    const QPointer<QWidget> alive = widget;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character may close or delete the widget as it is processed; the rest of the text is
        // then dropped.
        if (!alive || !alive->isVisible()) {
            return;
        }
        // A character beyond the 16-bit range comes as one key with both halves.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString typed = text.mid(i, length);
        // Together with the loop's own step this skips both halves of a pair: from i = 3 to 5.
        i += length - 1;
        const QChar c = typed.at(0);
        const Qt::Key key = length == 1 ? KeyOf(c) : Qt::Key_unknown;
        // Only capitals that KeyOf knows come with Shift. Other characters, such as '?', rely on
        // their text and an unknown key.
        const Qt::KeyboardModifiers shift =
            c.isUpper() && key != Qt::Key_unknown ? Qt::ShiftModifier : Qt::NoModifier;
        KeyEvent(WindowOf(widget), key, shift, typed);
    }
}

void CloseFromOutside(QWidget* widget) {
    QCloseEvent close;
    // Delivered directly, so the event can live on the stack; a close query run in its own event
    // loop ends before this returns.
    QCoreApplication::sendEvent(WindowOf(widget), &close);
    Process();
}

// The former flag is kept so that bursts nest: a false inside a true brings processing back until
// it ends. They must end in reverse order.
InputBurst::InputBurst(bool on) : before_(bursting) {
    bursting = on;
}

// Ending a burst processes nothing by itself; what is pending waits for the next input or event
// loop.
InputBurst::~InputBurst() {
    bursting = before_;
}

} // namespace quintolo::test
