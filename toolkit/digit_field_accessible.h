#pragma once
// What assistive technology reads of the two-position digit field: an editable text whose
// value is what the field shows, named after the label that belongs to it.

namespace quintolo {

// Makes every digit field report itself that way; safe to call more than once.
void installDigitFieldAccessibility();

} // namespace quintolo
