#include "window/layout.h"

#include <stdexcept>

#include "game/text/label_layout.h"

namespace lestvomat {

const Box& Layout::At(const std::string& name, int index) const {
  const auto it = boxes_.find({name, index});
  if (it == boxes_.end()) throw std::logic_error("no place in the layout for " + name);
  return it->second;
}

namespace {

Layout MakeDesktop() {
  Layout l;
  l.width = 800;
  l.height = 600;
  l.ladderTop = 72;
  l.ladderPitch = 20;
  l.kareBottom = 364;
  l.questionTop = 408;
  l.questionOneLineDrop = 8;
  l.barBase = 139.0 + 1.0 / 3.0;
  l.barPixelsPerVote = 1.1;
  l.subScreenTitleTop = 120;
  l.focusMargin = 5;

  struct Row {
    const char* name;
    Box box;
  };
  // Front to back, as the control table.
  const Row singles[] = {
      {"Opt1Button", {320, 400, 153, 33}},  {"Opt2Button", {320, 472, 153, 33}},
      {"Opt1Label", {352, 376, 100, 13}},   {"Opt2Label", {352, 448, 100, 13}},
      {"KeyFocus", {0, 0, 800, 44}},        {"BlankOptions", {16, 176, 769, 353}},
      {"AnsInvert", {784, 40, 416, 44}},    {"Izhod", {16, 16, 64, 64}},
      {"GllPer", {387, 16, 89, 25}},        {"GllBoard", {384, 8, 100, 150}},
      {"GllNo", {688, 20, 72, 44}},         {"InvNo", {600, 20, 72, 44}},
      {"PolNo", {512, 20, 72, 44}},         {"KaraWhite", {48, 24, 10, 13}},
      {"KaraOrange", {32, 24, 10, 13}},     {"Kare", {531, 73, 10, 291}},
      {"AnsCorrect", {784, 56, 416, 44}},   {"AnsNormal", {792, 48, 416, 44}},
      {"GllYes", {688, 20, 72, 44}},        {"InvYes", {600, 20, 72, 44}},
      {"PolYes", {512, 20, 72, 44}},        {"ScoreBorder", {488, 8, 300, 370}},
      {"Question", {48, 408, kQuestionLabelWidth, 49}},
      {"QField", {0, 392, 800, 72}},        {"MenuBack", {0, 544, 800, 44}},
      {"Instructions", {16, 176, 769, 353}}, {"MenuTitle", {0, 40, 800, 72}},
      {"Menu5", {0, 448, 800, 44}},         {"Menu4", {0, 376, 800, 44}},
      {"Menu3", {0, 304, 800, 44}},         {"Menu2", {0, 232, 800, 44}},
      {"Menu1", {0, 160, 800, 44}},         {"AnsWait", {784, 24, 416, 44}},
      {"Logo3", {200, 232, 400, 150}},      {"Logo2", {104, 445, 600, 80}},
      {"Logo1", {184, 29, 426, 403}},       {"Back2", {0, 0, 800, 600}},
      {"Back1", {0, 0, 800, 600}},
  };
  for (const Row& r : singles) l.Set(r.name, 0, r.box);

  for (int i = 0; i <= 10; ++i) l.Set("High", i, {56, 184.0 + 32 * i, 694, 16});
  for (int i = 1; i <= 4; ++i) l.Set("GllBar", i, {394.0 + 22 * (i - 1), 29, 15, 110});
  for (int i = 1; i <= kTopLevel; ++i) l.Set("Label1", i, {504, l.LadderRowTop(i), 265, 17});
  // Answer slots A..D: two columns at x 0 and 384, two rows at y 480 and 544.
  for (int i = 1; i <= 4; ++i) {
    const double x = (i % 2 == 1) ? 0 : 384, y = i <= 2 ? 480 : 544;
    l.Set("AField", i, {x, y, 416, 44});
    l.Set("Kara", i, {x + 56, y + 16, 10, 13});
    l.Set("Label2", i, {x + 56, y + 13, 41, 25});
    l.Set("AnsLabel", i, {x + 96, y + 13, kAnswerLabelWidth, 25});
  }
  return l;
}

}  // namespace

const Layout& DesktopLayout() {
  static const Layout desktop = MakeDesktop();
  return desktop;
}

}  // namespace lestvomat
