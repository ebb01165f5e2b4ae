#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "game/scores/ranking.h"
#include "game/text/cp1250.h"
#include "support/game_printers.h"
#include "support/game_scene.h"

namespace lestvomat {
namespace {

using support::Click;
using GameEndTest = support::GameScene;

TEST_F(GameEndTest, TheNameBoxAsksUntilANameOfAtMostSixteenCharactersComes) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(2));
  const std::string sixteen = "  Šime Žužek  č "_w;
  ASSERT_EQ(sixteen.size(), 16u);
  fake.typed = {"", "A\x01", std::string(17, 'x'), sixteen};
  const std::size_t boxes = fake.boxes.size();
  Click(*form, form->Izhod);
  RunUntilWaiting();
  const std::string prompt =
      "Čestitamo!|Priborili ste si mesto med\rnajboljšimi igralci!\rVpišite svoje ime:"_w;
  const std::vector<std::string> expected = {
      "Ste prepričani?|Ali bi res radi zapustili igro?"_w,
      "Bravo!|Dobili ste petdeset evrov!",
      prompt,
      "Ni imena|Vpišite svoje ime!"_w,
      prompt,
      "Ni imena|Vpišite svoje ime!"_w,
      prompt,
      "Ime je predolgo!|Dovoljenih je le 16 znakov!"_w,
      prompt,
  };
  EXPECT_EQ(BoxesSince(boxes), expected);
  const HighScoreList list = List();
  EXPECT_EQ(list[0].Name, sixteen) << "kept exactly, spaces and all";
  EXPECT_EQ(list[0].Level, 1);
  EXPECT_EQ(list[1].Name, DefaultHighScoreName);
  EXPECT_EQ(form->Game.screen, Screen::HighScores);
  EXPECT_EQ(form->High(1).caption, FormatHighScoreRow(1, list[0]));
}

TEST_F(GameEndTest, AGameWithoutAPlaceReturnsToTheMenuWithoutABox) {
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(1));
  const std::size_t boxes = fake.boxes.size();
  Choose(Wrong());
  RunUntilWaiting();
  EXPECT_EQ(BoxesSince(boxes), std::vector<std::string>{"Ups!|Domov ste odšli praznih rok!"_w});
  EXPECT_EQ(List(), DefaultHighScores());
  EXPECT_EQ(form->Game.screen, Screen::Menu);
  EXPECT_EQ(form->Menu1.left, 0);
  EXPECT_TRUE(form->MenuTitle.visible && form->Back1.visible);
  EXPECT_EQ(fake.LastSound(), "groove.wav");
  for (const Control* c : form->ZOrder()) {
    if (c->visible) {
      EXPECT_TRUE(c->name.rfind("Menu", 0) == 0 || c->name == "Back1") << c->name;
    }
  }
}

TEST_F(GameEndTest, AListThatCannotBeWrittenIsReportedAndTheOldOneStays) {
  std::filesystem::remove(folder / "highscor.dat");
  std::filesystem::create_directory(folder / "highscor.dat");  // in the way of the new file
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(2));
  const std::size_t boxes = fake.boxes.size();
  Click(*form, form->Izhod);
  RunUntilWaiting();
  const auto shown = BoxesSince(boxes);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back(), "Napaka!|Seznama najboljših ni bilo mogoče shraniti."_w);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "highscor.dat"));
  EXPECT_EQ(form->Game.screen, Screen::Menu);
  EXPECT_EQ(form->Menu1.left, 0);
}

// The window is asked to close (the desktop's close button, SIGTERM at a
// shutdown) while a box of the game's end is open.
struct CloseDuring {
  const char* name;
  const char* box;                  // the title of the box open at the close
  bool wrongAtFirst;                // else: question 1 right, walk away at question 2
  std::vector<std::string> typed;   // what the player typed before
  std::vector<std::string> after;   // the titles of the boxes asked after it
};

void PrintTo(const CloseDuring& c, std::ostream* out) { *out << c.name; }

class CloseDuringABox : public support::GameScene,
                        public ::testing::WithParamInterface<CloseDuring> {};

TEST_P(CloseDuringABox, EndsTheHandlerAndDropsTheEntry) {
  const CloseDuring& c = GetParam();
  const HighScoreList before = List();
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(c.wrongAtFirst ? 1 : 2));
  fake.typed.assign(c.typed.begin(), c.typed.end());
  std::size_t closedAt = 0;
  int pausesAtClose = 0;
  fake.onBox = [&](const support::BoxCall& box) {
    if (closedAt == 0 && box.title == Utf8ToCp1250(c.box)) {
      fake.closeRequested = true;
      closedAt = fake.boxes.size();
      pausesAtClose = fake.pauses;
    }
  };
  if (c.wrongAtFirst) {
    Choose(Wrong());
  } else {
    Click(*form, form->Izhod);
  }
  RunUntilWaiting();
  ASSERT_NE(closedAt, 0u) << "the box never came";
  std::vector<std::string> after;
  for (std::size_t i = closedAt; i < fake.boxes.size(); ++i) {
    after.push_back(Cp1250ToUtf8(fake.boxes[i].title));
  }
  EXPECT_EQ(after, c.after);
  EXPECT_EQ(List(), before) << "nothing written";
  EXPECT_EQ(fake.pauses, pausesAtClose) << "no slide is shown to a closing window";
  EXPECT_FALSE(form->GameTimer.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CloseDuringABox,
    ::testing::Values(CloseDuring{"WalkAwayQuestion", "Ste prepričani?", false, {}, {}},
                      CloseDuring{"Prize", "Bravo!", false, {}, {"Čestitamo!"}},
                      CloseDuring{"Name", "Čestitamo!", false, {}, {}},
                      CloseDuring{"NoName", "Ni imena", false, {""}, {"Čestitamo!"}},
                      CloseDuring{"NameTooLong", "Ime je predolgo!", false, {std::string(17, 'x')},
                                  {"Čestitamo!"}},
                      CloseDuring{"NoPrize", "Ups!", true, {}, {}}),
    [](const ::testing::TestParamInfo<CloseDuring>& info) { return std::string(info.param.name); });

