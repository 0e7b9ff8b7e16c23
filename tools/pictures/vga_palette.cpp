/*
 * Builds the colour table and converts pictures to it by exact match, never by nearest colour.
 */
#include "vga_palette.h"

namespace pictures {

QList<QRgb> vgaColourTable() {
    using namespace vga;
    QList<QRgb> table;
    // The position in this list becomes the pixel index, from black at 0 to white at 15.
    for (const QColor& c : {black, darkRed, darkGreen, olive, navy, purple, teal, lightGrey,
                            darkGrey, red, green, yellow, blue, magenta, cyan, white})
        table.append(c.rgb());
    return table;
}

QImage toVgaIndexed(const QImage& picture) {
    const QList<QRgb> table = vgaColourTable();
    QImage indexed(picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            const qsizetype index = table.indexOf(pixel);
            // Even one blended pixel from a smoothed edge fails the whole picture.
            if (qAlpha(pixel) != 255 || index < 0)
                return {};
            indexed.setPixel(x, y, uint(index));
        }
    }
    return indexed;
}

} // namespace pictures
