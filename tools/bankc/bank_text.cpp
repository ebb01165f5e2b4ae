/*
 * Turns a bank file's bytes back into canonical UTF-8 source text. After the header-size and
 * signature checks it reads the level index and builds the character-code table. Then, for each
 * level that has questions, it decodes every record from the stream and writes the level's "[N]"
 * heading and one five-line block per question, converting text from Windows-1250.
 */
#include "bank_text.h"

#include <sstream>

#include "game/bank/bank_file.h"
#include "game/bank/char_code.h"
#include "game/text/cp1250.h"

namespace lestvomat::bankc {

std::string BankToText(std::string_view bankBytes, std::string& error) {
  error.clear();
  if (bankBytes.size() < kBankHeaderSize) {
    error = "the file is shorter than the 47-byte header";
    return "";
  }
  if (!HasBankSignature(bankBytes)) {
    error = "the file does not begin with the signature \"LQ\"";
    return "";
  }
  const BankIndex index = ParseBankIndex(bankBytes);
  const CharCodeTable charCode = BuildCharCode(CharCodeList);
  std::istringstream bank{std::string(bankBytes)};

  std::string text;
  for (int level = 1; level <= kBankLevels; ++level) {
    if (index.count[level] <= 0) continue;
    // A blank line separates one level's last block from the next level's heading.
    if (!text.empty()) text += '\n';
    text += '[';  // not "[" + ...: GCC 12 at -O3 wrongly warns of overlapping copies
    text += std::to_string(level);
    text += "]\n";
    for (int i = 0; i < index.count[level]; ++i) {
      std::string bits;
      // A previous record may have left eof or fail bits set, and those would make the following
      // seekg fail.
      bank.clear();
      // The stream position used is the index's level offset less one.
      bank.seekg(index.offset[level] - 1);
      BankRecord record = DecodeRecord(bank, charCode, i, bits);
      // Reaching the end of the stream while decoding means the record is cut short, so nothing is
      // returned.
      if (bank.eof()) {
        error = "level " + std::to_string(level) + ", question " + std::to_string(i + 1) +
                ": the file ends inside the question";
        return "";
      }
      text += '\n';
      text += Cp1250ToUtf8(record.question) + '\n';
      for (std::size_t a = 0; a < 4; ++a) {
        std::string& answer = record.answers[a];
        const std::size_t marker = answer.find('_');
        // Only the first "_" becomes a comma again, matching the single comma that ToRecord stores
        // as "_".
        if (marker != std::string::npos) answer[marker] = ',';
        // The first stored answer is written as the right one ("*"), the other three as wrong ones
        // ("-").
        text += (a == 0 ? "* " : "- ") + Cp1250ToUtf8(answer) + '\n';
      }
    }
  }
  return text;
}

}  // namespace lestvomat::bankc
