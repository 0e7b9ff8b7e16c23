#pragma once
// The lifetime of the game's modal windows as a test sees it: how many of a class exist, and
// one opening answered from the test.

#include "support/modal.h"

#include <QApplication>
#include <QtTest>

#include <functional>

namespace quintolo::test {

// The windows of the class that exist right now, shown or not.
template <class Window> int living() {
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        count += qobject_cast<Window*>(widget) != nullptr;
    }
    return count;
}

// Opens a Window modally by `open` (ZeigeInfo, ZeigeAnleitung: no parent, back once the window
// has closed) and gives the opened window to `answer`. Fails when no such window opens, when it
// stays open, or when it outlives `open`.
template <class Window>
void showAndAnswer(void (*open)(QWidget* parent), const std::function<void(Window*)>& answer) {
    ModalScript script;
    script.then([&](QWidget* modal) {
        Window* window = qobject_cast<Window*>(modal);
        QVERIFY(window);
        answer(window);
    });
    ModalGuard guard;
    open(nullptr);
    QVERIFY2(!guard.fired(), "the window did not close");
    QCOMPARE(script.pending(), 0);
    QCOMPARE(living<Window>(), 0);
}

} // namespace quintolo::test
