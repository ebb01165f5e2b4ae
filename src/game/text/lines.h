// The lines of a small text file, as every file the game keeps or reads
// line by line splits them.
#pragma once

#include <string_view>
#include <vector>

namespace lestvomat {

// The lines of `text`, without their '\n' (a '\r' before it stays: whether
// a file may come from Windows is its reader's choice); a last line without
// a newline still counts, an empty text has none.
std::vector<std::string_view> SplitLines(std::string_view text);

}  // namespace lestvomat
