#pragma once
// The part of a text that a cell or panel a few dozen characters wide can show at all.
// Laying out a name of ten thousand characters at every repaint would make the game crawl;
// the text itself is kept whole, only its drawing is bounded.

#include <QString>

namespace quintolo {

// At most this many UTF-16 units are laid out for a single-line cell or panel.
inline constexpr qsizetype ShownTextLimit = 256;

// The text's first ShownTextLimit units, never splitting a surrogate pair.
QString ShownText(const QString& text);

} // namespace quintolo
