// The kept files on Windows: rename() there refuses to replace a file, so a
// list could be saved once and never again.
#include <gtest/gtest.h>
#include <windows.h>
#undef ReplaceFile  // windows.h's own, by a macro

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "game/files/atomic_file.h"
#include "game/files/file_lock.h"
#include "game/scores/highscore_file.h"

namespace lestvomat {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class WindowsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Š and Ž in the path: names go to Windows as UTF-16, never the ANSI page.
    folder = fs::temp_directory_path() /
             fs::path(L"lestvomat \u0160olar \u017Dagar " + std::to_wstring(GetCurrentProcessId()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  // Only the file itself: no temporary file left behind.
  void ExpectOnly(const fs::path& file) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_EQ(entry.path(), file) << "left behind";
    }
  }
  fs::path folder;
};

TEST_F(WindowsFolder, EverySaveReplacesTheOldFile) {
  const fs::path file = folder / "highscor.dat";
  for (const std::string bytes : {"first", "second, longer", "3"}) {
    ASSERT_TRUE(ReplaceFile(file, bytes)) << bytes;
    EXPECT_EQ(Contents(file), bytes);
  }
  ExpectOnly(file);
}

TEST_F(WindowsFolder, AFailedSaveKeepsTheOldFileAndLeavesNoTemporaryOne) {
  const fs::path file = folder / "highscor.dat";
  ASSERT_TRUE(ReplaceFile(file, "old"));
  // Another program holding the file open without sharing it for deletion
  // makes the replacement fail, as a virus scanner may.
  const HANDLE held = CreateFileW(file.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(ReplaceFile(file, "new"));
  CloseHandle(held);
  EXPECT_EQ(Contents(file), "old");
  ExpectOnly(file);

  EXPECT_FALSE(ReplaceFile(folder / "no such folder" / "highscor.dat", "x"));
  EXPECT_FALSE(ReplaceFile(folder / "", "x"));  // names no file
  ExpectOnly(file);
}

TEST_F(WindowsFolder, TheListIsMadeInMissingFoldersAndKeptAcrossGames) {
  const fs::path file = folder / "AppData" / "Roaming" / "lestvomat" / "highscor.dat";
  EnsureHighScoreFile(file);
  EXPECT_EQ(ReadHighScores(file), DefaultHighScores());
  HighScoreList changed = DefaultHighScores();
  changed[0].Level = 7;
  changed[0].Seconds = 99;
  ASSERT_TRUE(WriteHighScores(file, changed));
  ASSERT_TRUE(WriteHighScores(file, changed));  // the second save, too
  EXPECT_EQ(ReadHighScores(file), changed);
}

TEST_F(WindowsFolder, TheListsLockKeepsASecondGameWaitingUntilTheFirstLetsGo) {
  const fs::path file = folder / "highscor.dat";
  std::optional<FileLock> first(std::in_place, file);
  ASSERT_TRUE(first->held());
  std::atomic<bool> got{false};
  std::thread second([&] {
    FileLock lock(file);
    got = lock.held();
  });
  // Half a second is ample for a lock that is free to be taken.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_FALSE(got) << "the second lock was taken while the first was held";
  first.reset();
  second.join();
  EXPECT_TRUE(got);
  EXPECT_TRUE(fs::exists(FileLock::LockFileOf(file)));
}

TEST_F(WindowsFolder, SetAsideMovesTheFileOverAnOlderOne) {
  const fs::path file = folder / "highscor.dat";
  ASSERT_TRUE(ReplaceFile(file, "damaged"));
  ASSERT_TRUE(ReplaceFile(folder / "highscor.dat.bad", "older"));
  const auto aside = SetAside(file, ".bad");
  ASSERT_TRUE(aside.has_value());
  EXPECT_EQ(*aside, folder / "highscor.dat.bad");
  EXPECT_EQ(Contents(*aside), "damaged");
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(WindowsFolder, OnlyOldTemporariesOfTheFileAreRemoved) {
  const fs::path file = folder / "highscor.dat";
  ASSERT_TRUE(ReplaceFile(file, "list"));
  const auto put = [&](const char* name, std::chrono::minutes age) {
    std::ofstream(folder / name) << "x";
    fs::last_write_time(folder / name, fs::file_time_type::clock::now() - age);
  };
  put(".highscor.dat.1234.0", std::chrono::minutes(60));   // a crash's leftover
  put(".highscor.dat.1234.1", std::chrono::minutes(1));    // another game's write
  put(".highscor.dat.backup", std::chrono::minutes(60));   // not ours
  put(".asked.txt.1234.0", std::chrono::minutes(60));      // another file's
  RemoveLeftoverTemporaries(file);
  EXPECT_FALSE(fs::exists(folder / ".highscor.dat.1234.0"));
  for (const char* kept : {".highscor.dat.1234.1", ".highscor.dat.backup", ".asked.txt.1234.0"}) {
    EXPECT_TRUE(fs::exists(folder / kept)) << kept;
  }
  EXPECT_EQ(Contents(file), "list");
}

}  // namespace
}  // namespace lestvomat
