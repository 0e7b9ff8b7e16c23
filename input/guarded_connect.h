#pragma once
// Wires a signal to a handler that runs guarded: an error escaping the handler ends it and is
// shown in the error box, and nothing crosses the event loop.

#include "input/guarded.h"

#include <QObject>
#include <QWidget>

#include <type_traits>

namespace quintolo {

namespace detail {

// Calls the handler with the signal's arguments when it takes them, else with none.
template <typename Handler, typename... Args>
void callWithOrWithout(const Handler& handler, Args&... args) {
    if constexpr (std::is_invocable_v<const Handler&, Args&...>) {
        handler(args...);
    } else {
        handler();
    }
}

} // namespace detail

// The handler takes either all of the signal's arguments or none.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, QWidget* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context, [context, handler](auto&&... args) {
        guarded([&] { detail::callWithOrWithout(handler, args...); }, context);
    });
}

} // namespace quintolo
