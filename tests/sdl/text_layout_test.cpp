/*
 * Checks that LayoutLines breaks a caption at carriage returns, counting CR LF once, and wraps it
 * at spaces to a pixel width, using a measure of 10 px per letter.
 */
#include "platform/sdl/text_layout.h"

#include <gtest/gtest.h>

#include "game/text/cp1250.h"

namespace lestvomat::sdl {
namespace {

// A monospaced measure: 10 px a character, as the labels' font is.
int TenPerCharacter(const std::string& utf8) {
  int n = 0;
  // Relies on NextCodePoint moving pos past one whole character, so "čšž" measures 30 px, not one
  // step per UTF-8 byte.
  for (std::size_t pos = 0; pos < utf8.size(); ++n) NextCodePoint(utf8, pos);
  return 10 * n;
}

TEST(LayoutLines, BreaksAtCarriageReturnsAndWrapsAtSpaces) {
  struct Case {
    const char* what;
    const char* caption;  // UTF-8 here, Windows-1250 for the function
    int width;
    std::vector<std::string> lines;
  };
  // Width 0 turns wrapping off; "ena dve" is 70 px, so it fits a width of 70, while at 50 it
  // splits and the spaces at the break vanish.
  const Case cases[] = {
      {"empty caption is one empty line", "", 100, {""}},
      {"carriage return", "ena\rdve", 0, {"ena", "dve"}},
      {"CR LF is one break", "ena\r\ndve", 0, {"ena", "dve"}},
      {"empty line between", "ena\r\rdve", 100, {"ena", "", "dve"}},
      {"no wrapping without a width", "ena dve tri štiri", 0, {"ena dve tri štiri"}},
      {"fits exactly", "ena dve", 70, {"ena dve"}},
      {"wraps at the last space that fits", "ena dve tri", 70, {"ena dve", "tri"}},
      {"wraps more than once", "ena dve tri štiri pet", 70, {"ena dve", "tri", "štiri", "pet"}},
      {"spaces inside a line that fits are kept", "10    5.000 €", 200, {"10    5.000 €"}},
      {"spaces at a break are dropped", "ena    dve", 50, {"ena", "dve"}},
      {"a word wider than the box stays whole", "nadpovprečno ja", 50, {"nadpovprečno", "ja"}},
      {"letters count once, not by bytes", "čšž čšž", 70, {"čšž čšž"}},
      {"leading space of an answer letter stays", " A:", 41, {" A:"}},
  };
  for (const Case& c : cases) {
    // The caption goes in as Windows-1250, but the lines are compared with UTF-8 strings.
    EXPECT_EQ(LayoutLines(Utf8ToCp1250(c.caption), c.width, TenPerCharacter), c.lines) << c.what;
  }
}

}  // namespace
}  // namespace lestvomat::sdl
