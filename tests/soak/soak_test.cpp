// Thousands of whole games in one window through the fake platform, played
// by a seeded random player who does everything a player can: right and
// wrong answers, lifelines in any order and clicks on spent ones, walking
// away, a held mouse, any answer to any box, and a clock that jumps, also
// across midnight. After every event the game's invariants are checked;
// the sanitizer build of the test command catches the rest.
//
// LESTVOMAT_SOAK_GAMES sets the number of games (10000 by default),
// LESTVOMAT_SOAK_SEED the player's seed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "game/scores/highscore_file.h"
#include "support/fake_platform.h"
#include "support/game_printers.h"
#include "support/scene.h"
#include "support/test_bank.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

using support::Click;
using support::FakePlatform;

long EnvOr(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

struct Counts {
  long games = 0, questions = 0, events = 0, ticks = 0, clockJumps = 0, midnights = 0;
  long half = 0, audience = 0, inversion = 0, spentClicks = 0;
  long listEntries = 0, walkAways = 0, walkAwaysRefused = 0, wins = 0, badNames = 0;
};

// The fake platform with a random player at its boxes. Sounds are kept
// only as the last one: ten thousand games would pile them up.
class PlayerPlatform : public FakePlatform {
 public:
  explicit PlayerPlatform(std::mt19937_64& rng, Counts& counts) : rng_(rng), counts_(counts) {}

  std::string lastSound;
  bool lastSoundLoops = false;
  std::string lastName;  // the name the game accepted last, as typed

  void PlaySound(const std::string& file, bool loop) override {
    lastSound = file;
    lastSoundLoops = loop;
  }
  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons buttons,
                       BoxIcon) override {
    if (title == "Oprostite...") ++counts_.walkAwaysRefused;
    if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
    const bool yes = Chance(0.4);
    if (yes && text == "Ali bi res radi zapustili igro?") ++counts_.walkAways;
    return yes ? BoxAnswer::Yes : BoxAnswer::No;
  }
  std::string InputBox(const std::string&, const std::string&) override {
    std::string name;
    const double kind = Uniform();
    if (kind < 0.15) {
      name = "";  // nothing typed, or cancelled
    } else if (kind < 0.3) {
      name = RandomBytes(17 + Pick(40), 0);  // too long
    } else if (kind < 0.45) {
      name = RandomBytes(1 + Pick(16), 1);  // anything, control characters too
    } else {
      name = RandomBytes(1 + Pick(16), ' ');  // a name the list can hold
    }
    bool fits = !name.empty() && name.size() <= kHighScoreNameLength;
    for (char c : name) fits = fits && static_cast<unsigned char>(c) >= ' ';
    if (fits) {
      lastName = name;
    } else {
      ++counts_.badNames;
    }
    return name;
  }

  double Uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  bool Chance(double p) { return Uniform() < p; }
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

 private:
  std::string RandomBytes(int n, int lowest) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(lowest + Pick(256 - lowest));
    return s;
  }

  std::mt19937_64& rng_;
  Counts& counts_;
};

class Soak : public ::testing::Test {
 protected:
  const std::uint64_t seed = static_cast<std::uint64_t>(EnvOr("LESTVOMAT_SOAK_SEED", 20261213));
  const long games = EnvOr("LESTVOMAT_SOAK_GAMES", 10000);
  std::mt19937_64 rng{seed};
  Counts counts;
  PlayerPlatform fake{rng, counts};
  // In memory where possible: every list entry is written with fsync.
  std::filesystem::path folder = MakeFolder();
  std::filesystem::path listFile = folder / "highscor.dat";
  std::unique_ptr<Form1> form;
  std::deque<std::string> recent;  // the last events, for the failure message
  // The list file as last checked.
  ino_t listInode_ = 0;
  time_t listSec_ = 0;
  long listNsec_ = 0;
  double skill = 0;  // how often this game's player picks the answer that wins

  void TearDown() override { std::filesystem::remove_all(folder); }

