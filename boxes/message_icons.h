#pragma once
// The icons of the message boxes, drawn as vector pictures at the screen's own resolution so
// that they stay sharp on a screen with more than one device pixel to the pixel: a yellow
// warning triangle with "!", a red stop sign with a white cross, a blue information sign with
// a white "i" and a white question sign with a blue "?".

#include "boxes/message_boxes.h"

#include <QPixmap>

namespace quintolo {

// Width and height of an icon in (logical) pixels.
inline constexpr int kMessageIconSize = 32;

// The icon of a kind (the picture of its standard icon, KindOf(kind).icon) for a screen of the
// given device pixel ratio: kMessageIconSize logical pixels wide and high, that many times as
// many device pixels, with that devicePixelRatio, transparent around the sign.
QPixmap messageIcon(TMsgDlgType kind, qreal devicePixelRatio = 1.0);

} // namespace quintolo
