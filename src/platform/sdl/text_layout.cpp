#include "platform/sdl/text_layout.h"

#include "game/text/cp1250.h"

namespace lestvomat::sdl {
namespace {

void Wrap(const std::string& line, int width, const MeasureFn& measure,
          std::vector<std::string>& out) {
  const std::size_t before = out.size();
  std::string rest = line;
  while (!rest.empty() && measure(rest) > width) {
    // The longest head ending before a space that still fits.
    std::size_t cut = std::string::npos;
    for (std::size_t i = rest.find(' ', 1); i != std::string::npos; i = rest.find(' ', i + 1)) {
      if (measure(rest.substr(0, i)) > width) break;
      cut = i;
    }
    if (cut == std::string::npos) {
      // One word wider than the box: it goes alone on its line.
      cut = rest.find(' ', 1);
      if (cut == std::string::npos) break;
    }
    std::size_t end = cut;
    while (end > 0 && rest[end - 1] == ' ') --end;
    out.push_back(rest.substr(0, end));
    std::size_t next = cut;
    while (next < rest.size() && rest[next] == ' ') ++next;
    rest.erase(0, next);
  }
  if (!rest.empty() || out.size() == before) out.push_back(rest);
}

}  // namespace

std::vector<std::string> LayoutLines(std::string_view cp1250, int wrapWidth,
                                     const MeasureFn& measure) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t cr = cp1250.find_first_of("\r\n", start);
    const std::string line = Cp1250ToUtf8(cp1250.substr(start, cr - start));
    if (wrapWidth > 0) {
      Wrap(line, wrapWidth, measure, lines);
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
