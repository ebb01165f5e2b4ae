// Writing a question bank: the bank compiler's and the test fixtures' half
// of bank_file.h, in a file of its own so that the game, which only reads,
// links none of it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/bank/bank_file.h"

namespace lestvomat {

// Appends the bits of the record's five strings, each with its terminator.
// False, and `bits` unchanged, when a character has no code or is 0.
bool EncodeRecord(const BankRecord& record, const CharCodeTable& charCode, std::string& bits);

// Bits to bytes, most significant first, the last byte filled with zeros.
std::string PackBits(std::string_view bits);

struct BankImage {
  std::string bytes;                       // the whole file; empty on error
  std::array<std::int32_t, 16> start{};    // 1-based start position per level
  std::string error;                       // why there is no file
  bool ok() const { return error.empty(); }
};

// Lays out a whole bank. `levels[1..15]` hold the records (levels[0] is
// unused). Only one start position per level fits the 16-bit index, each at
// most 65536, so the levels are stored smallest first: the largest ones then
// begin as early as they can and may run on past 65536. Empty levels point
// at five zero bytes, which decode as an empty record rather than as some
// other level's question.
BankImage EncodeBank(const std::array<std::vector<BankRecord>, 16>& levels,
                     const CharCodeTable& charCode);

}  // namespace lestvomat
