#pragma once
// Counts the timer events that an object gets, so that a test can see that no timer of a
// widget runs behind its back.

#include <QEvent>
#include <QObject>

namespace quintolo::test {

class TimerTicks : public QObject {
public:
    explicit TimerTicks(QObject* watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            ++count;
        }
        return false;
    }
};

} // namespace quintolo::test
