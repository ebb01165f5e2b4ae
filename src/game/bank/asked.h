// Which records of each level a player has already been asked, so that a
// level deals its questions without replacement: none comes again until all
// of the level have been asked. Kept beside the player's list in asked.txt:
//
//   lestvomat-asked 1
//   bank 9f2c4e1a0b7d3e55
//   1 54 0 7 12 53
//   2 54
//   ...
//
// The version line; the fingerprint of the bank the records belong to; then
// per level its number, its count of records and the records asked (from
// 0). A file that is missing, damaged, of another version or of another
// bank means nothing asked yet. Its size is bounded by the bank's counts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lestvomat {

struct AskedQuestions {
  std::uint64_t bank = 0;
  std::array<std::vector<bool>, 16> asked;  // 1..15: one flag per record
};

// The bank's identity: its header (every level's count and start) and its
// size. Another bank, or the same one rebuilt with other questions, differs.
std::uint64_t BankFingerprint(std::string_view header, std::uintmax_t fileSize);

// Nothing asked yet from `bank`, whose levels hold `counts` records (a
// count below 0, from a damaged bank, holds none).
AskedQuestions NoneAsked(std::uint64_t bank, const std::array<std::int16_t, 16>& counts);

// The file's records for `bank`, or NoneAsked when the text is not such a
// file, is of another bank, or disagrees with a level's count.
AskedQuestions ParseAsked(std::string_view text, std::uint64_t bank,
                          const std::array<std::int16_t, 16>& counts);

std::string AskedText(const AskedQuestions& asked);

// Deals one record of a level: the floor(r * n)-th of the n records not yet
// asked (r in [0, 1)), marked as asked. When every record has been asked the
// level starts afresh. -1 for a level with no records.
int DealRecord(std::vector<bool>& asked, double r);

}  // namespace lestvomat
