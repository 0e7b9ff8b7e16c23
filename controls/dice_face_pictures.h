#pragma once
// The pictures a die draws: the face picture of the resources, its transparent colour
// replaced by the die's colour, on a square of that colour one pixel larger each way. Each
// face is stored at single and at double size ("@2x"); a screen with more than one device
// pixel to the pixel gets the double one, so the die stays sharp there.

#include <QColor>
#include <QPixmap>

namespace quintolo {

// Size of a face picture and of the square a die draws, in (logical) pixels.
inline constexpr int kDiceFaceSize = 64;
inline constexpr int kDiceSquareSize = kDiceFaceSize + 2;

// The resource path of the picture of a face, 1 to 6, at single size (scale 1) or drawn at
// double size (scale 2).
QString diceFacePath(int face, int scale = 1);

// The square of a face on a colour for a screen of the given device pixel ratio:
// kDiceSquareSize logical pixels wide and high, that many times as many device pixels, with
// that devicePixelRatio. Cached, so that painting a die costs one copy. A missing picture
// leaves the bare square.
QPixmap diceFaceSquare(int face, const QColor& color, qreal devicePixelRatio = 1.0);

} // namespace quintolo