// Another game sharing the list ends while this one's name box is open and
// writes its entry first. The list is read again once the name is in, so
// both entries stay, and this one goes where it now belongs, or nowhere.
TEST_F(GameEndTest, AnEntryWrittenByAnotherGameWhileTheNameBoxIsOpenStays) {
  struct Case {
    const char* what;
    int othersAbove;              // entries the other game leaves above level 1
    int place;                    // this game's place then; 0: none
    std::vector<std::string> after;  // the boxes after the name box
  };
  const Case cases[] = {
      {"one other entry above", 1, 2, {}},
      {"nine other entries above", 9, 10, {}},
      {"the list filled above", 10, 0,
       {"Ni več mesta|Medtem so vas drugi igralci\rizrinili s seznama najboljših."_w}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::filesystem::path file = folder / "highscor.dat";
    ASSERT_TRUE(WriteHighScores(file, DefaultHighScores()));
    ReachQuestion(2);  // walking away takes home level 1
    HighScoreList theirs = DefaultHighScores();
    for (int k = 0; k < c.othersAbove; ++k) {
      theirs[static_cast<std::size_t>(k)] = {"Drugi " + std::to_string(k) + "         ",
                                             static_cast<std::int16_t>(10 + k), 2};
    }
    std::size_t nameBoxAt = 0;
    std::int16_t seconds = -1;
    fake.onBox = [&](const support::BoxCall& box) {
      if (nameBoxAt == 0 && box.title == "Čestitamo!"_w) {
        nameBoxAt = fake.boxes.size();
        seconds = PlayingTime(fake.now, form->Game.startTime);
        ASSERT_TRUE(WriteHighScores(file, theirs));
      }
    };
    fake.typed = {"Jaz"};
    Click(*form, form->Izhod);
    RunUntilWaiting();
    fake.onBox = nullptr;
    ASSERT_NE(nameBoxAt, 0u) << "the name was never asked";
    EXPECT_EQ(BoxesSince(nameBoxAt), c.after);

    HighScoreList expected = theirs;
    if (c.place != 0) {
      InsertEntry(expected, c.place, {"Jaz             ", seconds, 1});
    }
    EXPECT_EQ(List(), expected);
    EXPECT_EQ(form->Game.screen, Screen::HighScores) << "the list shows where the game stands";
  }
}

TEST_F(GameEndTest, PlayingTimeRunsFromTheFirstQuestionAcrossMidnight) {
  fake.now = 86400 - 30;
  ASSERT_NO_FATAL_FAILURE(ReachQuestion(2));  // the opening takes 8.8 s, the first question a few more
  const std::int32_t start = form->Game.startTime;
  fake.now = 20.4;  // the next day
  Click(*form, form->Izhod);
  RunUntilWaiting();
  EXPECT_EQ(List()[0].Seconds, std::nearbyint(86400 + 20.4 - start));
}

TEST_F(GameEndTest, TheListScreenShowsTheRowsAndItsBandWrapsRoundInTenTicks) {
  HighScoreList list = DefaultHighScores();
  list[0] = {"Ana             ", 187, 15};
  list[9] = {"Bor             ", 32767, 3};
  ASSERT_TRUE(WriteHighScores(folder / "highscor.dat", list));
  Click(*form, form->Menu2);
  EXPECT_EQ(form->High(1).caption, "  1             Ana                            003:07     15   ");
  EXPECT_EQ(form->High(10).caption, "  10            Bor                            546:07     3    ");
  EXPECT_EQ(form->High(2).caption, "  2             (nihče...)                     000:00     0    "_w);
  EXPECT_TRUE(form->EfectHS.enabled);

  std::vector<Rgb> start;
  for (int i = 0; i <= 10; ++i) start.push_back(form->High(i).foreColor);
  form->EfectHS_Timer();
  EXPECT_EQ(form->High(1).foreColor, start[2]);
  EXPECT_EQ(form->High(10).foreColor, start[1]);
  Click(*form, form->MenuBack);
  EXPECT_FALSE(form->EfectHS.enabled);
  Click(*form, form->Menu2);
  EXPECT_EQ(form->High(1).foreColor, start[2]) << "the band goes on where it stopped";
  for (int tick = 1; tick < 10; ++tick) form->EfectHS_Timer();
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(form->High(i).foreColor, start[i]) << "row " << i;
}

}  // namespace
}  // namespace lestvomat
