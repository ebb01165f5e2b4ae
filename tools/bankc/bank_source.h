// The bank compiler's view of the question sources (UTF-8 text files):
//
//   [7]
//
//   Kdo je napisal pesnitev Krst pri Savici?
//   * France Prešeren
//   - Simon Gregorčič      <- the wrong answer the half keeps
//   - Oton Župančič
//   - Ivan Cankar
//
// and the checks that keep a bad question out of memory.sys.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bank/bank_file.h"

namespace lestvomat::bankc {

struct Diagnostic {
  std::string file;  // empty for the bank as a whole
  int line = 0;
  std::string message;
  // "file:line: message", or the message alone.
  std::string Format() const;
};

struct SourceQuestion {
  std::string file;
  int line = 0;                  // the question's line
  std::array<int, 4> answerLines{};
  int level = 0;
  std::string question;                // Windows-1250, "|" kept
  std::array<std::string, 4> answers;  // Windows-1250, commas as written
};

struct SourceFile {
  std::string name;  // as shown in messages
  std::string text;  // UTF-8
};

// The lines of a question label: 705 px of a monospaced font at most
// 11.44 px a character.
inline constexpr std::size_t kQuestionColumns = 61;
// A question of 65 characters or fewer is placed as one line.
inline constexpr std::size_t kOneLineLimit = 65;
// An answer label: 273 px.
inline constexpr std::size_t kAnswerColumns = 23;

// Greedy word wrap at spaces, as the question label wraps; a word longer
// than a line stays whole (and so overflows).
std::vector<std::string> WrapWords(std::string_view text, std::size_t columns);

// Why a question (Windows-1250, "|" kept) does not fit its label, or "".
std::string QuestionFitProblem(std::string_view question);

// Parses one source file, appending its questions; problems go to `errors`.
void ParseQuestionFile(const SourceFile& file, std::vector<SourceQuestion>& questions,
                       std::vector<Diagnostic>& errors);

// Checks across all questions: at most 155 per level, no repeated or nearly
// repeated questions.
void CheckQuestions(const std::vector<SourceQuestion>& questions, std::vector<Diagnostic>& errors);

// A question as the bank stores it: the first comma of an answer as "_".
BankRecord ToRecord(const SourceQuestion& question);

struct CompileResult {
  std::string bytes;  // memory.sys; empty when there are errors
  std::vector<Diagnostic> errors;
  std::vector<std::string> warnings;
};

// Parses, checks and encodes the files, in the order given.
CompileResult CompileBank(const std::vector<SourceFile>& files);

// Every *.txt of the folder, in name order; unreadable files are errors.
std::vector<SourceFile> ReadQuestionFolder(const std::filesystem::path& folder,
                                           std::vector<Diagnostic>& errors);

}  // namespace lestvomat::bankc
