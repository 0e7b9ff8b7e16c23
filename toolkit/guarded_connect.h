#pragma once
// Wires a signal to a handler that runs guarded: an error escaping the handler ends it and is
// shown in the error box, and nothing crosses the event loop.

#include "toolkit/error_box.h"

#include <QObject>
#include <QWidget>

#include <type_traits>

namespace quintolo {

// The handler takes either all of the signal's arguments or none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QWidget* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context, [context, handler](auto&&... args) {
        guarded(
            [&] {
                if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>) {
                    handler(args...);
                } else {
                    handler();
                }
            },
            context);
    });
}

} // namespace quintolo
