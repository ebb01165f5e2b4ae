// Arbitrary bytes as memory.sys.
//
// Two ways in, both every time. The pure functions over an istringstream
// reach any record index we choose (first, last by the count, one beyond),
// which LoadQue alone never does: it draws the index at random. Form1's
// OpenBank + LoadQue through the fake platform and a real file then cover
// what the pure path cannot: the open/short/bad-signature branches, the
// damaged counts that LoadQue clamps, and the shuffle it does afterwards.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string>

#include "fuzz_check.h"
#include "game/bank/bank_file.h"
#include "game/bank/char_code.h"
#include "support/fake_platform.h"
#include "window/form1.h"

namespace {

using namespace lestvomat;

void CheckText(const BankRecord& record) {
  // A 0 ends a string, so it can never be inside one.
  FUZZ_CHECK(record.question.find('\0') == std::string::npos);
  for (const std::string& answer : record.answers) {
    FUZZ_CHECK(answer.find('\0') == std::string::npos);
  }
}

void PurePath(const std::string& bytes, const CharCodeTable& charCode) {
  if (bytes.size() < kBankHeaderSize || !HasBankSignature(bytes)) return;
  const BankIndex index = ParseBankIndex(bytes);
  std::istringstream bank(bytes);
  for (int level = 1; level <= kBankLevels; ++level) {
    FUZZ_CHECK(index.offset[level] >= 1 && index.offset[level] <= kMaxStartPosition);
    const int count = index.count[level];
    FUZZ_CHECK(count >= -100 && count <= kMaxLevelRecords);
    for (const int record : {0, count - 1, count}) {
      if (record < 0) continue;
      std::string bits = "1010";  // left over from an earlier question
      const std::optional<BankRecord> read = ReadQuestion(bank, index.offset[level], charCode, record, bits);
      FUZZ_CHECK(bits.size() < 7);
      if (!read) continue;
      const BankRecord& question = *read;
      CheckText(question);
      // The alphabet has no CR: one comes only from the first "|", so no
      // "|" stands before it, and without one there is no "|" at all.
      const std::size_t cr = question.question.find('\r');
      FUZZ_CHECK(question.question.find('|') == std::string::npos ||
                 (cr != std::string::npos && question.question.find('|') > cr));
      FUZZ_CHECK(question.question.find('\r', cr == std::string::npos ? 0 : cr + 1) ==
                 std::string::npos);
    }
  }
}

void GamePath(const std::string& bytes) {
  const auto folder = fuzz::ScratchFolder();
  fuzz::WriteFile(folder / "memory.sys", bytes);
  support::FakePlatform fake;
  Form1 form{fake, folder};
  const bool opened = form.OpenBank();
  const bool valid = bytes.size() >= kBankHeaderSize && HasBankSignature(bytes);
  // A bank that opens has every level whole.
  FUZZ_CHECK(!opened || valid);
  FUZZ_CHECK(fake.fatalErrors.size() == (opened ? 0u : 1u));
  if (!opened) return;
  for (int level = 1; level <= kBankLevels; ++level) {
    fake.Advance(0.37);  // another seed, another record
    // A bank that opens gives every question whole.
    FUZZ_CHECK(form.LoadQue(level));
    FUZZ_CHECK(form.Game.correct >= 1 && form.Game.correct <= 4);
    FUZZ_CHECK(form.Game.second >= 1 && form.Game.second <= 4);
    FUZZ_CHECK(form.Game.correct != form.Game.second);
    CheckText({form.Game.question, {form.Game.answers[1], form.Game.answers[2], form.Game.answers[3],
                                   form.Game.answers[4]}});
    // ... so no question shown in a game is empty.
    FUZZ_CHECK(!form.Game.question.empty());
    for (int i = 1; i <= 4; ++i) FUZZ_CHECK(!form.Game.answers[i].empty());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const CharCodeTable charCode = BuildCharCode(CharCodeList);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  PurePath(bytes, charCode);
  GamePath(bytes);
  return 0;
}
