#pragma once

#include <QImage>

namespace pictures {

// Each picture at `scale` times its base size, drawn at that size.

// A die in perspective with `value` pips on its top face, 64 x 64 at base size, in the
// sixteen VGA colours (indexed), magenta around the die.
QImage dieFace(int value, int scale);

// The About box's die: 78 x 78, full colour, on light grey.
QImage aboutDie(int scale);

// The application icon: a die face seen straight on showing six, 32 x 32, transparent around.
QImage appIcon(int scale);

// The 16 x 16 button glyphs, transparent around the shape.
QImage rollGlyph(int scale);
QImage nextGlyph(int scale);
QImage checkGlyph(int scale);

} // namespace pictures
