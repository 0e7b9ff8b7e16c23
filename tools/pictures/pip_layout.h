#pragma once

#include <QList>
#include <QPointF>

namespace pictures {

// Where the pips of a die face lie, in the face's own square with corners (0, 0) and (1, 1).
// Values outside 1 to 6 have no pips.
QList<QPointF> pipLayout(int value);

} // namespace pictures
