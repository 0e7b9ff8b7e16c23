#pragma once
// Where the main window stands and where its controls lie, in pixels of a plain screen
// (scale 1). The controls are placed relative to the client area below the menu bar.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quintolo::MainWindowLayout {

inline constexpr QPoint Position(221, 145); // the frame's top-left on the screen
inline constexpr QSize ClientSize(526, 491);
inline constexpr int StatusHeight = 19; // along the bottom of the client area

// The five dice in a row along the top, each the next step to the right.
inline constexpr int DiceLeft = 8;
inline constexpr int DiceTop = 8;
inline constexpr int DiceStep = 104;

// The roll button and the next-player button share this place; one of them is shown.
inline constexpr QRect TurnButton(228, 88, 49, 49);
inline constexpr QPoint GridPosition(8, 144);

} // namespace quintolo::MainWindowLayout
