#pragma once
// The game's pictures, PNG files of its resource, added to an icon by the toolkit's own PNG
// reader. An icon given a file by its name has the toolkit load every image plugin installed
// (GIF, ICO, JPEG and their libraries) and ask each whether it reads the file, before the PNG
// reader built in takes it: a few tenths of a millisecond on the way to the first window.

#include <QIcon>
#include <QString>

namespace quintolo {

// Adds the picture at the path for the mode, with its double-size twin beside it ("name@2x.png")
// where a screen has more than one device pixel to the pixel. A file that is no PNG goes to the
// icon by its name, as before; a missing one adds nothing.
void addPicture(QIcon& icon, const QString& path, QIcon::Mode mode = QIcon::Normal);

} // namespace quintolo
