#pragma once
// The pictures a die draws: the face picture of the resources, its transparent colour
// replaced by the die's colour, on a square of that colour one pixel larger each way.

#include <QColor>
#include <QPixmap>

namespace quintolo {

// Size of a face picture and of the square a die draws.
inline constexpr int kDiceFaceSize = 64;
inline constexpr int kDiceSquareSize = kDiceFaceSize + 2;

// The resource path of the picture of a face, 1 to 6.
QString diceFacePath(int face);

// The square of a face on a colour, kDiceSquareSize pixels wide and high; cached, so that
// painting a die costs one copy. A missing picture leaves the bare square.
QPixmap diceFaceSquare(int face, const QColor& color);

} // namespace quintolo
