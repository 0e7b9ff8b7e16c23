#pragma once
// Gives the focus back to the window that had it when a modal window opened, once the modal
// window has closed: window managers differ in where they put it, and without one it goes
// nowhere.

#include <QPointer>
#include <QWidget>

namespace quintolo {

class FocusReturn {
public:
    FocusReturn();
    ~FocusReturn();
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> window_;
};

} // namespace quintolo
