// Breaking a caption into the lines a label draws. Pure, so the rules are
// tested without a font: the caller passes the width measure.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lestvomat::sdl {

// Width in pixels of a UTF-8 text in the label's font.
using MeasureFn = std::function<int(const std::string& utf8)>;

// A Windows-1250 caption as UTF-8 lines: a carriage return (with or without
// a line feed after it) starts a new line; with `wrapWidth` > 0 a line
// longer than that breaks at its last space that fits. A single word wider
// than the box stays whole and is clipped by the caller. Spaces inside a
// line are kept, so right-aligned ladder rows keep their columns.
std::vector<std::string> LayoutLines(std::string_view cp1250, int wrapWidth,
                                     const MeasureFn& measure);

}  // namespace lestvomat::sdl
