#include "game/scores/highscore_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <vector>

#include "game/files/file_lock.h"
#include "game/text/cp1250.h"
#include "support/read_only_folder.h"
#include "support/test_bank.h"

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
  const std::string tenMegabytes(10 << 20, 'x');
  struct Case {
    const char* what;
    std::optional<std::string> before;  // nullopt: no file
    std::string after;
    bool setAside;  // the replaced file kept as highscor.dat.bad
  };
  const Case cases[] = {
      {"missing", std::nullopt, DefaultFile(), false},
      {"empty: nothing to keep", "", DefaultFile(), false},
      {"203 bytes", DefaultFile().substr(0, 203), DefaultFile(), true},
      {"205 bytes: a stray byte at the end", HighScoreBytes(Sample()) + "x", DefaultFile(), true},
      {"10 MB", tenMegabytes, DefaultFile(), true},
      {"a damaged name byte", damagedName, DefaultFile(), true},
      {"kept", HighScoreBytes(Sample()), HighScoreBytes(Sample()), false},
      {"a foreign magic is not looked at", foreignMagic, foreignMagic, false},
  };
  const fs::path bad = folder / "highscor.dat.bad";
  Put(bad, "an older damaged list");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file);
    if (c.before) Put(file, *c.before);
    const std::optional<std::string> badBefore = Contents(bad);
    const std::optional<fs::path> aside = EnsureHighScoreFile(file);
    EXPECT_EQ(Contents(file), c.after);
    if (c.setAside) {
      EXPECT_EQ(aside, bad);
      EXPECT_EQ(Contents(bad), c.before) << "the newest one is kept";
    } else {
      EXPECT_EQ(aside, std::nullopt);
      EXPECT_EQ(Contents(bad), badBefore);
    }
    fs::remove(bad);
    ExpectOnlyTheFile();
    Put(bad, "an older damaged list");
  }

  // No copy can be made (a folder holding files stands in its place): the
  // damaged list is never replaced without one.
  fs::remove(bad);
  fs::create_directory(bad);
  Put(bad / "keep", "x");
  Put(file, "cut short");
  EXPECT_EQ(EnsureHighScoreFile(file), std::nullopt);
  EXPECT_EQ(Contents(file), "cut short");
  EXPECT_EQ(Contents(bad / "keep"), "x");
}

