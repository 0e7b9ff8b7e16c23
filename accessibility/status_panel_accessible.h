#pragma once
// What assistive technology reads of a status bar's panel: a label whose text, besides its name,
// is the panel's whole message. Orca 48 reads a status bar's labels by their text only.

namespace quintolo {

// Makes every panel of every TStatusBar report itself that way; safe to call more than once.
void installStatusPanelAccessibility();

} // namespace quintolo
