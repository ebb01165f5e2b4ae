// memory.sys: a 47-byte header ("LQ", then per level a count byte and a
// start position) and per level one bit stream of 7-bit codes, five
// terminated strings per question. Pure functions over streams and bytes;
// Form1 (bank/form1_bank.cpp) holds the open file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/bank/char_code.h"

namespace lestvomat {

inline constexpr int kBankLevels = 15;
inline constexpr std::size_t kBankHeaderSize = 47;
inline constexpr int kMaxLevelRecords = 155;    // count byte 255
inline constexpr std::int32_t kMaxStartPosition = 65536;

// One question as stored: Windows-1250 text, the question still holding its
// "|" and the answers their "_" (until ApplyMarkers). answers[0] is the
// correct one, answers[1] the one the half keeps.
struct BankRecord {
  std::string question;
  std::array<std::string, 4> answers;
  bool operator==(const BankRecord&) const = default;
};

// Index 1..15, as LevelCount and LevelOffset.
struct BankIndex {
  std::array<std::int16_t, 16> count{};
  std::array<std::int32_t, 16> offset{};
};

// Only the first two bytes count: "LQ", case and all.
bool HasBankSignature(std::string_view header);

// The 1-based position stored in two bytes: CVI, and 65536 added when that
// is 0 or negative, so every level starts at 1..65536.
std::int32_t StartPosition(std::string_view twoBytes);

// Counts (byte - 100) and start positions of the 15 levels; `header` holds
// at least kBankHeaderSize bytes. Nothing is checked, as the game trusts them.
BankIndex ParseBankIndex(std::string_view header);

// Decodes record `index` (from 0) of the level stream that `in` is
// positioned at, reading one byte at a time and passing over 5 * index
// terminators. `bitBuffer` is the game's BitBuffer: pending bits as "0"/"1".
// When the stream ends first, the missing bits read as terminators, so the
// call always returns; no byte past the end is asked for twice.
BankRecord DecodeRecord(std::istream& in, const CharCodeTable& charCode, int index,
                        std::string& bitBuffer);

// The first "|" of the question becomes a carriage return, the first "_"
// of each answer a comma; later ones stay.
void ApplyMarkers(BankRecord& record);

// What LoadQue reads: positions the bank at the 1-based `levelOffset`,
// empties `bitBuffer`, decodes record `index` and applies the markers.
// Nothing when the record cannot be read whole (the file has changed since
// start-up): the bank ends before its fifth string does, or one of its
// strings is empty.
std::optional<BankRecord> ReadQuestion(std::istream& bank, std::int32_t levelOffset,
                                       const CharCodeTable& charCode, int index,
                                       std::string& bitBuffer);

// Whether every level of `index` can be played: it holds at least one
// record, and its LevelCount records, each with a question and four
// answers that are not empty, end exactly where the next level in the file
// begins, or at the end of the file. A bank cut short, a count higher or
// lower than the records stored, a start position past the end or a run of
// zero bytes fails. Reads each level once from its start.
bool AllLevelsReadable(std::istream& bank, const BankIndex& index, const CharCodeTable& charCode);

}  // namespace lestvomat