  static std::filesystem::path MakeFolder() {
    std::error_code ec;
    if (std::filesystem::is_directory("/dev/shm", ec)) {
      auto dir = std::filesystem::path("/dev/shm") / ("lestvomat-soak-" + std::to_string(::getpid()));
      std::filesystem::remove_all(dir, ec);
      if (std::filesystem::create_directories(dir, ec)) return dir;
    }
    return support::FreshFolder();
  }

  void Note(const std::string& event) {
    ++counts.events;
    std::ostringstream line;
    line << event << " -> " << form->Game.phase << ", question " << form->Game.questionNo
         << ", timer " << (form->GameTimer.enabled ? "on" : "off") << ", at " << fake.now;
    recent.push_back(line.str());
    if (recent.size() > 25) recent.pop_front();
  }

  std::string History() const {
    std::ostringstream out;
    out << "seed " << seed << ", game " << counts.games << "; the last events:\n";
    for (const std::string& e : recent) out << "  " << e << "\n";
    return out.str();
  }

  // The clock of the day: it starts again at midnight.
  void Advance(double seconds) {
    fake.now += seconds;
    while (fake.now >= 86400) {
      fake.now -= 86400;
      ++counts.midnights;
    }
  }

  // Whether a timed step of the game is still to come. Sound stays on in
  // the soak, so once a lifeline is done the looping music marks control handed back.
  bool StepPending() const {
    switch (form->Game.phase) {
      case Phase::Question: return !form->Question.visible;   // the reveal
      case Phase::GameOver: return form->Izhod.visible;       // before the screen is cleared
      case Phase::LifelineDone: return !fake.lastSoundLoops;  // the music marks control handed back
      default: return form->Game.phase >= Phase::NewGame;         // every other phase waits for time
    }
  }

  // Every broken invariant, or "".
  std::string Broken() {
    std::ostringstream out;
    const Form1& f = *form;
    if (f.Game.phase < Phase::NoGame || f.Game.phase > Phase::Voting) {
      out << f.Game.phase << " out of range; ";
    }
    if (f.Game.questionNo < 0 || f.Game.questionNo > 15) out << "QuestionNo " << f.Game.questionNo << "; ";
    const bool pending = StepPending();
    if (pending != f.GameTimer.enabled) {
      out << "the game timer is " << (f.GameTimer.enabled ? "on" : "off") << " while "
          << (pending ? "a timed step is pending" : "the game waits for a click") << "; ";
    }
    if (f.Game.phase >= Phase::Question && f.Game.phase != Phase::GameOver) {
      if (f.Game.correct < 1 || f.Game.correct > 4 || f.Game.second < 1 || f.Game.second > 4 ||
          f.Game.correct == f.Game.second) {
        out << "CorrectAns " << f.Game.correct << ", SecondAns " << f.Game.second << "; ";
      }
    }
    out << ListProblem();
    return out.str();
  }

