// The kept files on Windows: rename() there refuses to replace a file, so a
// list could be saved once and never again.
#include <gtest/gtest.h>
#include <windows.h>
#undef ReplaceFile  // windows.h's own, by a macro

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "files/atomic_file.h"
#include "scores/highscore_file.h"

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

}  // namespace
}  // namespace lestvomat
