#pragma once
// The main window as the window tests start and drive it: names typed into the dialog, the
// dice on a fast clock, clicks on grid cells.

#include "support/modal.h"
#include "ui/main_window.h"

#include <QStringList>

#include <memory>

namespace quintolo::test {

// Types the names into the names dialog's fields, top to bottom, and presses OK.
ModalScript::Answer TypeNames(QStringList names);

// A shown main window whose first game has the given names; null if it never showed.
std::unique_ptr<TfrmQuintolo> StartWindow(ModalScript& script, QStringList names);

// Waits until no die rolls.
bool WaitForRest(TfrmQuintolo& w);

// A left click on a cell of the score grid.
void ClickCell(TfrmQuintolo& w, int col, int row);

} // namespace quintolo::test
