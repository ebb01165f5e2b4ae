#include "game/bank/bank_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/bank/cvi_mki.h"

namespace lestvomat {
namespace {

// Group value (0..127) -> character code; the lowest character whose entry
// matches wins, as a search from 0 upwards finds it. Unmatched groups are 0.
std::array<unsigned char, 128> GroupTable(const CharCodeTable& charCode) {
  std::array<unsigned char, 128> table{};
  std::array<bool, 128> taken{};
  for (int c = 0; c < 256; ++c) {
    const std::string& code = charCode[static_cast<std::size_t>(c)];
    if (code.size() != 7) continue;
    int value = 0;
    bool binary = true;
    for (char bit : code) {
      binary = binary && (bit == '0' || bit == '1');
      value = value * 2 + (bit == '1');
    }
    if (binary && !taken[static_cast<std::size_t>(value)]) {
      taken[static_cast<std::size_t>(value)] = true;
      table[static_cast<std::size_t>(value)] = static_cast<unsigned char>(c);
    }
  }
  return table;
}

// istream::get() without its sentry, which cost more than the decoding of
// the byte; at the end the stream fails as get() leaves it.
int NextByte(std::istream& in) {
  const int byte = in.rdbuf()->sbumpc();
  if (byte == std::char_traits<char>::eof()) in.setstate(std::ios::eofbit | std::ios::failbit);
  return byte;
}

void ReplaceFirst(std::string& s, char from, char to) {
  const std::size_t at = s.find(from);
  if (at != std::string::npos) s[at] = to;
}

}  // namespace

bool HasBankSignature(std::string_view header) {
  return header.size() >= 2 && header[0] == 'L' && header[1] == 'Q';
}

std::int32_t StartPosition(std::string_view twoBytes) {
  std::int32_t position = CVI(twoBytes);
  if (position < 1) position += 65536;
  return position;
}

BankIndex ParseBankIndex(std::string_view header) {
  BankIndex index;
  for (int level = 1; level <= kBankLevels; ++level) {
    const std::size_t at = 2 + 3 * static_cast<std::size_t>(level - 1);
    index.count[level] = static_cast<std::int16_t>(static_cast<unsigned char>(header[at]) - 100);
    index.offset[level] = StartPosition(header.substr(at + 1, 2));
  }
  return index;
}

BankRecord DecodeRecord(std::istream& in, const CharCodeTable& charCode, int index,
                        std::string& bitBuffer) {
  // Group value -> Windows-1250 character, converted once here rather than
  // once per character.
  auto groups = GroupTable(charCode);
  for (unsigned char& c : groups) c = Cp852ToCp1250(c);
  BankRecord record;
  long counter = -5L * index;
  // The pending bits are kept as a number while decoding (a text of "0" and
  // "1" cost a string operation per bit) and handed back as BitBuffer text.
  std::uint32_t bits = 0;
  int pending = 0;
  bool first = true;
  const auto giveBack = [&] {
    bitBuffer.clear();
    for (int i = pending - 1; i >= 0; --i) bitBuffer += ((bits >> i) & 1) ? '1' : '0';
  };
  std::string decoded;  // the characters of this byte not yet placed
  const auto takeGroups = [&] {
    while (pending >= 7) {
      pending -= 7;
      decoded += static_cast<char>(groups[(bits >> pending) & 0x7F]);
    }
    bits &= (1u << pending) - 1;
  };
  while (true) {
    const int byte = NextByte(in);
    if (byte == std::char_traits<char>::eof()) break;  // the rest reads as terminators
    decoded.clear();
    if (first) {
      // Bits left by an earlier read come first.
      const std::string carried = std::exchange(bitBuffer, {});
      for (char bit : carried) {
        bits = (bits << 1) | (bit == '1' ? 1u : 0u);
        ++pending;
        takeGroups();
      }
      first = false;
    }
    bits = (bits << 8) | static_cast<std::uint32_t>(byte);
    pending += 8;
    takeGroups();

    for (char raw : decoded) {
      const auto c = static_cast<unsigned char>(raw);
      if (c == 0) ++counter;
      if (counter >= 5) {
        giveBack();
        return record;  // leftovers are discarded
      }
      if (c == 0 || counter < 0) continue;
      std::string& target = counter == 0 ? record.question
                                         : record.answers[static_cast<std::size_t>(counter - 1)];
      target += static_cast<char>(c);
    }
  }
  if (!first) giveBack();
  return record;
}

void ApplyMarkers(BankRecord& record) {
  for (std::string& answer : record.answers) ReplaceFirst(answer, '_', ',');
  ReplaceFirst(record.question, '|', '\r');
}

namespace {

// The position just past the level's LevelCount records, each with a
// question and four answers that are not empty; nothing when they cannot be
// read so.
std::optional<std::int64_t> LevelEnd(std::istream& bank, std::int32_t levelOffset, int count,
                                     const std::array<unsigned char, 128>& groups) {
  if (count < 1) return std::nullopt;
  bank.clear();
  bank.seekg(static_cast<std::streamoff>(levelOffset) - 1);
  if (!bank) return std::nullopt;
  const long strings = 5L * count;
  long ended = 0;
  long length = 0;  // characters of the string being read
  std::int64_t end = static_cast<std::int64_t>(levelOffset) - 1;
  unsigned bits = 0;
  int pending = 0;  // bits in `bits` not yet taken
  while (ended < strings) {
    const int byte = NextByte(bank);
    if (byte == std::char_traits<char>::eof()) return std::nullopt;
    ++end;
    bits = (bits << 8) | static_cast<unsigned>(byte);
    pending += 8;
    while (pending >= 7 && ended < strings) {
      pending -= 7;
      const unsigned char c = groups[(bits >> pending) & 0x7F];
      if (c != 0) {
        ++length;
      } else {
        if (length == 0) return std::nullopt;  // an empty question or answer
        ++ended;
        length = 0;
      }
    }
    bits &= (1u << pending) - 1;
  }
  return end;
}

}  // namespace

bool AllLevelsReadable(std::istream& bank, const BankIndex& index, const CharCodeTable& charCode) {
  const auto groups = GroupTable(charCode);
  bank.clear();
  bank.seekg(0, std::ios::end);
  const std::int64_t size = bank.tellg();
  bool readable = size >= 0;
  for (int level = 1; level <= kBankLevels && readable; ++level) {
    // A level's records end where the next level in the file begins, or at
    // the end of the file: a count too high would read another level's
    // records as its own.
    std::int64_t next = size;
    for (int other = 1; other <= kBankLevels; ++other) {
      const std::int64_t start = static_cast<std::int64_t>(index.offset[other]) - 1;
      if (start > index.offset[level] - 1 && start < next) next = start;
    }
    const auto end = LevelEnd(bank, index.offset[level], index.count[level], groups);
    readable = end && *end == next;
  }
  bank.clear();
  return readable;
}

std::optional<BankRecord> ReadQuestion(std::istream& bank, std::int32_t levelOffset,
                                       const CharCodeTable& charCode, int index,
                                       std::string& bitBuffer) {
  bitBuffer.clear();
  bank.clear();  // an earlier read may have ended at the end of the file
  bank.seekg(static_cast<std::streamoff>(levelOffset) - 1);
  if (!bank) return std::nullopt;
  BankRecord record = DecodeRecord(bank, charCode, index, bitBuffer);
  // DecodeRecord reads the missing bits of a stream that ends as
  // terminators, and leaves the stream failed then.
  if (!bank || record.question.empty()) return std::nullopt;
  for (const std::string& answer : record.answers) {
    if (answer.empty()) return std::nullopt;
  }
  ApplyMarkers(record);
  return record;
}

}  // namespace lestvomat
