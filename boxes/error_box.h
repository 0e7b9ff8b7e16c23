#pragma once
// The application's error box, in which an error that escapes a handler is shown
// (input/guarded.h).

#include <QString>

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

} // namespace quintolo
