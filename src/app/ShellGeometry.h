#pragma once
// Placement rules of the main window's movie layer, as pure functions.

#include <QRect>
#include <QSize>

// The background movie: 17 pixel rows are cut off at the top (every background
// movie carries a band there), and the word bar's height is left free when it shows.
QRect BackgroundMovieRect(QSize panel, int wordBarHeight);

// Where the stroke player sits over the board movie, whose 576 × 304 stage is
// shown whole and centred in a W × H player. `onChoice`: the placement used
// when a character is chosen (top 73, 200 × 199) rather than on a resize
// (top 69, 195 × 195). Integer arithmetic, rounding toward zero.
QRect StrokePlayerRect(int width, int height, bool onChoice);
