#pragma once
// The application's error box, and the guard through which every handler of the main window
// runs, so that an error escaping a handler is shown there and the application carries on.

#include <QString>

#include <functional>

class QWidget;

namespace quintolo {

// The message with a "." added when it is not empty and its last character comes after "."
// in the character code: "abc" gives "abc.", while "Ende." and "Fehler!" stay as they are.
QString WithPeriod(const QString& message);

// The caption of the error box: the application's display name, or "Quintolo" while the
// application has no name of its own.
QString ApplicationTitle();

// Shows the message (with the period rule) modally over the application: captioned with the
// application title, a stop sign and the single button "OK". Afterwards the window that was
// active before is activated again.
void ShowErrorBox(const QString& message, QWidget* parent = nullptr);

// Runs the handler; an exception escaping it ends the handler and its what() (UTF-8) is shown
// in the error box. Returns when the box has been answered.
void guarded(const std::function<void()>& handler, QWidget* parent = nullptr);

} // namespace quintolo
