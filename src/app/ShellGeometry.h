#pragma once
// Placement rules of the main window's movie layer, as pure functions.

#include <QRect>
#include <QSize>

// The background movie: 17 pixel rows are cut off at the top (every background
// movie carries a band there), and the word bar's height is left free when it shows.
QRect BackgroundMovieRect(QSize panel, int wordBarHeight);
