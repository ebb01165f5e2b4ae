// The bank compiler's view of the question sources (UTF-8 text files):
//
//   [7]
//
//   # književnost          <- optional: the question's field, for the spread
//   Kdo je napisal pesnitev »Krst pri Savici«?
//   * France Prešeren
//   - Simon Gregorčič      <- the wrong answer the half keeps
//   - Oton Župančič
//   - Ivan Cankar
//
// and the checks that keep a bad question out of memory.sys.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/bank/bank_file.h"
#include "game/text/label_layout.h"

namespace lestvomat::bankc {

struct Diagnostic {
  std::string file;  // empty for the bank as a whole
  int line = 0;
  std::string message;
  // "file:line: message", or the message alone.
  std::string Format() const;
};

// The fields a question may be tagged with ("# šport" above it), UTF-8.
inline constexpr std::array<std::string_view, 12> kFields = {
    "zgodovina", "zemljepis",   "književnost", "jezik", "naravoslovje", "tehnika",
    "matematika", "šport",      "glasba",      "film",  "umetnost",     "vsakdan"};

struct SourceQuestion {
  std::string file;
  int line = 0;                  // the question's line
  std::array<int, 4> answerLines{};
  int level = 0;
  std::string field;                   // one of kFields, or "" when untagged
  std::string question;                // Windows-1250, "|" kept
  std::array<std::string, 4> answers;  // Windows-1250, commas as written
};

struct SourceFile {
  std::string name;  // as shown in messages
  std::string text;  // UTF-8
};

// Why a question (Windows-1250, "|" kept) does not fit its label, or "":
// its lines break as the window breaks them (WrapColumns).
std::string QuestionFitProblem(std::string_view question);

// Parses one source file, appending its questions; problems go to `errors`.
void ParseQuestionFile(const SourceFile& file, std::vector<SourceQuestion>& questions,
                       std::vector<Diagnostic>& errors);

// Checks across all questions: at most 155 per level, no repeated or nearly
// repeated questions.
void CheckQuestions(const std::vector<SourceQuestion>& questions, std::vector<Diagnostic>& errors);

// Hints that a question may be unfair, for a person to judge: a right
// answer that shares a word stem with its question while no wrong answer
// does, and ASCII quotation marks where the bank writes »…«.
void WarnAboutQuestions(const std::vector<SourceQuestion>& questions,
                        std::vector<Diagnostic>& warnings);

// Lower case (Č, Š, Ž too), punctuation dropped: the words of a text.
std::vector<std::string> Words(std::string_view text);

// Answers are the same when they differ only in case and spacing.
std::string AnswerKey(std::string_view answer);

// A question as the bank stores it: the first comma of an answer as "_".
BankRecord ToRecord(const SourceQuestion& question);

// How a level's questions spread over the fields; "" counts the untagged.
struct LevelSpread {
  int questions = 0;
  std::vector<std::pair<std::string, int>> fields;  // most first, then by name
};

struct CompileResult {
  std::string bytes;  // memory.sys; empty when there are errors
  std::vector<Diagnostic> errors;
  std::vector<Diagnostic> warnings;
  std::array<LevelSpread, 16> spread;  // [1..15]
  // Bytes the levels stored before the last one may still grow before its
  // start position passes the 16-bit index's 65536.
  std::int64_t room = 0;
};

// One line per level with questions: its count and its fields with shares.
std::string SpreadReport(const std::array<LevelSpread, 16>& spread);

// Parses, checks and encodes the files, in the order given.
CompileResult CompileBank(const std::vector<SourceFile>& files);

// Every *.txt of the folder, in name order; unreadable files are errors.
std::vector<SourceFile> ReadQuestionFolder(const std::filesystem::path& folder,
                                           std::vector<Diagnostic>& errors);

}  // namespace lestvomat::bankc
