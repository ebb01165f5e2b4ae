#include "scores/highscore_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "support/read_only_folder.h"
#include "support/test_bank.h"
#include "text/cp1250.h"

namespace lestvomat {

void PrintTo(const HighScoreEntry& e, std::ostream* os) {
  *os << "{\"" << Cp1250ToUtf8(e.Name) << "\", " << e.Seconds << ", " << e.Level << "}";
}

namespace {

namespace fs = std::filesystem;

// One default row: "(nihče...)" minus 32 per byte, six spaces as 0, then
// Seconds 0 and Level 0.
const std::string kDefaultRow("\x08\x4E\x49\x48\xC8\x45\x0E\x0E\x0E\x09" "\0\0\0\0\0\0" "\0\0\0\0", 20);

std::string DefaultFile() {
  std::string bytes = "LHS!";
  for (int k = 0; k < 10; ++k) bytes += kDefaultRow;
  return bytes;
}

std::optional<std::string> Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void Put(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

HighScoreList Sample() {
  HighScoreList list = DefaultHighScores();
  list[0] = {"Čebelica Maja   "_w, 412, 15};
  list[1] = {"Šime Žužek      "_w, 32767, 10};
  list[2] = {"Ana             ", 0, 0};
  list[9] = {"zadnji~!        ", 59, 1};
  return list;
}

class HighScoreFolder : public ::testing::Test {
 protected:
  support::TempFolder folder;
  fs::path file = folder / "highscor.dat";
  // Only the high-score file itself: no temporary file left behind.
  void ExpectOnlyTheFile() {
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_EQ(entry.path().filename(), "highscor.dat") << "left behind: " << entry.path();
    }
  }
};

TEST(HighScoreBytes, TheDefaultListByteForByte) {
  EXPECT_EQ(DefaultHighScoreName, "(nihče...)      "_w);
  EXPECT_EQ(DefaultHighScoreName.size(), 16u);
  EXPECT_EQ(HighScoreBytes(DefaultHighScores()), DefaultFile());
}

TEST(HighScoreBytes, NamesArePaddedCutAndStrippedOfControlCharacters) {
  HighScoreList list = DefaultHighScores();
  list[0] = {"Ana", 300, 7};
  list[1] = {"Seventeen chars!!", 1, 1};
  list[2] = {"tab\there", 2, 2};
  list[3] = {"\xFF", 3, 3};  // ˙, the highest byte a name holds: not damage
  const auto read = ParseHighScores(HighScoreBytes(list));
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)[0], (HighScoreEntry{"Ana             ", 300, 7}));
  EXPECT_EQ((*read)[1].Name, "Seventeen chars!");
  EXPECT_EQ((*read)[2].Name, "tab here        ");
  EXPECT_EQ((*read)[3].Name, "\xFF               ");
  EXPECT_EQ(HighScoreBytes(list).substr(20, 4), std::string("\x2C\x01\x07\x00", 4));
}

TEST_F(HighScoreFolder, EnsureLeavesAGood204ByteFileAndReplacesEverythingElse) {
  std::string foreignMagic = HighScoreBytes(Sample());
  foreignMagic.replace(0, 4, "XYZ?");
  std::string damagedName = HighScoreBytes(Sample());
  damagedName[4 + 20 * 3 + 5] = '\xE0';  // 224 + 32 > 255
  struct Case {
    const char* what;
    std::optional<std::string> before;  // nullopt: no file
    std::string after;
  };
  const Case cases[] = {
      {"missing", std::nullopt, DefaultFile()},
      {"empty", "", DefaultFile()},
      {"203 bytes", DefaultFile().substr(0, 203), DefaultFile()},
      {"205 bytes", HighScoreBytes(Sample()) + "x", DefaultFile()},
      {"a damaged name byte", damagedName, DefaultFile()},
      {"kept", HighScoreBytes(Sample()), HighScoreBytes(Sample())},
      {"a foreign magic is not looked at", foreignMagic, foreignMagic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file);
    if (c.before) Put(file, *c.before);
    EnsureHighScoreFile(file);
    EXPECT_EQ(Contents(file), c.after);
    ExpectOnlyTheFile();
  }
}

