// Breaking a caption into the lines a label draws. Pure, so the rules are
// tested without a font: the caller passes the width measure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/text/label_layout.h"

namespace lestvomat::sdl {

// Width in pixels of a UTF-8 text in the label's font.
using MeasureFn = lestvomat::MeasureFn;

// A Windows-1250 caption as UTF-8 lines: a carriage return (with or without
// a line feed after it) starts a new line; with `wrapWidth` > 0 a line
// longer than that breaks as WrapLine breaks it, the bank compiler's wrap
// too. A single word wider than the box stays whole and is clipped by the
// caller.
std::vector<std::string> LayoutLines(std::string_view cp1250, int wrapWidth,
                                     const MeasureFn& measure);

}  // namespace lestvomat::sdl
