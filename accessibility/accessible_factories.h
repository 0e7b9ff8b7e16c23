#pragma once
// What assistive technology reads of our controls comes from the accessible objects of this
// folder, which Qt makes through their factories.

namespace quintolo {

// Hands the controls the installer of the factories of the accessible objects of the dice, the
// digit field, the edit, the status bar and its panels and the string grid, which the first of
// them to be built runs (controls/accessible_objects.h). Called once at the program's start,
// before any control exists; safe to call more than once.
void provideAccessibleObjects();

} // namespace quintolo