// Whether another game could take the list's lock now, without waiting.
bool AnotherGameCouldLock(const fs::path& list) {
  const int fd = ::open(FileLock::LockFileOf(list).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

// The list reached through a symbolic link (kept in a synced folder, say):
// every write goes to the link's target, and the link stays a link.
TEST_F(HighScoreFolder, AListThatIsASymbolicLinkIsWrittenThroughIt) {
  const fs::path real = folder / "elsewhere" / "real.dat";
  fs::create_directory(real.parent_path());
  Put(real, HighScoreBytes(Sample()));
  fs::create_symlink(fs::path("elsewhere") / "hop.dat", file);  // relative, two hops
  fs::create_symlink("real.dat", real.parent_path() / "hop.dat");
  EXPECT_EQ(EnsureHighScoreFile(file), std::nullopt);
  EXPECT_EQ(ReadHighScores(file), Sample());

  {
    // Whichever link a game comes through, it takes the lock beside the list.
    const FileLock lock(file);
    ASSERT_TRUE(lock.held());
    EXPECT_FALSE(AnotherGameCouldLock(real));
    EXPECT_FALSE(fs::exists(FileLock::LockFileOf(file)));
  }
  ASSERT_EQ(AddHighScore(file, {"Jaz             ", 1, 15}).place, 1);
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_TRUE(fs::is_symlink(real.parent_path() / "hop.dat"));
  EXPECT_EQ(ReadHighScores(real)[0].Name, "Jaz             ");
  EXPECT_EQ(ReadHighScores(real)[1], Sample()[0]);

  // Damaged behind the link: set aside and replaced there too.
  Put(real, "cut short");
  EXPECT_EQ(EnsureHighScoreFile(file), fs::path(real.string() + ".bad"));
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(Contents(real), DefaultFile());
  EXPECT_EQ(Contents(real.string() + ".bad"), "cut short");

  // A loop of links is never replaced by a plain file.
  fs::remove(file);
  fs::create_symlink("highscor.dat", file);
  EXPECT_FALSE(WriteHighScores(file, Sample()));
  EXPECT_TRUE(fs::is_symlink(file));
}

// A crash between writing and renaming leaves a temporary file; the next
// start removes it once it is old enough not to be another game's write in
// progress, and nothing else.
TEST_F(HighScoreFolder, StartUpRemovesOldTemporaryFilesOfTheListOnly) {
  const auto age = [](const fs::path& p, std::chrono::minutes minutes) {
    fs::last_write_time(p, fs::file_time_type::clock::now() - minutes);
  };
  Put(file, HighScoreBytes(Sample()));
  const std::vector<std::string> removed = {".highscor.dat.a1B2c3", ".highscor.dat.XXXXXX"};
  const std::vector<std::string> kept = {
      ".highscor.dat.Zz9Yy8",   // written a minute ago
      ".highscor.dat.abc",      // not mkstemp's six characters
      ".highscor.dat.abc-12",   // nor these
      "highscor.dat.a1B2c3",    // no leading dot
      ".nastavitve.a1B2c3",     // another file's
      "highscor.dat.bad",
  };
  for (const std::string& name : removed) {
    Put(folder / name, "half");
    age(folder / name, std::chrono::minutes(11));
  }
  for (const std::string& name : kept) {
    Put(folder / name, "half");
    age(folder / name, std::chrono::minutes(name == ".highscor.dat.Zz9Yy8" ? 1 : 60));
  }
  fs::create_directory(folder / ".highscor.dat.dir123");  // not a file
  age(folder / ".highscor.dat.dir123", std::chrono::minutes(60));

  EXPECT_EQ(EnsureHighScoreFile(file), std::nullopt);
  for (const std::string& name : removed) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_TRUE(fs::is_directory(folder / ".highscor.dat.dir123"));
  EXPECT_EQ(Contents(file), HighScoreBytes(Sample()));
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

  // Too long for the system, as a whole or in one name: no empty folders stay.
  fs::path tooLong = folder / "long";
  for (int i = 0; i < 40; ++i) tooLong /= std::string(120, 'd');
  const fs::path nameTooLong = folder / "a" / "b" / std::string(300, 'n') / "lestvomat";
  for (const fs::path& list : {tooLong / "highscor.dat", nameTooLong / "highscor.dat"}) {
    EXPECT_EQ(EnsureHighScoreFile(list), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "long"));
    EXPECT_FALSE(fs::exists(folder / "a"));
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

TEST_F(HighScoreFolder, TheListsLockKeepsOtherGamesOutUntilItIsLetGo) {
  EXPECT_EQ(FileLock::LockFileOf(file), folder / "highscor.dat.lock");
  EXPECT_TRUE(AnotherGameCouldLock(file));
  {
    const FileLock lock(file);
    ASSERT_TRUE(lock.held());
    EXPECT_FALSE(AnotherGameCouldLock(file));
  }
  EXPECT_TRUE(AnotherGameCouldLock(file));
  fs::remove(FileLock::LockFileOf(file));
  {
    const support::ReadOnlyFolder readOnly(folder);
    ASSERT_EQ(readOnly.why(), "");
    const FileLock lock(file);  // nothing to guard where nothing can be written
    EXPECT_FALSE(lock.held());
  }

  // A folder where the lock file should be: the entry is still kept, and
  // stderr says it went in unguarded.
  fs::create_directory(FileLock::LockFileOf(file));
  ::testing::internal::CaptureStderr();
  const EntryResult added = AddHighScore(file, {"Jaz             ", 1, 15});
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(added.outcome, EntryOutcome::Written);
  EXPECT_EQ(ReadHighScores(file)[0].Name, "Jaz             ");
  EXPECT_NE(said.find(FileLock::LockFileOf(file).string()), std::string::npos) << said;
}

// Waits until `counter` reaches `n`; false after ten seconds.
bool AwaitAll(const std::atomic<int>& counter, int n) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (counter.load() < n) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    ::usleep(50);
  }
  return true;
}

// Eight games end at the same moment, round after round, each adding its
// entry as soon as all are ready. Each round's entries beat every earlier
// one, so once all eight have written, all eight must be in the list: a lock
// that others can share, or that is let go before the write, loses some.
TEST_F(HighScoreFolder, EntriesAddedByManyGamesAtOnceAreAllKept) {
  constexpr int kGames = 8, kRounds = 25;
  struct Shared {
    std::array<std::atomic<int>, kRounds> ready, written;
    std::atomic<int> lost, stuck;
  };
  static_assert(std::atomic<int>::is_always_lock_free);
  void* const memory = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(memory, MAP_FAILED);
  Shared& shared = *new (memory) Shared{};
  ASSERT_TRUE(WriteHighScores(file, DefaultHighScores()));
  const auto entry = [](int game, int round) {
    std::string name = "igra " + std::to_string(game) + " krog " + std::to_string(round);
    name.resize(kHighScoreNameLength, ' ');
    return HighScoreEntry{name, static_cast<std::int16_t>(30000 - 100 * round - game), 15};
  };

  std::vector<pid_t> games;
  for (int game = 0; game < kGames; ++game) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int round = 0; round < kRounds; ++round) {
        ++shared.ready[round];
        if (!AwaitAll(shared.ready[round], kGames)) ++shared.stuck;
        const HighScoreEntry mine = entry(game, round);
        if (AddHighScore(file, mine).outcome != EntryOutcome::Written) ++shared.lost;
        ++shared.written[round];
        if (!AwaitAll(shared.written[round], kGames)) ++shared.stuck;
        const HighScoreList list = ReadHighScores(file);
        if (std::find(list.begin(), list.end(), mine) == list.end()) ++shared.lost;
      }
      ::_exit(0);
    }
    games.push_back(pid);
  }
  for (const pid_t pid : games) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  EXPECT_EQ(shared.stuck.load(), 0);
  EXPECT_EQ(shared.lost.load(), 0) << "entries lost of " << kGames * kRounds;
  const HighScoreList list = ReadHighScores(file);
  for (int game = 0; game < kGames; ++game) {  // the faster above
    EXPECT_EQ(list[static_cast<std::size_t>(kGames - 1 - game)], entry(game, kRounds - 1));
  }
  ::munmap(memory, sizeof(Shared));
}

