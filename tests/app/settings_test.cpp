// The player's settings: the file's text both ways, and the settings
// screen's two rows kept from one start to the next.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "game/settings/settings_file.h"
#include "game/text/cp1250.h"
#include "support/fake_platform.h"
#include "support/game_printers.h"
#include "support/scene.h"
#include "support/test_bank.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

namespace fs = std::filesystem;
using support::Click;
using support::FakePlatform;

constexpr Settings kDefaults{true, true};
constexpr Settings kBothChanged{false, false};

TEST(SettingsFile, WhatIsWrittenReadsBack) {
  for (const Settings s : {kDefaults, kBothChanged, Settings{false, true}, Settings{true, false}}) {
    EXPECT_EQ(ParseSettings(FormatSettings(s)), s);
  }
  EXPECT_EQ(FormatSettings(kBothChanged),
            "# Lestvomat: nastavitve\nversion=1\nsound=off\ndisplay=window\n");
}

TEST(SettingsFile, GoodFilesAsPeopleMayWriteThem) {
  const struct {
    const char* text;
    Settings read;
  } rows[] = {
      {"version=1\nsound=off\n", {false, true}},             // a key left out keeps its default
      {"version=1\ndisplay=window", {true, false}},           // no newline at the end
      {"\r\n# mine\r\nversion=1\r\nsound=off\r\n", {false, true}},  // written on Windows
      {"version=1\n\n# off for the night\nsound=off\n\ndisplay=window\n", kBothChanged},
  };
  for (const auto& row : rows) EXPECT_EQ(ParseSettings(row.text), row.read) << row.text;
}

// Anything not exactly right gives all the defaults, never half a file.
TEST(SettingsFile, DamagedOrForeignFilesGiveTheDefaults) {
  const std::string cut = FormatSettings(kBothChanged);
  const char* const rows[] = {
      "",
      "sound=off\ndisplay=window\n",                      // no version line
      "version=2\nsound=off\n",                           // a later version
      "version=1 \nsound=off\n",                          // not quite the version line
      "sound=off\nversion=1\n",                           // the version not first
      "version=1\nsound=of",                              // cut short in a value
      "version=1\nsound\n",                               // no '='
      "version=1\nsound=OFF\n",                           // values are written in small letters
      "version=1\nsound = off\n",                         // spaces are not trimmed
      "version=1\nvolume=3\n",                            // an unknown key
      "version=1\nsound=off\nsound=on\n",                 // a key twice
      "version=1\nsound=on\nsound=off\n",                 // (the last is no default)
      "version=1\ndisplay=fullscreen\ndisplay=window\n",  //
      "version=1\nsound=off\n\x01\x02\xff\n",             // binary garbage
  };
  for (const char* text : rows) EXPECT_EQ(ParseSettings(text), kDefaults) << text;
  EXPECT_EQ(ParseSettings(std::string("version=1\nsound=off\0\n", 21)), kDefaults) << "a NUL byte";
  EXPECT_EQ(ParseSettings(cut.substr(0, cut.size() - 4)), kDefaults) << "cut short";
}

TEST(SettingsFile, KeptBesideTheListOrNowhere) {
  EXPECT_EQ(SettingsFile(FilesInFolder("/g")), fs::path("/g/settings.txt"));
  GameFiles nowhere = FilesInFolder("/g");
  nowhere.highScores.clear();
  EXPECT_EQ(SettingsFile(nowhere), fs::path());
  EXPECT_EQ(LoadSettings({}), kDefaults);
  EXPECT_FALSE(SaveSettings({}, kBothChanged));
}

// Each start of the game in the same folder, on a display whose full
// screen the fake may refuse.
class KeptSettings : public ::testing::Test {
 protected:
  support::TempFolder folder;
  fs::path file = folder / "settings.txt";
  FakePlatform fake;
  std::unique_ptr<Form1> form;

  void SetUp() override { support::WriteTestBank(folder); }

  // A new run: a new platform (in full screen unless `inWindow`, as
  // --window makes it) and a new window, loaded and at the menu.
  void Start(bool inWindow = false) {
    form.reset();
    fake = FakePlatform();
    fake.fullScreen = !inWindow;
    form = std::make_unique<Form1>(fake, folder);
    ASSERT_TRUE(form->Form_Load());
    form->MouseDown(400, 300);
    fake.Advance(0.02);
    form->IntroTimer_Timer();
    form->MouseUp(400, 300);
  }
  void OpenSettings() {
    Click(*form, form->Menu4);
    ASSERT_EQ(form->Game.screen, Screen::Settings);
  }
};

TEST_F(KeptSettings, NeverOpenedNothingIsWrittenAndTheStartIsAsEver) {
  Start();
  EXPECT_EQ(form->SoundOn, true);
  EXPECT_TRUE(fake.fullScreenRequests.empty());
  EXPECT_EQ(fake.sounds.front().file, "intro.wav");
  OpenSettings();
  EXPECT_EQ(form->Opt1Button.caption, "Vklopljen");
  EXPECT_EQ(form->Opt2Button.caption, "Čez ves zaslon"_w);
  Click(*form, form->MenuBack);
  EXPECT_FALSE(fs::exists(file)) << "opening the settings changes nothing";
}

