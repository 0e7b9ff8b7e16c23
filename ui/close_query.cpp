#include "ui/close_query.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace quintolo {

CloseQuery::CloseQuery(QWidget* window, std::function<bool()> ask)
    : QObject(window), window_(window), ask_(std::move(ask)) {}

bool CloseQuery::mayClose() {
    if (sessionEnding_) {
        return true;
    }
    // The window is still in use, so the logout that was agreed to did not happen.
    setAgreedForShutdown(false);
    return askOnce();
}

bool CloseQuery::askForShutdown() {
    setAgreedForShutdown(false);
    const bool agreed = askOnce();
    setAgreedForShutdown(agreed);
    return agreed;
}

bool CloseQuery::askOnce() {
    // A close request to the window while the question is open (the window manager's close
    // command after "&Beenden", say) would otherwise take the window away at once.
    const QPointer<QWindow> handle = window_->windowHandle();
    if (handle) {
        handle->installEventFilter(this);
    }
    asking_ = true;
    const bool answer = ask_();
    asking_ = false;
    if (handle) {
        handle->removeEventFilter(this);
    }
    return answer;
}

void CloseQuery::setAgreedForShutdown(bool agreed) {
    if (agreed == agreedForShutdown_) {
        return;
    }
    agreedForShutdown_ = agreed;
    // The session ends with a quit request to the application, which closes every window.
    if (agreed) {
        QCoreApplication::instance()->installEventFilter(this);
    } else {
        QCoreApplication::instance()->removeEventFilter(this);
    }
}

bool CloseQuery::eventFilter(QObject* watched, QEvent* event) {
    if (asking_ && event->type() == QEvent::Close && watched == window_->windowHandle()) {
        event->ignore();
        return true;
    }
    if (agreedForShutdown_ && event->type() == QEvent::Quit &&
        watched == QCoreApplication::instance()) {
        sessionEnding_ = true;
        // Should the quit be refused elsewhere, the window asks again from the next request.
        QTimer::singleShot(0, this, [this] { sessionEnding_ = false; });
    }
    return false;
}

} // namespace quintolo
