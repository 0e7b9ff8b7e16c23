#pragma once

#include <QColor>
#include <QImage>
#include <QList>

namespace pictures {

// The sixteen colours of the standard VGA palette, in their usual order.
namespace vga {
inline const QColor black{0, 0, 0};
inline const QColor darkRed{128, 0, 0};
inline const QColor darkGreen{0, 128, 0};
inline const QColor olive{128, 128, 0};
inline const QColor navy{0, 0, 128};
inline const QColor purple{128, 0, 128};
inline const QColor teal{0, 128, 128};
inline const QColor lightGrey{192, 192, 192};
inline const QColor darkGrey{128, 128, 128};
inline const QColor red{255, 0, 0};
inline const QColor green{0, 255, 0};
inline const QColor yellow{255, 255, 0};
inline const QColor blue{0, 0, 255};
inline const QColor magenta{255, 0, 255};
inline const QColor cyan{0, 255, 255};
inline const QColor white{255, 255, 255};
} // namespace vga

QList<QRgb> vgaColourTable();

// The picture as an 8-bit indexed image with the sixteen-entry VGA colour table. Every pixel
// must already be one of the sixteen colours, fully opaque; otherwise the result is null.
QImage toVgaIndexed(const QImage& picture);

} // namespace pictures
