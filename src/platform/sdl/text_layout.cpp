#include "platform/sdl/text_layout.h"

#include <utility>

#include "game/text/cp1250.h"

namespace lestvomat::sdl {

std::vector<std::string> LayoutLines(std::string_view cp1250, int wrapWidth,
                                     const MeasureFn& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t cr = cp1250.find_first_of("\r\n", start);
    const std::string line = Cp1250ToUtf8(cp1250.substr(start, cr - start));
    if (wrapWidth > 0) {
      for (std::string& l : WrapLine(line, wrapWidth, measure)) lines.push_back(std::move(l));
    } else {
      lines.push_back(line);
    }
    if (cr == std::string_view::npos) break;
    start = cr + 1;
    if (cp1250[cr] == '\r' && start < cp1250.size() && cp1250[start] == '\n') ++start;
  }
  return lines;
}

}  // namespace lestvomat::sdl
