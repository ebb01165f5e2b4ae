/*
 * Checks Form_Load and Form_Unload on a fake platform with a written test bank: the order of work
 * at start, the two fatal ends, where the game's files go when given apart, and the removal of
 * stale temporary files. Form_Load prepares the high-score file before the bank is read, and the
 * bank before the display is changed, the window shown and the intro played. Each failure shown
 * stops it before the later steps, which the fake's records show.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/scores/highscore_file.h"
#include "game/text/cp1250.h"
#include "support/fake_platform.h"
#include "support/private_folder.h"
#include "support/test_bank.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

using support::FakePlatform;
using support::TempFolder;

TEST(Startup, LoadsInOrderAndUnloadRestoresTheDisplay) {
  const TempFolder folder;
  support::WriteTestBank(folder);
  FakePlatform fake;
  Form1 form{fake, folder};
  ASSERT_TRUE(form.Form_Load());
  // The list did not exist, so Form_Load created it at 204 bytes.
  EXPECT_EQ(std::filesystem::file_size(folder / "highscor.dat"), 204u);
  EXPECT_EQ(form.SoundOn, true);
  // The fake's desktop mode is remembered before the switch to width 800, and Unload puts it back.
  EXPECT_EQ(form.OldScreenWidth, 1024);
  EXPECT_EQ(form.OldScreenHeight, 768);
  ASSERT_EQ(fake.displayModes.size(), 1u);
  EXPECT_EQ(fake.displayModes[0].width, 800);
  EXPECT_TRUE(fake.windowShown);
  ASSERT_EQ(fake.sounds.size(), 1u);
  EXPECT_EQ(fake.sounds[0].file, "intro.wav");
  // The intro's clock starts at load.
  EXPECT_EQ(form.PhaseStart, fake.now);
  EXPECT_TRUE(form.IntroTimer.enabled);

  form.Form_Unload();
  // Unload ends the sound with nothing.wav and restores the remembered mode.
  EXPECT_EQ(fake.LastSound(), "nothing.wav");
  ASSERT_EQ(fake.displayModes.size(), 2u);
  EXPECT_EQ(fake.displayModes[1].width, 1024);
  EXPECT_EQ(fake.displayModes[1].height, 768);
}

TEST(Startup, ABadBankEndsTheProgramBeforeTheDisplayIsTouched) {
  const TempFolder folder;
  // A bank file of 62 bytes that Form_Load rejects.
  std::ofstream(folder / "memory.sys", std::ios::binary) << "lq" << std::string(60, '\0');
  FakePlatform fake;
  Form1 form{fake, folder};
  EXPECT_FALSE(form.Form_Load());
  ASSERT_EQ(fake.fatalErrors.size(), 1u);
  EXPECT_EQ(fake.fatalErrors[0].title, "Napaka!");
  EXPECT_EQ(fake.fatalErrors[0].text, "Gonilnik za pomnilnik je poškodovan!."_w);
  EXPECT_TRUE(fake.displayModes.empty());
  EXPECT_FALSE(fake.windowShown);
  EXPECT_TRUE(fake.sounds.empty());
  // The high-score file was prepared first all the same.
  EXPECT_EQ(std::filesystem::file_size(folder / "highscor.dat"), 204u);
}

TEST(Startup, ARefusedDisplayModeEndsTheProgramWithTheStopIcon) {
  const TempFolder folder;
  support::WriteTestBank(folder);
  FakePlatform fake;
  // The fake refuses the mode change.
  fake.displayModeWorks = false;
  Form1 form{fake, folder};
  EXPECT_FALSE(form.Form_Load());
  ASSERT_EQ(fake.fatalErrors.size(), 1u);
  EXPECT_EQ(fake.fatalErrors[0].title, "Error");
  EXPECT_EQ(fake.fatalErrors[0].text, "Sorry! No support!");
  EXPECT_EQ(fake.fatalErrors[0].icon, BoxIcon::Stop);
  EXPECT_FALSE(fake.windowShown);
  EXPECT_TRUE(fake.sounds.empty());
}

TEST(Startup, TheFilesAreTakenWhereTheyAreGivenAndTheListsFolderIsMade) {
  const TempFolder root;
  const auto data = root / "share";
  std::filesystem::create_directories(data);
  support::WriteTestBank(data);
  // Bank, sound folder and list sit in separate places, the list under folders that do not exist
  // yet.
  const GameFiles files{data / "memory.sys", data / "sounds",
                        root / "home" / ".local" / "share" / "lestvomat" / "highscor.dat"};
  FakePlatform fake;
  Form1 form{fake, files};
  ASSERT_TRUE(form.Form_Load());

  EXPECT_EQ(std::filesystem::file_size(files.highScores), 204u);
  // Form_Load created the missing folder as one private to the user.
  EXPECT_TRUE(support::IsPrivateFolder(files.highScores.parent_path()));
  // Nothing is written beside the bank, where an installed game cannot
  // write: which questions were asked is kept beside the list.
  form.LoadQue(1);
  EXPECT_TRUE(std::filesystem::exists(files.highScores.parent_path() / "asked.txt"));
  // The bank's folder still holds a single entry, so asking questions wrote nothing there.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data),
                          std::filesystem::directory_iterator()), 1);

  // The list screen reads the list from there.
  HighScoreList list = DefaultHighScores();
  // The list is written after load, so the screen shows what the file holds when it is opened.
  list[0] = {"Ana             ", 75, 7};
  ASSERT_TRUE(WriteHighScores(files.highScores, list));
  form.MouseDown(400, 300);  // a press ends the intro
  fake.Advance(0.02);
  form.IntroTimer_Timer();
  form.MouseUp(400, 300);
  form.Menu2_Click();
  EXPECT_NE(form.High(1).caption.find("Ana"), std::string::npos) << form.High(1).caption;
}

// A crash between writing a kept file and renaming it leaves its temporary
// file; the next start removes the old ones of every file it keeps.
TEST(Startup, RemovesOldTemporaryFilesOfEveryKeptFile) {
  namespace fs = std::filesystem;
  const TempFolder folder;
  support::WriteTestBank(folder);
  // Each file is backdated by age, so the start's cleanup can tell old leftovers from writes in
  // progress.
  const auto put = [&](const std::string& name, std::chrono::minutes age) {
    std::ofstream(folder / name) << "half";
    fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
  };
  // A temporary file's name as the system's ReplaceFile makes it.
  const auto temporary = [](const std::string& file, int n) {
#ifdef _WIN32
    return "." + file + ".4242." + std::to_string(n);
#else
    return "." + file + ".a1B2c" + std::to_string(n);
#endif
  };
  // Leftovers of the three kept files, 11 minutes old: old enough to be removed.
  const std::vector<std::string> removed = {temporary("highscor.dat", 1), temporary("asked.txt", 2),
                                            temporary("settings.txt", 3)};
  // These are an hour old yet kept: one name lacks the temporary shape, and the bank is not a kept
  // file.
  const std::vector<std::string> kept = {".asked.txt.abc", temporary("memory.sys", 4)};
  for (const std::string& name : removed) put(name, std::chrono::minutes(11));
  for (const std::string& name : kept) put(name, std::chrono::minutes(60));
  const std::string young = temporary("settings.txt", 5);
  put(young, std::chrono::minutes(1));  // another game's write in progress
  FakePlatform fake;
  Form1 form{fake, folder};
  ASSERT_TRUE(form.Form_Load());
  for (const std::string& name : removed) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  // A one-minute-old leftover survives, so the cutoff lies between one and eleven minutes.
  EXPECT_TRUE(fs::exists(folder / young));
}

}  // namespace
}  // namespace lestvomat
