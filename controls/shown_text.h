#pragma once
// What a single-line cell or panel lays out of a text. Laying out a name of ten thousand
// characters at every repaint would make the game crawl, and a line break or tab pasted into
// a name would break its one line; the text itself is kept whole and as typed, only its
// drawing is bounded and kept on one line.

#include <QString>

namespace quintolo {

// At most this many UTF-16 units are laid out for a single-line cell or panel.
inline constexpr qsizetype ShownTextLimit = 256;

// The text's first ShownTextLimit units, never splitting a surrogate pair, with every control
// character and every line or paragraph separator shown as a blank.
QString ShownText(const QString& text);

} // namespace quintolo
