#pragma once
// A modal window blocks the others for every kind of input: what the window system delivers is
// held back by the toolkit, and what reaches a blocked window another way (the actions that
// assistive technology runs on its buttons and menu items) is dropped here.

#include "input/guarded_connect.h"

class QWidget;

namespace quintolo {

// True while a modal window is open that is not the widget's window, nor one of its own.
bool BlockedByModal(const QWidget* widget);

// connectGuarded for a handler that runs only while no modal window blocks the context.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectUnblocked(Sender* sender, Signal signal, QWidget* context,
                                         Handler handler) {
    return connectGuarded(sender, signal, context, [context, handler](auto&&... args) {
        if (BlockedByModal(context)) {
            return;
        }
        if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>) {
            handler(args...);
        } else {
            handler();
        }
    });
}

} // namespace quintolo
