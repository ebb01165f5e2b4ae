#include "bank_pairs.h"

#include <algorithm>
#include <array>
#include <string>
#include <unordered_set>

#include "game/text/cp1250.h"

namespace lestvomat::bankc {
namespace {

// Three of four: the fourth answer is then all that is new.
constexpr int kRepeatedAnswers = 3;

std::string Where(const SourceQuestion& q) { return q.file + ":" + std::to_string(q.line); }

bool IsNumberWord(const std::string& word) {
  static const std::unordered_set<std::string> numbers = [] {
    std::unordered_set<std::string> set;
    for (const char* utf8 :
         {"nič", "ena", "en", "eno", "dva", "dve", "tri", "štiri", "pet", "šest", "sedem", "osem",
          "devet", "deset", "enajst", "dvanajst", "trinajst", "štirinajst", "petnajst", "šestnajst",
          "sedemnajst", "osemnajst", "devetnajst", "dvajset", "trideset", "štirideset", "petdeset",
          "sto", "tisoč", "milijon"}) {
      set.insert(Utf8ToCp1250(utf8));
    }
    return set;
  }();
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
         numbers.contains(word);
}

// Whether an answer, met again, can tell anything: not a number (counts
// and years recur by nature) and with a word of four or more letters
// ("Da", "V Rim": short words turn up everywhere).
bool Telling(const std::vector<std::string>& words) {
  return !std::all_of(words.begin(), words.end(), IsNumberWord) &&
         std::any_of(words.begin(), words.end(), [](const std::string& w) { return w.size() >= 4; });
}

bool ContainsRun(const std::vector<std::string>& text, const std::vector<std::string>& run) {
  return !run.empty() && std::search(text.begin(), text.end(), run.begin(), run.end()) != text.end();
}

}  // namespace

void WarnAboutRepeatedAnswerSets(const std::vector<SourceQuestion>& questions,
                                 std::vector<Diagnostic>& warnings) {
  // Answers that tell nothing get keys of their own, matching none.
  std::vector<std::array<std::string, 4>> keys;
  keys.reserve(questions.size());
  for (const SourceQuestion& q : questions) {
    std::array<std::string, 4> k;
    for (std::size_t i = 0; i < 4; ++i) {
      k[i] = Telling(Words(q.answers[i])) ? AnswerKey(q.answers[i])
                                          : std::string("\n").append(std::to_string(keys.size() * 4 + i));
    }
    keys.push_back(std::move(k));
  }
  for (std::size_t later = 0; later < questions.size(); ++later) {
    for (std::size_t earlier = 0; earlier < questions.size(); ++earlier) {
      if (questions[earlier].level + 1 != questions[later].level) continue;
      int shared = 0;
      for (const std::string& k : keys[later]) {
        shared += static_cast<int>(std::count(keys[earlier].begin(), keys[earlier].end(), k));
      }
      if (shared >= kRepeatedAnswers) {
        const SourceQuestion& q = questions[later];
        warnings.push_back({q.file, q.line,
                            "shares " + std::to_string(shared) + " of its answers with " +
                                Where(questions[earlier]) + " on the level before: one game asks both"});
      }
    }
  }
}

void WarnAboutNamedAnswers(const std::vector<SourceQuestion>& questions,
                           std::vector<Diagnostic>& warnings) {
  struct Answer {
    std::size_t question;
    std::vector<std::string> words;
  };
  std::vector<Answer> answers;
  for (std::size_t i = 0; i < questions.size(); ++i) {
    std::vector<std::string> words = Words(questions[i].answers[0]);
    if (Telling(words)) answers.push_back({i, std::move(words)});
  }
  for (std::size_t t = 0; t < questions.size(); ++t) {
    const SourceQuestion& text = questions[t];
    const std::vector<std::string> words = Words(text.question);
    const std::unordered_set<std::string> present(words.begin(), words.end());
    for (const Answer& answer : answers) {
      const SourceQuestion& asked = questions[answer.question];
      if (answer.question == t || asked.level < text.level) continue;
      if (!present.contains(answer.words.front()) || !ContainsRun(words, answer.words)) continue;
      warnings.push_back({text.file, text.line,
                          "names \"" + Cp1250ToUtf8(asked.answers[0]) + "\", the right answer of " +
                              Where(asked) + " on level " + std::to_string(asked.level)});
    }
  }
}

}  // namespace lestvomat::bankc
