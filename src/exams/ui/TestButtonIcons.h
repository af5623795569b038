#pragma once
// The small pictures of the test windows' buttons, drawn in code: hand in,
// print, background colour, handwriting pad, the judging rules and exit.

#include <QIcon>

enum class TestGlyph { HandIn, Print, Background, Pad, Rules, Exit };

// A picture `size` pixels square.
QIcon TestButtonIcon(TestGlyph glyph, int size = 24);
