/*
 * Turns a bank's questions into the packed bit file that the game reads. Each record's five
 * strings go through the alphabet's code table into a text of '0' and '1', which is packed into
 * bytes per level. The level blocks are laid out after the header, smallest first, with one shared
 * block of five zero bytes for every empty level. The header holds "LQ", then for each level its
 * count plus 100 and its 16-bit start written by MKI.
 */
#include "game/bank/bank_encoder.h"

#include <algorithm>
#include <utility>

#include "game/bank/cvi_mki.h"

namespace lestvomat {

bool EncodeRecord(const BankRecord& record, const CharCodeTable& charCode, std::string& bits) {
  // Windows-1250 byte -> its code through the alphabet's code page 852 char.
  CharCodeTable byByte;
  // Counting down means the lowest code page 852 character is assigned last, so it wins when two
  // map to the same Windows-1250 byte.
  for (int c = 255; c >= 0; --c) {
    const auto ch = static_cast<unsigned char>(c);
    if (!charCode[ch].empty()) byByte[Cp852ToCp1250(ch)] = charCode[ch];
  }
  // Character 0's code ends each string, or seven zero bits when it has none.
  const std::string terminator = charCode[0].empty() ? "0000000" : charCode[0];

  std::string out;
  const auto add = [&](const std::string& text) {
    for (char ch : text) {
      const auto byte = static_cast<unsigned char>(ch);
      // The text is built in a local string, so `bits` is untouched on failure.
      if (byte == 0 || byByte[byte].empty()) return false;
      out += byByte[byte];
    }
    out += terminator;
    return true;
  };
  if (!add(record.question)) return false;
  for (const std::string& answer : record.answers) {
    if (!add(answer)) return false;
  }
  bits += out;
  return true;
}

std::string PackBits(std::string_view bits) {
  // Ten bits give two bytes; bit 9 sets 0x40 of the second byte.
  std::string bytes((bits.size() + 7) / 8, '\0');
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (bits[i] == '1') bytes[i / 8] = static_cast<char>(bytes[i / 8] | (0x80 >> (i % 8)));
  }
  return bytes;
}

BankImage EncodeBank(const std::array<std::vector<BankRecord>, 16>& levels,
                     const CharCodeTable& charCode) {
  BankImage image;
  std::array<std::string, 16> data;
  for (int level = 1; level <= kBankLevels; ++level) {
    // The count must fit the header's byte, which stores it plus 100.
    if (levels[level].size() > static_cast<std::size_t>(kMaxLevelRecords)) {
      image.error = "level " + std::to_string(level) + " has " +
                    std::to_string(levels[level].size()) + " questions; at most " +
                    std::to_string(kMaxLevelRecords) + " fit";
      return image;
    }
    std::string bits;
    for (std::size_t i = 0; i < levels[level].size(); ++i) {
      if (!EncodeRecord(levels[level][i], charCode, bits)) {
        image.error = "level " + std::to_string(level) + ", question " + std::to_string(i + 1) +
                      ": a character has no code in the bank's alphabet";
        return image;
      }
    }
    data[level] = PackBits(bits);
  }

  // Blocks to store: level numbers, and 0 for the shared empty record.
  std::vector<int> order;
  bool anyEmpty = false;
  for (int level = 1; level <= kBankLevels; ++level) {
    if (levels[level].empty()) {
      anyEmpty = true;
    } else {
      order.push_back(level);
    }
  }
  const std::string emptyRecord(5, '\0');
  if (anyEmpty) order.push_back(0);
  const auto size = [&](int block) { return block == 0 ? emptyRecord.size() : data[block].size(); };
  // The sort is stable, so blocks of equal size keep level order, and the empty block comes after
  // any level of the same size.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return size(a) < size(b); });

  std::string body;
  std::int32_t emptyStart = 0;
  // Positions are 1-based, so the first block starts just past the header.
  std::int64_t position = static_cast<std::int64_t>(kBankHeaderSize) + 1;
  for (int block : order) {
    // Only a block's start is checked, so the blocks stored last may still run past the limit.
    if (position > kMaxStartPosition) {
      image.start = {};
      image.error = "the bank is too large for its 16-bit index: " +
                    std::string(block == 0 ? "the empty levels" : "level " + std::to_string(block)) +
                    " would start at position " + std::to_string(position) +
                    ", past 65536, even with the largest levels stored last";
      return image;
    }
    if (block == 0) {
      emptyStart = static_cast<std::int32_t>(position);
      body += emptyRecord;
    } else {
      image.start[block] = static_cast<std::int32_t>(position);
      body += data[block];
    }
    position += static_cast<std::int64_t>(size(block));
  }

  std::string header = "LQ";
  for (int level = 1; level <= kBankLevels; ++level) {
    // Every empty level points at the one shared empty block.
    if (levels[level].empty()) image.start[level] = emptyStart;
    header += static_cast<char>(levels[level].size() + 100);
    // Starts above 32767 wrap to negative 16-bit values; a start of 65536 is stored as 0, which
    // StartPosition reads back as 65536 by adding 65536 to anything below 1.
    header += MKI(static_cast<std::int16_t>(static_cast<std::uint16_t>(image.start[level] & 0xFFFF)));
  }
  image.bytes = header + body;
  return image;
}

}  // namespace lestvomat
