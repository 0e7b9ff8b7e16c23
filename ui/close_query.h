#pragma once
// The question before the main window closes. Every request to close asks once; a request that
// comes while the question is open adds nothing, so its answer alone decides. "OK" to a logout
// holds for that logout only: the session's end then closes the window without asking again,
// while any other request after it asks anew.

#include <QObject>

#include <functional>

class QWidget;

namespace quintolo {

class CloseQuery : public QObject {
public:
    // ask shows the question and returns true for "OK".
    CloseQuery(QWidget* window, std::function<bool()> ask);

    // For the window's close event: whether it may close.
    bool mayClose();
    // For the session manager's request to end the session: asks, and on "OK" lets the
    // session's end close the window.
    bool askForShutdown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool askOnce();
    void setAgreedForShutdown(bool agreed);

    QWidget* window_;
    std::function<bool()> ask_;
    bool asking_ = false;
    bool agreedForShutdown_ = false;
    bool sessionEnding_ = false;
};

} // namespace quintolo
