#pragma once
// The accessible objects of the controls, through which assistive technology reads them, live
// in a folder above the controls (accessibility/), which hands in here, once at the program's
// start, the installer of their factories; the controls know nothing else of them. Every such
// control runs the installer as it is built: so the factories are installed before Qt first
// asks for a control's accessible object, and after the application object's own factory for
// Qt's widgets (the factory installed last is asked first, and the status bar's panels are Qt
// labels).

namespace quintolo {

// Sets the installer, before any control is built; it is to be safe to run more than once.
void setAccessibleObjectsInstaller(void (*install)());

// Runs the installer, where one is set; called by every control with an accessible object of
// its own as it is built.
void installAccessibleObjects();

} // namespace quintolo
