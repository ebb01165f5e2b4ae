// memory.sys back to source text, in the one canonical form that the
// compiler reads back to the same bank: per level with questions, "[N]",
// a blank line, then the five-line blocks separated by blank lines.
#pragma once

#include <string>
#include <string_view>

namespace lestvomat::bankc {

// The canonical UTF-8 text of a bank file's bytes; on a broken bank, an
// empty text and the reason in `error`.
std::string BankToText(std::string_view bankBytes, std::string& error);

}  // namespace lestvomat::bankc