  // The file on disk: 204 bytes, best first. Parsed again only when it
  // changed, since it is checked after every event.
  std::string ListProblem() {
    struct stat st {};
    if (::stat(listFile.c_str(), &st) != 0) return "highscor.dat is gone; ";
    if (st.st_size != static_cast<off_t>(kHighScoreFileSize)) {
      return "highscor.dat has " + std::to_string(st.st_size) + " bytes; ";
    }
    if (st.st_ino == listInode_ && st.st_mtim.tv_nsec == listNsec_ &&
        st.st_mtim.tv_sec == listSec_) {
      return "";
    }
    listInode_ = st.st_ino;
    listSec_ = st.st_mtim.tv_sec;
    listNsec_ = st.st_mtim.tv_nsec;
    std::ifstream in(listFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto list = ParseHighScores(bytes);
    if (!list) return "highscor.dat does not parse; ";
    for (std::size_t k = 1; k < list->size(); ++k) {
      const HighScoreEntry& a = (*list)[k - 1];
      const HighScoreEntry& b = (*list)[k];
      if (a.Level < b.Level || (a.Level == b.Level && a.Seconds > b.Seconds)) {
        return "rows " + std::to_string(k) + " and " + std::to_string(k + 1) + " out of order; ";
      }
    }
    return "";
  }

  // One event, then the invariants.
  template <typename Event>
  void Do(const std::string& what, Event event) {
    event();
    Note(what);
    const std::string broken = Broken();
    ASSERT_EQ(broken, "") << History();
  }

  void Tick() {
    ++counts.ticks;
    if (form->GameTimer.enabled) form->GameTimer_Timer();
  }

  // Time passes while a step is pending: mostly the 20 ms ticks, sometimes
  // a jump (a slow machine, a box left open) straight to one tick.
  void LetTimePass() {
    const double kind = fake.Uniform();
    if (kind < 0.7) {
      Do("tick", [&] { Advance(0.02), Tick(); });
    } else if (kind < 0.99) {
      ++counts.clockJumps;
      const double jump = fake.Uniform() * 6.5;
      Do("jump " + std::to_string(jump) + " s and tick", [&] { Advance(jump), Tick(); });
    } else {
      ++counts.clockJumps;
      // Close to midnight, or hours on.
      const double jump = fake.Chance(0.5) ? 86400 - fake.now - fake.Uniform() * 3
                                           : fake.Uniform() * 30000;
      Do("jump " + std::to_string(jump) + " s and tick", [&] { Advance(jump), Tick(); });
    }
  }

  // Anything the player may do on the game screen.
  void PlayerAction() {
    const int kind = fake.Pick(100);
    if (kind < 40) {
      // An answer: right, wrong, or any slot (removed ones too).
      int slot = 1 + fake.Pick(4);
      const bool inverted = form->Game.InversionInForce();
      if (fake.Chance(skill)) slot = inverted ? form->Game.second : form->Game.correct;
      Do("answer " + std::to_string(slot), [&] { Click(*form, form->AField(slot)); });
    } else if (kind < 55) {
      Control* lifelines[] = {&form->PolYes, &form->GllYes, &form->InvYes};
      Control* c = lifelines[fake.Pick(3)];
      if (!c->visible) ++counts.spentClicks;  // the crossed-out icon lies behind
      Do("lifeline " + c->name, [&] { Click(*form, *c); });
    } else if (kind < 60) {
      Do("walk away", [&] { Click(*form, form->Izhod); });
    } else if (kind < 73) {
      Do("mouse down on the background", [&] { form->MouseDown(200, 250); });
    } else if (kind < 83) {
      Do("mouse up", [&] { form->MouseUp(200 + fake.Pick(400), fake.Pick(600)); });
    } else if (kind < 90) {
      const double x = fake.Pick(800), y = fake.Pick(600);
      Do("click at " + std::to_string(x) + "," + std::to_string(y), [&] {
        form->MouseDown(x, y);
        form->MouseUp(x, y);
      });
    } else if (kind < 95) {
      // Pressed on an answer, released elsewhere: no click.
      Do("press and slide off", [&] {
        form->MouseDown(100, 500);
        form->MouseUp(100, 200);
      });
    } else {
      ++counts.clockJumps;
      const double jump = fake.Chance(0.8) ? fake.Uniform() * 120 : fake.Uniform() * 86400;
      Do("think for " + std::to_string(jump) + " s", [&] { Advance(jump); });
    }
  }

  void Start() {
    form = std::make_unique<Form1>(fake, folder);
    ASSERT_TRUE(form->Form_Load());
    Do("a press to end the intro", [&] { form->MouseDown(400, 300); });
    Do("intro tick", [&] { Advance(0.02), form->IntroTimer_Timer(); });
    Do("release", [&] { form->MouseUp(400, 300); });
  }

  bool GameOver() const { return form->Game.phase == Phase::GameOver && !form->Izhod.visible; }

  void PlayOneGame() {
    ASSERT_EQ(form->Menu1.left, 0) << History();
    ASSERT_TRUE(form->Menu1.visible) << History();
    // Some players know nearly everything, some little.
    skill = 0.6 + 0.39 * fake.Uniform();
    Do("new game", [&] { Click(*form, form->Menu1); });
    ++counts.games;
    int lastQuestion = 0;
    std::array<bool, 3> had = {true, true, true};
    for (long step = 0; !GameOver(); ++step) {
      ASSERT_LT(step, 200000) << "the game does not end\n" << History();
      if (form->GameTimer.enabled && fake.Chance(0.85)) {
        LetTimePass();
      } else if (form->Game.phase >= Phase::Question) {
        PlayerAction();
      } else {
        LetTimePass();
      }
      if (::testing::Test::HasFatalFailure()) return;
      if (form->Game.phase == Phase::Question && form->Game.questionNo != lastQuestion) {
        ++counts.questions;
        lastQuestion = form->Game.questionNo;
      }
      // An icon hidden with its crossed-out twin shown: used in this question.
      const std::array<bool, 3> now = {form->PolYes.visible, form->GllYes.visible,
                                       form->InvYes.visible};
      const std::array<bool, 3> spent = {form->PolNo.visible, form->GllNo.visible,
                                         form->InvNo.visible};
      long* used[] = {&counts.half, &counts.audience, &counts.inversion};
      for (int k = 0; k < 3; ++k) {
        if (had[k] && !now[k] && spent[k] && !GameOver()) ++*used[k];
        had[k] = now[k];
      }
    }
    if (form->Game.paid == 15) ++counts.wins;
    if (form->Game.screen == Screen::HighScores) {
      // The list came up: the entry is in it with the name as typed.
      ++counts.listEntries;
      std::string padded = fake.lastName;
      padded.resize(kHighScoreNameLength, ' ');
      const HighScoreList list = ReadHighScores(listFile);
      ASSERT_TRUE(std::any_of(list.begin(), list.end(), [&](const HighScoreEntry& e) {
        return e.Name == padded && e.Level == form->Game.paid;
      })) << History();
      for (int i = fake.Pick(3); i > 0; --i) Do("list effect", [&] { form->EfectHS_Timer(); });
      Do("back from the list", [&] { Click(*form, form->MenuBack); });
    } else if (fake.Chance(0.02)) {
      Do("rules", [&] { Click(*form, form->Menu3); });
      Do("back from the rules", [&] { Click(*form, form->MenuBack); });
    }
  }
};

TEST_F(Soak, ThousandsOfRandomGamesKeepEveryInvariant) {
  support::WriteTestBank(folder, 5);
  Start();
  ASSERT_FALSE(HasFatalFailure());

  for (long g = 0; g < games; ++g) {
    if (g % 250 == 249) {
      // The program closed and started again, now and then on a deleted
      // list, which keeps fresh places coming once the list is full of winners.
      form->Form_Unload();
      if (fake.Chance(0.5)) std::filesystem::remove(listFile);
      form.reset();
      Start();
      if (HasFatalFailure()) break;
    }
    PlayOneGame();
    if (HasFatalFailure()) break;
  }
  EXPECT_EQ(counts.games, games);

  std::printf(
      "soak (seed %llu): %ld games, %ld questions, %ld wins; lifelines used: half %ld, "
      "voice of the people %ld, inversion %ld, %ld clicks on spent ones; %ld list entries "
      "(%ld names refused), %ld walk-aways (%ld refused at 6 or 11); %ld events, %ld ticks, "
      "%ld clock jumps, %ld midnights\n",
      static_cast<unsigned long long>(seed), counts.games, counts.questions, counts.wins,
      counts.half, counts.audience, counts.inversion, counts.spentClicks, counts.listEntries,
      counts.badNames, counts.walkAways, counts.walkAwaysRefused, counts.events, counts.ticks,
      counts.clockJumps, counts.midnights);
  // A player who never reached these would have tested little.
  if (games >= 1000) {
    EXPECT_GT(counts.wins, 0);
    EXPECT_GT(counts.half * counts.audience * counts.inversion, 0);
    EXPECT_GT(counts.walkAways * counts.walkAwaysRefused, 0);
    EXPECT_GT(counts.listEntries, 0);
    EXPECT_GT(counts.midnights, 0);
  }
}

}  // namespace
}  // namespace lestvomat
