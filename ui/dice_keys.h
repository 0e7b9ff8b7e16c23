#pragma once
// The keys 1 to 5 of a window act as a click on die 1 to 5, whichever control has the focus,
// and only while the window itself is active (never while one of its dialogs is open).

#include <functional>

class QWidget;

namespace quintolo {

class TRxDice;

// die(i) gives die i (1 to 5) of the current row, or nullptr.
void BindDiceKeys(QWidget* window, std::function<TRxDice*(int)> die);

} // namespace quintolo