TEST_F(HighScoreFolder, AnEntryGoesWhereTheStoredListNowHasRoomForIt) {
  ASSERT_TRUE(WriteHighScores(file, Sample()));
  const HighScoreEntry mine{"Jaz             ", 300, 10};
  const EntryResult added = AddHighScore(file, mine);
  EXPECT_EQ(added.outcome, EntryOutcome::Written);
  EXPECT_EQ(added.place, 2) << "below level 15, above the slower level 10";
  HighScoreList expected = Sample();
  std::copy_backward(expected.begin() + 1, expected.end() - 1, expected.end());
  expected[1] = mine;
  EXPECT_EQ(ReadHighScores(file), expected);

  HighScoreList full = Sample();
  for (auto& e : full) e = {"Boljsi          ", 1, 15};
  ASSERT_TRUE(WriteHighScores(file, full));
  EXPECT_EQ(AddHighScore(file, mine).outcome, EntryOutcome::NoPlace);
  EXPECT_EQ(ReadHighScores(file), full);

  Put(file, "cut short");
  EXPECT_EQ(AddHighScore(file, mine).outcome, EntryOutcome::Failed);
  EXPECT_EQ(Contents(file), "cut short");
  EXPECT_EQ(AddHighScore("", mine).outcome, EntryOutcome::Failed);
}

}  // namespace
}  // namespace lestvomat
