/*
 * Builds the 256-entry table of 7-bit codes from the comma-separated alphabet list, translates
 * code page 852 bytes to Windows-1250 through a short pair table, and finds the alphabet character
 * behind a Windows-1250 byte. BuildCharCode moves a running character number c forward item by
 * item and gives out consecutive code numbers k.
 */
#include "game/bank/char_code.h"

#include <cstddef>
#include <utility>

namespace lestvomat {
namespace {

constexpr std::pair<unsigned char, unsigned char> kCp852ToCp1250[] = {
    {129, 252}, {130, 233}, {132, 228}, {134, 230}, {139, 245}, {147, 244},
    {148, 246}, {159, 232}, {160, 225}, {162, 243}, {166, 142}, {167, 158},
    {172, 200}, {208, 240}, {230, 138}, {231, 154}, {248, 176}, {253, 248},
};

// Writes the low seven bits of k from the last digit backwards, so k = 5 gives "0000101".
std::string SevenBits(int k) {
  std::string bits(7, '0');
  for (int i = 6; i >= 0; --i, k >>= 1) bits[static_cast<std::size_t>(i)] = (k & 1) ? '1' : '0';
  return bits;
}

// The value of the item's leading digits, as the game's Val() reads them.
int LeadingNumber(std::string_view item) {
  int n = 0;
  for (char ch : item) {
    if (ch < '0' || ch > '9') break;
    n = n * 10 + (ch - '0');
    if (n > 1000) break;  // far past any code; keeps a broken list from overflowing
  }
  return n;
}

}  // namespace

CharCodeTable BuildCharCode(std::string_view list) {
  CharCodeTable table;
  // The first item "0" moves c by nothing, so character 0, the terminator, gets code 1; then "32"
  // gives the space code 2.
  int c = 0;
  int k = 1;
  std::size_t pos = 0;
  while (k <= 99 && pos < list.size()) {
    const std::size_t comma = list.find(',', pos);
    const std::string_view item =
        list.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    pos = comma == std::string_view::npos ? list.size() : comma + 1;

    int count = 1;
    int step = LeadingNumber(item);
    // A trailing "*" makes the number a run of single steps: after c = 32, "2*" gives characters
    // 33 and 34 the codes 3 and 4.
    if (!item.empty() && item.back() == '*') {
      count = step;
      step = 1;
    }
    for (int i = 0; i < count; ++i) {
      c += step;
      if (c > 255) return table;  // a list that runs off the code page is broken
      table[static_cast<std::size_t>(c)] = SevenBits(k);
      ++k;
    }
  }
  return table;
}

unsigned char Cp852ToCp1250(unsigned char c) {
  for (const auto& [from, to] : kCp852ToCp1250) {
    if (from == c) return to;
  }
  return c;
}

std::optional<unsigned char> AlphabetCharOf(const CharCodeTable& charCode, unsigned char cp1250) {
  for (int c = 0; c < 256; ++c) {
    const auto ch = static_cast<unsigned char>(c);
    if (!charCode[ch].empty() && Cp852ToCp1250(ch) == cp1250) return ch;
  }
  return std::nullopt;
}

}  // namespace lestvomat