TEST_F(HighScoreFolder, ReadTakesRowsFromOffsetFourAndFallsBackToTheDefaultList) {
  std::string foreignMagic = HighScoreBytes(Sample());
  foreignMagic.replace(0, 4, std::string(4, '\0'));
  Put(file, foreignMagic);
  EXPECT_EQ(ReadHighScores(file), Sample());

  std::string damaged = HighScoreBytes(Sample());
  damaged[4] = '\xFF';
  Put(file, damaged);
  EXPECT_EQ(ReadHighScores(file), DefaultHighScores());

  Put(file, DefaultFile().substr(0, 100));
  EXPECT_EQ(ReadHighScores(file), DefaultHighScores());
  fs::remove(file);
  EXPECT_EQ(ReadHighScores(file), DefaultHighScores());
  fs::create_directory(file);
  EXPECT_EQ(ReadHighScores(file), DefaultHighScores());
}

TEST_F(HighScoreFolder, WriteAndReadBackGiveTheSameTenEntries) {
  Put(file, DefaultFile());
  ASSERT_TRUE(WriteHighScores(file, Sample()));
  EXPECT_EQ(Contents(file)->size(), kHighScoreFileSize);
  EXPECT_EQ(ReadHighScores(file), Sample());
  EXPECT_EQ(ReadHighScores(file)[1].Name, "Šime Žužek      "_w);
  ExpectOnlyTheFile();

  ASSERT_TRUE(WriteHighScores(file, DefaultHighScores()));
  EXPECT_EQ(Contents(file), DefaultFile());
}

TEST_F(HighScoreFolder, AFailedWriteReportsItAndLeavesNothingBehind) {
  // The target is a directory: the new file is written, but cannot replace it.
  fs::create_directory(file);
  Put(file / "keep", "old");
  EXPECT_FALSE(WriteHighScores(file, Sample()));
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_EQ(Contents(file / "keep"), "old");
  ExpectOnlyTheFile();
  EnsureHighScoreFile(file);  // does not throw or replace it either
  EXPECT_TRUE(fs::is_directory(file));
  ExpectOnlyTheFile();

  EXPECT_FALSE(WriteHighScores(folder / "no such folder" / "highscor.dat", Sample()));

  // A name so long that the temporary name beside it cannot be made.
  const fs::path longName = folder / std::string(250, 'h');
  Put(longName, HighScoreBytes(Sample()));
  EXPECT_FALSE(WriteHighScores(longName, DefaultHighScores()));
  EXPECT_EQ(Contents(longName), HighScoreBytes(Sample()));
}

TEST_F(HighScoreFolder, EnsureMakesTheMissingFoldersPrivateAndAnEmptyPathKeepsNothing) {
  const fs::path deep = folder / "home" / ".local" / "share" / "lestvomat" / "highscor.dat";
  EnsureHighScoreFile(deep);
  EXPECT_EQ(Contents(deep), DefaultFile());
  for (fs::path f = deep.parent_path(); f != folder; f = f.parent_path()) {
    EXPECT_EQ(fs::status(f).permissions() & fs::perms::all, fs::perms::owner_all) << f;
  }

  EXPECT_FALSE(WriteHighScores("", Sample()));
  EnsureHighScoreFile("");
  EXPECT_EQ(ReadHighScores(""), DefaultHighScores());
}

TEST_F(HighScoreFolder, AReadOnlyFolderKeepsTheOldList) {
  Put(file, HighScoreBytes(Sample()));
  {
    const support::ReadOnlyFolder readOnly(folder);
    ASSERT_EQ(readOnly.why(), "");
    EXPECT_FALSE(WriteHighScores(file, DefaultHighScores()));
    EXPECT_EQ(Contents(file), HighScoreBytes(Sample()));
  }
  fs::remove(file);
  {
    const support::ReadOnlyFolder readOnly(folder);
    ASSERT_EQ(readOnly.why(), "");
    EnsureHighScoreFile(file);  // cannot create it, and does not stop
    EXPECT_FALSE(fs::exists(file));
  }
  ExpectOnlyTheFile();
}

}  // namespace
}  // namespace lestvomat
