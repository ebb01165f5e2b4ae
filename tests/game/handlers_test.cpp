// Every handler called straight, in every state a game passes through: the
// state's rules decide, not whether the control happens to take a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/game_scene.h"

namespace lestvomat {
namespace {

using support::Click;

// Adds helpers that bring a fresh game, driven only by ticks and clicks, to a named state.
class HandlersTest : public support::GameScene {
 protected:
  // Ticks the game timer until `done`, failing after a minute of play.
  void TickUntil(const std::function<bool()>& done) {
    // At 0.02 s per tick, 3000 ticks are one minute of play.
    for (int tick = 0; !done(); ++tick) {
      ASSERT_LT(tick, 3000) << "the game never got there";
      fake.Advance(0.02);
      form->GameTimer_Timer();
    }
  }
  // The names follow one game in order. Each branch stops as soon as its state is reached, and a
  // name it does not know ends at the check for "voted".
  void Reach(const std::string& state) {
    if (state == "menu") return;
    if (state == "list") return Click(*form, form->Menu2);
    if (state == "after a game") {
      ReachQuestion(1);
      // Called directly rather than clicked; the game then runs back to the menu, leaving the form
      // after a finished game.
      form->Izhod_Click();  // the box answers yes
      return RunUntilWaiting();
    }
    Click(*form, form->Menu1);
    if (state == "starting") return;
    if (state == "opening") return TickUntil([this] { return form->Game.phase == Phase::Opening; });
    TickUntil([this] { return form->Game.phase == Phase::Question; });
    if (state == "presented") return;
    TickUntil([this] { return form->Game.revealed; });
    if (state == "revealed") return;
    if (state == "suspense" || state == "right") {
      Choose(form->Game.correct);
      if (state == "right") TickUntil([this] { return form->Game.phase == Phase::Right; });
      return;
    }
    // Starts the audience vote from the revealed question.
    Click(*form, form->GllYes);
    if (state == "voting") return;
    // The votes are up; control comes back only after a pause.
    TickUntil([this] { return form->Game.votesShown; });
    ASSERT_EQ(state, "voted");
  }
};

TEST_F(HandlersTest, EachHandlerActsOnlyWhereTheRulesLetIt) {
  const std::vector<std::string> states = {"menu",     "list",     "starting", "opening", "presented",
                                           "revealed", "suspense", "right",    "voting",  "voted",
                                           "after a game"};
  struct Handler {
    const char* name;
    std::function<void(Form1&)> call;
    std::vector<std::string> actsIn;
  };
  const std::vector<Handler> handlers = {
      {"the right answer", [](Form1& f) { f.AField_Click(f.Game.correct); }, {"revealed"}},
      {"a wrong answer", [](Form1& f) { f.AField_Click(f.Game.correct % 4 + 1); }, {"revealed"}},
      {"walking away", [](Form1& f) { f.Izhod_Click(); }, {"presented", "revealed"}},
      {"the half", [](Form1& f) { f.PolYes_Click(); }, {"revealed"}},
      {"the audience", [](Form1& f) { f.GllYes_Click(); }, {"revealed"}},
      {"the inversion", [](Form1& f) { f.InvYes_Click(); }, {"revealed"}},
      {"Nova igra", [](Form1& f) { f.Menu1_Click(); }, {"menu", "after a game"}},
      {"the list", [](Form1& f) { f.Menu2_Click(); }, {"menu", "after a game"}},
      {"the rules", [](Form1& f) { f.Menu3_Click(); }, {"menu", "after a game"}},
      {"the settings", [](Form1& f) { f.Menu4_Click(); }, {"menu", "after a game"}},
      {"back", [](Form1& f) { f.MenuBack_Click(); }, {"list"}},
  };
  for (const Handler& h : handlers) {
    for (const std::string& state : states) {
      SCOPED_TRACE(std::string(h.name) + " in " + state);
      // A fresh platform and form for every handler and state, so nothing carries over between
      // pairs.
      fake = support::FakePlatform{};
      ToTheMenu(fake, folder, form);
      ASSERT_NO_FATAL_FAILURE(Reach(state));
      const GameState before = form->Game;
      const std::size_t boxes = fake.boxes.size(), sounds = fake.sounds.size();
      const int pauses = fake.pauses;
      h.call(*form);
      // A handler counts as having acted if it changed the state or opened a box, played a sound
      // or paused.
      const bool acted = !(form->Game == before) || fake.boxes.size() != boxes ||
                         fake.sounds.size() != sounds || fake.pauses != pauses;
      const bool allowed = std::count(h.actsIn.begin(), h.actsIn.end(), state) > 0;
      EXPECT_EQ(acted, allowed);
    }
  }
}

// The view is made from the state alone: made again it changes nothing, and
// once a game has ended nothing of the question comes back over the list.
TEST_F(HandlersTest, ShowingTheStateAgainChangesNothing) {
  // Records everything a control shows, captions included, so any difference after a second Show
  // is caught.
  const auto look = [this] {
    std::string s;
    for (const Control* c : form->ZOrder()) {
      s += c->name + std::to_string(c->index) + (c->visible ? "+" : "-") + (c->enabled ? "e" : "d") +
           std::to_string(c->left) + "," + std::to_string(c->top) + "," + std::to_string(c->width) + "," +
           std::to_string(c->height) + c->picture + c->caption + std::to_string(c->foreColor) + ";";
    }
    return s;
  };
  for (const std::string state : {"menu", "list", "opening", "revealed", "voted", "after a game"}) {
    SCOPED_TRACE(state);
    fake = support::FakePlatform{};
    ToTheMenu(fake, folder, form);
    ASSERT_NO_FATAL_FAILURE(Reach(state));
    const std::string shown = look();
    // Showing again from the same state must reproduce the same window.
    form->Show();
    EXPECT_EQ(look(), shown);
  }
  // After the game, on the list.
  form->Menu2_Click();
  form->Show();
  ASSERT_EQ(form->Game.screen, Screen::HighScores);
  for (const Control* c : {&form->PolYes, &form->PolNo, &form->GllYes, &form->GllNo, &form->InvYes,
                           &form->InvNo, &form->Izhod, &form->AField(1), &form->QField, &form->Label1(1)}) {
    EXPECT_FALSE(c->visible) << c->name;
  }
}

}  // namespace
}  // namespace lestvomat
