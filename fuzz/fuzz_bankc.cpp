// Arbitrary text as a question source. Whatever the compiler accepts must
// decode to exactly the questions it read, and its canonical text must
// compile back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "bank_source.h"
#include "bank_text.h"
#include "fuzz_check.h"
#include "game/bank/bank_file.h"
#include "game/bank/char_code.h"

using namespace lestvomat;

namespace {

// A bank needs a question on every level; these stand beside the input, so
// that an input of one level still compiles.
bankc::SourceFile Fillers() {
  std::string text;
  for (int level = 1; level <= kBankLevels; ++level) {
    const std::string n = std::to_string(level);
    text += "[" + n + "]\n\nKateri filler stoji na ravni " + n + "?\n* Ta " + n + "\n- Oni " + n +
            "\n- Tisti " + n + "\n- Noben " + n + "\n\n";
  }
  return {"zz-fillers.txt", text};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const CharCodeTable charCode = BuildCharCode(CharCodeList);
  static const bankc::SourceFile fillers = Fillers();
  const bankc::SourceFile source{"fuzz.txt", std::string(reinterpret_cast<const char*>(data), size)};
  const bankc::CompileResult result = bankc::CompileBank({source, fillers});
  if (!result.errors.empty()) {
    FUZZ_CHECK(result.bytes.empty());
    for (const bankc::Diagnostic& d : result.errors) FUZZ_CHECK(!d.message.empty());
    return 0;
  }
  FUZZ_CHECK(result.bytes.size() >= kBankHeaderSize && HasBankSignature(result.bytes));

  // The questions as parsed, per level in file order.
  std::vector<bankc::SourceQuestion> questions;
  std::vector<bankc::Diagnostic> errors;
  bankc::ParseQuestionFile(source, questions, errors);
  bankc::ParseQuestionFile(fillers, questions, errors);
  FUZZ_CHECK(errors.empty());
  std::array<std::vector<BankRecord>, 16> levels;
  for (const auto& q : questions) levels[static_cast<std::size_t>(q.level)].push_back(bankc::ToRecord(q));

  const BankIndex index = ParseBankIndex(result.bytes);
  std::istringstream bank(result.bytes);
  for (int level = 1; level <= kBankLevels; ++level) {
    const auto& expected = levels[static_cast<std::size_t>(level)];
    FUZZ_CHECK(index.count[level] == static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
      std::string bits;
      bank.clear();
      bank.seekg(index.offset[level] - 1);
      FUZZ_CHECK(DecodeRecord(bank, charCode, static_cast<int>(i), bits) == expected[i]);
    }
  }

  std::string error;
  const std::string text = bankc::BankToText(result.bytes, error);
  FUZZ_CHECK(error.empty());
  const bankc::CompileResult again = bankc::CompileBank({{"decoded.txt", text}});
  FUZZ_CHECK(again.errors.empty());
  FUZZ_CHECK(again.bytes == result.bytes);
  return 0;
}
