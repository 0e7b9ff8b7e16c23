#pragma once
// What assistive technology reads of the two-position digit field: an editable text, named
// after the label that belongs to it, whose value and text are what the field shows ("_" for
// an unfilled position) and whose selection is what the cursor covers.

namespace quintolo {

// Makes every digit field report itself that way; safe to call more than once.
void installDigitFieldAccessibility();

} // namespace quintolo
