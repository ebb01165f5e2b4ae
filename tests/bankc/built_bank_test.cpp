// The memory.sys that the build stages holds exactly the questions of
// data/questions, read the way LoadQue reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "bank_source.h"
#include "game/bank/bank_file.h"
#include "game/bank/char_code.h"
#include "game/text/cp1250.h"

namespace lestvomat {
namespace {

namespace fs = std::filesystem;

struct Expected {
  std::string where;
  BankRecord record;  // as the game shows it
};

// A plain reading of the sources, independent of the compiler's parser:
// "[N]" switches the level, "#" tags a question's field (not stored), each
// block of five other non-blank lines is a question.
std::array<std::vector<Expected>, 16> ReadSources(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::array<std::vector<Expected>, 16> levels;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    int level = 0, lineNo = 0;
    std::vector<std::string> block;
    const auto flush = [&] {
      if (block.size() == 5) {
        Expected e{file.filename().string() + ":" + std::to_string(lineNo - 5), {}};
        e.record.question = Utf8ToCp1250(block[0]);
        const auto bar = e.record.question.find('|');
        if (bar != std::string::npos) e.record.question[bar] = '\r';
        for (int i = 0; i < 4; ++i) e.record.answers[i] = Utf8ToCp1250(block[i + 1].substr(2));
        levels[level].push_back(e);
      }
      EXPECT_TRUE(block.empty() || block.size() == 5) << file << ":" << lineNo;
      block.clear();
    };
    while (std::getline(in, line)) {
      ++lineNo;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty()) {
        flush();
      } else if (line.front() == '#') {
        continue;
      } else if (line.front() == '[') {
        level = std::stoi(line.substr(1));
      } else {
        block.push_back(line);
      }
    }
    ++lineNo;
    flush();
  }
  return levels;
}

TEST(BuiltBank, EveryRecordDecodesToItsSourceText) {
  const fs::path sources = LESTVOMAT_QUESTIONS_DIR;
  std::error_code ec;
  if (!fs::is_directory(sources, ec) || fs::is_empty(sources, ec)) {
    GTEST_SKIP() << "data/questions holds no questions yet";
  }
  const auto levels = ReadSources(sources);

  std::ifstream bank(LESTVOMAT_MEMORY_SYS, std::ios::binary);
  ASSERT_TRUE(bank) << "the build did not stage " << LESTVOMAT_MEMORY_SYS;
  std::string header(kBankHeaderSize, '\0');
  bank.read(header.data(), static_cast<std::streamsize>(header.size()));
  ASSERT_TRUE(HasBankSignature(header));
  const BankIndex index = ParseBankIndex(header);
  const CharCodeTable charCode = BuildCharCode(CharCodeList);

  std::size_t total = 0;
  for (int level = 1; level <= kBankLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(index.count[level], static_cast<int>(levels[level].size()));
    for (std::size_t r = 0; r < levels[level].size(); ++r) {
      std::string bits;
      EXPECT_EQ(ReadQuestion(bank, index.offset[level], charCode, static_cast<int>(r), bits),
                levels[level][r].record)
          << levels[level][r].where;
      ++total;
    }
  }
  EXPECT_GT(total, 0u);
}

// The compiler's warnings are for a person to judge; the bank as shipped has
// been judged, so any warning left is new.
TEST(BuiltBank, SourcesCompileWithoutWarnings) {
  std::vector<bankc::Diagnostic> errors;
  const auto files = bankc::ReadQuestionFolder(LESTVOMAT_QUESTIONS_DIR, errors);
  if (files.empty()) GTEST_SKIP() << "data/questions holds no questions yet";
  ASSERT_TRUE(errors.empty()) << errors[0].Format();
  const bankc::CompileResult r = bankc::CompileBank(files);
  ASSERT_TRUE(r.errors.empty()) << r.errors[0].Format();
  std::string warnings;
  for (const bankc::Diagnostic& d : r.warnings) warnings += d.Format() + "\n";
  EXPECT_EQ(warnings, "");
}

}  // namespace
}  // namespace lestvomat
