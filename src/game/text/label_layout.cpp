#include "game/text/label_layout.h"

namespace lestvomat {

std::vector<std::string> WrapLine(const std::string& line, int width, const MeasureFn& measure) {
  std::vector<std::string> out;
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
  if (!rest.empty() || out.empty()) out.push_back(rest);
  return out;
}

std::vector<std::string> WrapColumns(std::string_view cp1250, std::size_t columns) {
  return WrapLine(std::string(cp1250), static_cast<int>(columns),
                  [](const std::string& s) { return static_cast<int>(s.size()); });
}

}  // namespace lestvomat
