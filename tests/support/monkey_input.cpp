#include "support/monkey_input.h"

#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quintolo::test {

namespace {

QWindow* WindowOf(QWidget* widget) {
    return widget->window()->windowHandle();
}

QPoint InWindow(QWidget* widget, QPoint local) {
    return widget->mapTo(widget->window(), local);
}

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
    QTest::mouseClick(WindowOf(widget), button, modifiers, InWindow(widget, local));
}

void ClickOn(QWidget* widget) {
    ClickOn(widget, widget->rect().center());
}

void DoubleClickOn(QWidget* widget, QPoint local) {
    QTest::mouseDClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, local));
}

void PressOn(QWidget* widget, QPoint local) {
    QTest::mousePress(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, local));
}

void MoveOn(QWidget* widget, QPoint local) {
    QTest::mouseMove(WindowOf(widget), InWindow(widget, local));
}

void ReleaseOn(QWidget* widget, QPoint local) {
    QTest::mouseRelease(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, local));
}

void KeyOn(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(WindowOf(widget), key, modifiers);
}

void TypeOn(QWidget* widget, const QString& text) {
    const QPointer<QWidget> alive = widget;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!alive || !alive->isVisible()) {
            return;
        }
        // A character beyond the 16-bit range comes as one key with both halves.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString typed = text.mid(i, length);
        i += length - 1;
        const QChar c = typed.at(0);
        const Qt::Key key = length == 1 ? KeyOf(c) : Qt::Key_unknown;
        const Qt::KeyboardModifiers shift =
            c.isUpper() && key != Qt::Key_unknown ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, WindowOf(widget), key, typed, shift);
    }
}

} // namespace quintolo::test
