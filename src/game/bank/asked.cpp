/*
 * Reads, writes and deals from the record of which questions a player has been asked. ParseAsked
 * trusts a file only when its version line, its bank fingerprint and every level's record count
 * all match the bank. On any mismatch it falls back to NoneAsked, and AskedText writes the same
 * layout back. BankFingerprint hashes the bank's header and size, so a changed bank drops the old
 * flags; DealRecord picks among the unasked flags and marks its choice in memory.
 */
#include "game/bank/asked.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "game/text/lines.h"

namespace lestvomat {
namespace {

constexpr std::string_view kVersionLine = "lestvomat-asked 1";

// The line's whitespace-separated numbers, or false when a word is not one.
template <typename T>
bool Numbers(std::string_view line, std::vector<T>& out, int base = 10) {
  out.clear();
  std::size_t at = 0;
  while (at < line.size()) {
    if (line[at] == ' ') {
      ++at;
      continue;
    }
    T value{};
    const auto [end, ec] = std::from_chars(line.data() + at, line.data() + line.size(), value, base);
    if (ec != std::errc() || (end != line.data() + line.size() && *end != ' ')) return false;
    out.push_back(value);
    at = static_cast<std::size_t>(end - line.data());
  }
  return true;
}

}  // namespace

std::uint64_t BankFingerprint(std::string_view header, std::uintmax_t fileSize) {
  // FNV-1a: no need to resist anyone, only to tell banks apart.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  const auto mix = [&hash](unsigned char byte) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  };
  for (char c : header) mix(static_cast<unsigned char>(c));
  // The size goes in as eight bytes, lowest first, so two banks with equal headers but different
  // sizes still hash apart.
  for (int i = 0; i < 8; ++i) mix(static_cast<unsigned char>(fileSize >> (8 * i)));
  return hash;
}

AskedQuestions NoneAsked(std::uint64_t bank, const std::array<std::int16_t, 16>& counts) {
  AskedQuestions none;
  none.bank = bank;
  for (int level = 1; level <= 15; ++level) {
    // A negative count from a damaged bank becomes an empty level, not a huge allocation.
    none.asked[level].assign(static_cast<std::size_t>(std::max<int>(0, counts[level])), false);
  }
  return none;
}

AskedQuestions ParseAsked(std::string_view text, std::uint64_t bank,
                          const std::array<std::int16_t, 16>& counts) {
  AskedQuestions none = NoneAsked(bank, counts);
  AskedQuestions read = none;
  const auto lines = SplitLines(text);
  // Exactly 17 lines: the version, the bank, and one line for each of levels 1 to 15.
  if (lines.size() != 17 || lines[0] != kVersionLine) return none;
  std::vector<std::uint64_t> id;
  if (lines[1].substr(0, 5) != "bank " || !Numbers(lines[1].substr(5), id, 16) || id.size() != 1 ||
      id[0] != bank) {
    return none;
  }
  std::vector<int> numbers;
  for (int level = 1; level <= 15; ++level) {
    // The stored count must equal the bank's count, e.g. "3 54 0 7" for a level 3 of 54 records,
    // so a file for the same fingerprint but other counts is still rejected.
    if (!Numbers(lines[static_cast<std::size_t>(level) + 1], numbers) || numbers.size() < 2 ||
        numbers[0] != level || numbers[1] != static_cast<int>(read.asked[level].size())) {
      return none;
    }
    for (std::size_t i = 2; i < numbers.size(); ++i) {
      // One record outside 0..count-1 rejects the whole file, not just its line.
      if (numbers[i] < 0 || numbers[i] >= numbers[1]) return none;
      read.asked[level][static_cast<std::size_t>(numbers[i])] = true;
    }
  }
  return read;
}

std::string AskedText(const AskedQuestions& asked) {
  std::ostringstream out;
  char id[17];
  // Sixteen zero-padded hex digits, the form ParseAsked reads back in base 16.
  std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(asked.bank));
  out << kVersionLine << "\nbank " << id << '\n';
  for (int level = 1; level <= 15; ++level) {
    out << level << ' ' << asked.asked[level].size();
    for (std::size_t r = 0; r < asked.asked[level].size(); ++r) {
      if (asked.asked[level][r]) out << ' ' << r;
    }
    out << '\n';
  }
  return out.str();
}

int DealRecord(std::vector<bool>& asked, double r) {
  if (asked.empty()) return -1;
  auto left = static_cast<std::size_t>(std::count(asked.begin(), asked.end(), false));
  // Once all are asked the level starts afresh, so a record dealt last round can come again at
  // once.
  if (left == 0) {
    std::fill(asked.begin(), asked.end(), false);
    left = asked.size();
  }
  // The min keeps the pick in range when r reaches 1: left = 4 and r = 1.0 gives floor(4) = 4,
  // clamped to 3, the last unasked record.
  auto pick = std::min(left - 1, static_cast<std::size_t>(std::floor(r * static_cast<double>(left))));
  for (std::size_t i = 0; i < asked.size(); ++i) {
    if (asked[i]) continue;
    if (pick-- == 0) {
      asked[i] = true;
      return static_cast<int>(i);
    }
  }
  return -1;  // not reached: `left` records are unasked
}

}  // namespace lestvomat