TEST_F(KeptSettings, SoundOffAndTheWindowLastUntilChangedBack) {
  Start();
  OpenSettings();
  Click(*form, form->Opt1Button);
  ASSERT_TRUE(fs::exists(file));
  Click(*form, form->Opt2Button);
  EXPECT_FALSE(fake.fullScreen);
  EXPECT_EQ(form->Opt2Button.caption, "V oknu");

  Start();
  EXPECT_EQ(form->SoundOn, false);
  EXPECT_TRUE(fake.sounds.empty()) << "a silent start: not even the intro";
  EXPECT_EQ(fake.fullScreenRequests, std::vector<bool>{false}) << "the window before the display is touched";
  EXPECT_FALSE(fake.fullScreen);
  OpenSettings();
  EXPECT_EQ(form->Opt1Button.caption, "Izklopljen");
  EXPECT_EQ(form->Opt2Button.caption, "V oknu");
  Click(*form, form->Opt1Button);
  Click(*form, form->Opt2Button);

  Start();
  EXPECT_EQ(form->SoundOn, true);
  EXPECT_TRUE(fake.fullScreenRequests.empty());
  EXPECT_EQ(ParseSettings(FormatSettings(kDefaults)), LoadSettings(file));
}

// With sound kept off nothing stamps the intro's start by playing it: the
// intro still runs its timetable instead of jumping to the menu.
TEST_F(KeptSettings, AStartWithSoundOffStillShowsTheIntroOnItsTimetable) {
  std::ofstream(file) << FormatSettings({false, true});
  Form1 silent{fake, folder};
  ASSERT_TRUE(silent.Form_Load());
  ASSERT_EQ(silent.SoundOn, false);
  support::RunTimer(fake, silent.IntroTimer, 1.0, [&] { silent.IntroTimer_Timer(); });
  EXPECT_FALSE(silent.Logo1.visible);
  support::RunTimer(fake, silent.IntroTimer, 0.4, [&] { silent.IntroTimer_Timer(); });
  EXPECT_TRUE(silent.Logo1.visible);
  EXPECT_TRUE(silent.IntroTimer.enabled);
  EXPECT_FALSE(silent.Menu1.visible);
}

// --window chooses the window for its run only; the kept choice stays.
TEST_F(KeptSettings, TheCommandLineWindowWinsForItsRunAndIsNotKept) {
  Start(/*inWindow=*/true);
  OpenSettings();
  EXPECT_EQ(form->Opt2Button.caption, "V oknu");
  Click(*form, form->Opt1Button);  // sound off is kept, the window is not
  EXPECT_EQ(LoadSettings(file), (Settings{false, true}));

  // Switched to full screen in such a run, by the key or the button, the
  // game keeps full screen: the next ordinary start opens as this one now
  // shows, never in the window of the command line.
  struct Case {
    const char* what;
    std::optional<Settings> kept;  // nothing: no file
    bool byKey;
  };
  const Case cases[] = {
      {"full screen kept, the key", Settings{true, true}, true},
      {"full screen kept, the button", Settings{false, true}, false},
      {"nothing kept, the key", std::nullopt, true},
      {"a window kept, the key", Settings{true, false}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file);
    if (c.kept) {
      ASSERT_TRUE(SaveSettings(file, *c.kept));
    }
    Start(/*inWindow=*/true);
    if (c.byKey) {
      form->KeyDown(Key::FullScreen);
    } else {
      OpenSettings();
      Click(*form, form->Opt2Button);
    }
    ASSERT_TRUE(fake.fullScreen);
    EXPECT_EQ(LoadSettings(file), (Settings{c.kept.value_or(Settings{}).soundOn, true}));
    EXPECT_EQ(fs::exists(file), c.kept.has_value()) << "nothing changed from the defaults";
    Start();
    EXPECT_TRUE(fake.fullScreen) << "the next ordinary start";
    EXPECT_TRUE(fake.fullScreenRequests.empty());
  }
}

TEST_F(KeptSettings, ARefusedFullScreenKeepsTheWindowAndTheFile) {
  Start(/*inWindow=*/true);
  fake.fullScreenWorks = false;
  OpenSettings();
  Click(*form, form->Opt2Button);
  EXPECT_FALSE(fake.fullScreen);
  EXPECT_EQ(form->Opt2Button.caption, "V oknu");
  EXPECT_FALSE(fs::exists(file));
}

// Alt+Enter anywhere, also before the settings were ever opened and inside a
// question; the shutdown restores the display mode whichever way it shows.
TEST_F(KeptSettings, TheDisplayKeySwitchesAnywhereAndTheEndRestoresTheMode) {
  Start();
  form->KeyDown(Key::FullScreen);
  EXPECT_FALSE(fake.fullScreen);
  EXPECT_EQ(LoadSettings(file), (Settings{true, false}));
  Click(*form, form->Menu1);
  support::RunTimer(fake, form->GameTimer, 60, [this] { form->GameTimer_Timer(); });
  ASSERT_TRUE(form->Question.visible);
  const auto phase = form->Game.phase;
  form->KeyDown(Key::FullScreen);
  EXPECT_TRUE(fake.fullScreen);
  EXPECT_EQ(form->Game.phase, phase);
  EXPECT_TRUE(form->Question.visible);
  form->Form_Unload();
  ASSERT_FALSE(fake.displayModes.empty());
  EXPECT_EQ(fake.displayModes.back().width, 1024);
  EXPECT_EQ(fake.displayModes.back().height, 768);
}

}  // namespace
}  // namespace lestvomat
