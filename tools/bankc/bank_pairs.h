// Checks between two questions that one game can bring together: it asks
// one question of each level, from 1 upwards.
#pragma once

#include <vector>

#include "bank_source.h"

namespace lestvomat::bankc {

// Two questions of consecutive levels that share three or more answers:
// the second tells the player which of its answers the first one spent.
// Numbers and answers without a word of four or more letters do not count.
void WarnAboutRepeatedAnswerSets(const std::vector<SourceQuestion>& questions,
                                 std::vector<Diagnostic>& warnings);

// A question whose text names the right answer of a question of its own
// level or a higher one: met first, it tells that answer. "Names" means
// every word of the answer, in order, as whole words of the text, case
// aside. Numbers and answers without a word of four or more letters ("Da",
// "V Rim") are left out, and so are wrong answers: places and people turn
// up in many texts, and naming a wrong answer rarely tells anything.
void WarnAboutNamedAnswers(const std::vector<SourceQuestion>& questions,
                           std::vector<Diagnostic>& warnings);

}  // namespace lestvomat::bankc
