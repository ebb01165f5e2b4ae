// Windows-1250 is the game's own text encoding: the bank, the high-score
// file and every caption hold 8-bit Windows-1250 bytes, so a length or a
// column counts characters. UTF-8 exists only at the edges (fonts, typing,
// the question sources, source-code literals).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lestvomat {

// The Unicode code point of a Windows-1250 byte; 0 for the five unassigned bytes.
char32_t Cp1250ToCodePoint(unsigned char byte);

// The Windows-1250 byte of a code point, if the code page has it.
std::optional<unsigned char> CodePointToCp1250(char32_t cp);

std::string Cp1250ToUtf8(std::string_view text);

// Characters that Windows-1250 cannot hold, and broken UTF-8, become '?'.
std::string Utf8ToCp1250(std::string_view utf8);

// Decodes the next code point of `utf8` starting at `pos` and advances `pos`;
// a broken sequence yields U+FFFD and skips one byte.
char32_t NextCodePoint(std::string_view utf8, std::size_t& pos);

// Readable literals: "Ste prepričani?"_w is the Windows-1250 text.
inline std::string operator""_w(const char* utf8, std::size_t n) {
  return Utf8ToCp1250(std::string_view(utf8, n));
}

}  // namespace lestvomat
