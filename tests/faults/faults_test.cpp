// The game folder going wrong under a running game: a read-only folder, a
// disk that fills half way through the list, a directory where the list
// should be, a list that cannot be read at the game end, and a question bank
// that cannot be read. Each has one defined outcome: the game goes on
// without its list and says so at the game end, or start-up stops with its
// fatal message.
//
// Covered elsewhere and not repeated here: memory.sys missing, a directory
// or cut short (tests/bank); highscor.dat of a wrong length or damaged, and
// a directory in the list's way at the game end alone (tests/scores).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/bank/bank_file.h"
#include "game/scores/highscore_file.h"
#include "game/scores/ranking.h"
#include "game/settings/settings_file.h"
#include "game/text/cp1250.h"
#include "support/fake_platform.h"
#include "support/game_scene.h"
#include "support/game_printers.h"
#include "support/read_only_folder.h"
#include "support/scene.h"
#include "support/test_bank.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

namespace fs = std::filesystem;
using support::Click;
using support::FakePlatform;
using support::ReadOnlyFolder;

std::optional<std::string> Contents(const fs::path& path) {
  if (!fs::is_regular_file(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Files grow no larger than `bytes` while it lives; a write past that fails
// with EFBIG instead of killing the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool ok_ = false;
};

void RunUntilWaiting(FakePlatform& fake, Form1& form) {
  support::RunTimer(fake, form.GameTimer, 60, [&] { form.GameTimer_Timer(); });
}

// From the menu: question 1 answered right, question 2 revealed.
void PlayToQuestionTwo(FakePlatform& fake, Form1& form) {
  Click(form, form.Menu1);
  RunUntilWaiting(fake, form);
  Click(form, form.AField(form.Game.correct));
  RunUntilWaiting(fake, form);
  ASSERT_EQ(form.Game.questionNo, 2);
}

// Walks away at question 2: level 1, a place in any list of fewer than ten
// such games.
void WalkAway(FakePlatform& fake, Form1& form) {
  Click(form, form.Izhod);
  RunUntilWaiting(fake, form);
}

// The name was asked, then the player heard that it was not saved, and the
// game went back to the menu.
void ExpectTheEntryWasNotSaved(const FakePlatform& fake, const Form1& form, std::size_t boxes) {
  ASSERT_GT(fake.boxes.size(), boxes + 1);
  EXPECT_EQ(fake.boxes.back().title + "|" + fake.boxes.back().text,
            "Napaka!|Seznama najboljših ni bilo mogoče shraniti."_w);
  EXPECT_EQ(fake.boxes[fake.boxes.size() - 2].title, "Čestitamo!"_w) << "the name was asked";
  EXPECT_FALSE(form.GameTimer.enabled);
  EXPECT_EQ(form.Game.screen, Screen::Menu);
  EXPECT_EQ(form.Menu1.left, 0);
  EXPECT_TRUE(form.Menu1.visible);
}

// A list that a game ending at level 1 joins at place 6.
HighScoreList OldList() {
  HighScoreList list = DefaultHighScores();
  for (int k = 0; k < 5; ++k) {
    list[static_cast<std::size_t>(k)] = {"Stara " + std::to_string(k) + "         ",
                                         static_cast<std::int16_t>(100 + k), 15};
  }
  return list;
}

enum class ListAfter { Missing, Directory, OldBytes };

struct ListFault {
  const char* what;
  std::function<void(const fs::path& folder)> beforeStart;  // the folder holds memory.sys
  HighScoreList startList;  // what the list screen shows after start-up
  ListAfter after;
};

void PrintTo(const ListFault& fault, std::ostream* out) { *out << fault.what; }

class ListFaults : public ::testing::TestWithParam<ListFault> {
 protected:
  FakePlatform fake;
  support::TempFolder folder;
  fs::path file = folder / "highscor.dat";
  std::unique_ptr<Form1> form;
};

TEST_P(ListFaults, TheGameRunsWithoutItsListAndTheGameEndSaysSo) {
  const ListFault& c = GetParam();
  support::WriteTestBank(folder);
  std::unique_ptr<ReadOnlyFolder> readOnly;
  if (c.after == ListAfter::Missing) {
    readOnly = std::make_unique<ReadOnlyFolder>(folder);
    ASSERT_EQ(readOnly->why(), "") << "cannot make a read-only folder";
  }
  if (c.beforeStart) c.beforeStart(folder);
  const std::optional<std::string> before = Contents(file);

  form = std::make_unique<Form1>(fake, folder);
  ASSERT_TRUE(form->Form_Load());
  EXPECT_TRUE(fake.fatalErrors.empty());
  form->MouseDown(400, 300);  // a press ends the intro
  fake.Advance(0.02);
  form->IntroTimer_Timer();
  form->MouseUp(400, 300);
  Click(*form, form->Menu2);
  ASSERT_EQ(form->Game.screen, Screen::HighScores);
  for (int k = 1; k <= 10; ++k) {
    EXPECT_EQ(form->High(k).caption, FormatHighScoreRow(k, c.startList[k - 1])) << "row " << k;
  }
  Click(*form, form->MenuBack);

  ASSERT_NO_FATAL_FAILURE(PlayToQuestionTwo(fake, *form));
  const std::size_t boxes = fake.boxes.size();
  {
    // The disk fills after the first 100 bytes of the new list.
    std::optional<FileSizeLimit> limit;
    if (c.after == ListAfter::OldBytes) {
      limit.emplace(100);
      ASSERT_TRUE(limit->ok());
    }
    WalkAway(fake, *form);
  }
  ExpectTheEntryWasNotSaved(fake, *form, boxes);

  switch (c.after) {
    case ListAfter::Missing: EXPECT_FALSE(fs::exists(file)); break;
    case ListAfter::Directory: EXPECT_TRUE(fs::is_directory(file)); break;
    case ListAfter::OldBytes:
      ASSERT_TRUE(before.has_value());
      EXPECT_EQ(Contents(file), before) << "the old 204 bytes survive";
      break;
  }
  // No half-written temporary file is left beside it; the record of the
  // questions asked is written where the folder lets it be.
  std::set<std::string> expected = {"memory.sys"};
  // The lock games sharing the list take stays beside it, empty.
  if (c.after != ListAfter::Missing) {
    expected.insert({"highscor.dat", "highscor.dat.lock", "asked.txt"});
  }
  EXPECT_EQ(Names(folder), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folder, ListFaults,
    ::testing::Values(
        ListFault{"ReadOnly", nullptr, DefaultHighScores(), ListAfter::Missing},
        ListFault{"ListIsADirectory",
                  [](const fs::path& folder) {
                    fs::create_directory(folder / "highscor.dat");
                    std::ofstream(folder / "highscor.dat" / "keep") << "x";
                  },
                  DefaultHighScores(), ListAfter::Directory},
        ListFault{"DiskFullHalfWay",
                  [](const fs::path& folder) {
                    ASSERT_TRUE(WriteHighScores(folder / "highscor.dat", OldList()));
                  },
                  OldList(), ListAfter::OldBytes}),
    [](const ::testing::TestParamInfo<ListFault>& info) { return std::string(info.param.what); });

TEST(ListWrite, AWriteCutShortByTheDiskLeavesTheOldFileAndTellsTheCaller) {
  const support::TempFolder folder;
  const fs::path file = folder / "highscor.dat";
  ASSERT_TRUE(WriteHighScores(file, OldList()));
  const auto before = Contents(file);
  for (const rlim_t room : {0, 1, 100, 203}) {
    SCOPED_TRACE(room);
    bool written = true;
    {
      FileSizeLimit limit(room);
      ASSERT_TRUE(limit.ok());
      written = WriteHighScores(file, DefaultHighScores());
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(Contents(file), before);
    EXPECT_EQ(Names(folder), std::set<std::string>{"highscor.dat"});
  }
  {
    FileSizeLimit limit(204);  // just enough
    EXPECT_TRUE(WriteHighScores(file, DefaultHighScores()));
  }
  EXPECT_EQ(Contents(file), HighScoreBytes(DefaultHighScores()));
}

// Root reads every file whatever its mode. While this lives, this thread
// reads and searches only as the mode bits let it, as any player would.
class WithoutReadOverride {
 public:
  WithoutReadOverride() {
    if (::syscall(SYS_capget, &header_, old_) != 0) return;
    __user_cap_data_struct now[2] = {old_[0], old_[1]};
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) now[0].effective &= ~(1u << cap);
    ok_ = ::syscall(SYS_capset, &header_, now) == 0;
  }
  ~WithoutReadOverride() {
    if (ok_) ::syscall(SYS_capset, &header_, old_);
  }
  bool ok() const { return ok_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct old_[2]{};
  bool ok_ = false;
};

// At a game's end the list is read again, and one that cannot be read then
// would be written over by a list holding the new entry alone.
TEST(ListAtTheGameEnd, AListThatCannotBeReadKeepsItsBytes) {
  struct Case {
    const char* what;
    bool beforeStart;
    // Returns the bytes the file must keep.
    std::function<std::string(const fs::path& file)> spoil;
  };
  const auto writeBytes = [](const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    return bytes;
  };
  const Case cases[] = {
      {"no read permission", true,
       [](const fs::path& file) {
         fs::permissions(file, fs::perms::none);
         return HighScoreBytes(OldList());
       }},
      {"damaged during the game", false,
       [&](const fs::path& file) {
         std::string bytes = HighScoreBytes(OldList());
         bytes[30] = static_cast<char>(0xF0);  // no character stores as this
         return writeBytes(file, bytes);
       }},
      {"cut short during the game", false,
       [&](const fs::path& file) { return writeBytes(file, HighScoreBytes(OldList()).substr(0, 150)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const support::TempFolder folder;
    const fs::path file = folder / "highscor.dat";
    support::WriteTestBank(folder);
    ASSERT_TRUE(WriteHighScores(file, OldList()));
    FakePlatform fake;
    Form1 form{fake, folder};
    {
      WithoutReadOverride asAPlayer;
      ASSERT_TRUE(asAPlayer.ok());
      std::string kept;
      if (c.beforeStart) kept = c.spoil(file);
      ASSERT_TRUE(form.Form_Load());
      form.MouseDown(400, 300);  // a press ends the intro
      fake.Advance(0.02);
      form.IntroTimer_Timer();
      form.MouseUp(400, 300);
      if (!c.beforeStart) kept = c.spoil(file);
      ASSERT_NO_FATAL_FAILURE(PlayToQuestionTwo(fake, form));
      const std::size_t boxes = fake.boxes.size();
      WalkAway(fake, form);
      ExpectTheEntryWasNotSaved(fake, form, boxes);
      fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
      EXPECT_EQ(Contents(file), kept);
    }
    EXPECT_EQ(Names(folder), (std::set<std::string>{"highscor.dat", "highscor.dat.lock",
                                                    "asked.txt", "memory.sys"}));
  }
}

// memory.sys that exists as a name but cannot be read as a file.
TEST(BankFaults, AnUnreadableBankStopsStartUpWithTheFatalMessage) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& bank)> make;
  };
  const Case cases[] = {
      {"a dangling symlink", [](const fs::path& bank) { fs::create_symlink("nowhere.sys", bank); }},
      {"a symlink loop",
       [](const fs::path& bank) {
         fs::create_symlink("loop.sys", bank);
         fs::create_symlink("memory.sys", bank.parent_path() / "loop.sys");
       }},
      {"a named pipe, which no one writes",
       [](const fs::path& bank) { ASSERT_EQ(::mkfifo(bank.c_str(), 0644), 0); }},
      {"a symlink to a directory",
       [](const fs::path& bank) {
         fs::create_directory(bank.parent_path() / "questions");
         fs::create_directory_symlink("questions", bank);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const support::TempFolder folder;
    c.make(folder / "memory.sys");
    FakePlatform fake;
    Form1 form{fake, folder};
    ::alarm(20);  // a start-up that blocks ends the test instead of hanging it
    EXPECT_FALSE(form.Form_Load());
    ::alarm(0);
    ASSERT_EQ(fake.fatalErrors.size(), 1u);
    EXPECT_EQ(fake.fatalErrors[0].title, "Napaka!");
    EXPECT_NE(fake.fatalErrors[0].text.find("memory.sys"), std::string::npos)
        << fake.fatalErrors[0].text;
    // It ends before the display, the window or a sound is touched.
    EXPECT_TRUE(fake.displayModes.empty());
    EXPECT_FALSE(fake.windowShown);
    EXPECT_TRUE(fake.sounds.empty());
    EXPECT_TRUE(fake.boxes.empty());
  }
}

// The real bank damaged on its way to the player: cut short by a copy that
// stopped, or grown into a huge file of nothing. Start-up reads every level
// through and stops with the damaged-bank message, so no game ever shows an
// empty question.
TEST(BankFaults, TheRealBankCutShortStopsStartUpWithTheDamagedBankMessage) {
  const std::optional<std::string> real = Contents(LESTVOMAT_MEMORY_SYS);
  ASSERT_TRUE(real.has_value()) << LESTVOMAT_MEMORY_SYS;
  ASSERT_GT(real->size(), 20000u);
  struct Case {
    std::string what;
    std::string bytes;
    std::uintmax_t sparseSize = 0;  // grown with zeros to this size
  };
  std::vector<Case> cases;
  for (const std::size_t length : {std::size_t{47}, std::size_t{100}, std::size_t{400},
                                   std::size_t{20000}, real->size() - 1}) {
    cases.push_back({"cut to " + std::to_string(length) + " bytes", real->substr(0, length)});
  }
  cases.push_back({"its header and 2 GB of zeros", real->substr(0, kBankHeaderSize), 2u << 30});
  // A count raised by one reads on into the next level's records.
  for (int level = 1; level <= kBankLevels; ++level) {
    std::string raised = *real;
    const std::size_t at = 2 + 3 * static_cast<std::size_t>(level - 1);
    raised[at] = static_cast<char>(static_cast<unsigned char>(raised[at]) + 1);
    cases.push_back({"level " + std::to_string(level) + " counted one more", raised});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const support::TempFolder folder;
    const fs::path bank = folder / "memory.sys";
    std::ofstream(bank, std::ios::binary) << c.bytes;
    if (c.sparseSize != 0) fs::resize_file(bank, c.sparseSize);
    FakePlatform fake;
    Form1 form{fake, folder};
    EXPECT_FALSE(form.Form_Load());
    ASSERT_EQ(fake.fatalErrors.size(), 1u);
    EXPECT_EQ(fake.fatalErrors[0].title + "|" + fake.fatalErrors[0].text,
              "Napaka!|Datoteka z vprašanji memory.sys je prekratka ali poškodovana."_w);
    EXPECT_TRUE(fake.displayModes.empty());
    EXPECT_FALSE(fake.windowShown);
  }
  const support::TempFolder folder;
  std::ofstream(folder / "memory.sys", std::ios::binary) << *real;
  FakePlatform fake;
  Form1 form{fake, folder};
  EXPECT_TRUE(form.Form_Load()) << "the real bank whole";
}

// The bank is read through the open file: cut short while the game runs,
// the next question cannot be read whole. The game ends with the damaged
// bank's message rather than show an empty question and judge it.
class BankCutWhileRunning : public support::GameScene {
 protected:
  void CutTo(std::uintmax_t size) { fs::resize_file(folder / "memory.sys", size); }
};

TEST_F(BankCutWhileRunning, TheNextQuestionEndsTheGameWithTheDamagedBankMessage) {
  const BankIndex index = ParseBankIndex(Contents(folder / "memory.sys")->substr(0, kBankHeaderSize));
  struct Case {
    const char* what;
    std::uintmax_t size;
    int cutAt;  // the question shown when the bank is cut; 0: in the menu
  };
  const Case cases[] = {
      {"to its header, in the menu", kBankHeaderSize, 0},
      {"to the first byte of level 1, in the menu", static_cast<std::uintmax_t>(index.offset[1]), 0},
      {"to its header, at question 1", kBankHeaderSize, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fake = FakePlatform{};
    ASSERT_NO_FATAL_FAILURE(ToTheMenu(fake, folder, form));
    if (c.cutAt == 0) {
      CutTo(c.size);
      StartGame();
    } else {
      ASSERT_NO_FATAL_FAILURE(ReachQuestion(c.cutAt));
      CutTo(c.size);
      Choose(form->Game.correct);
      RunUntilWaiting();
    }
    ASSERT_EQ(fake.fatalErrors.size(), 1u);
    EXPECT_EQ(fake.fatalErrors[0].title + "|" + fake.fatalErrors[0].text,
              "Napaka!|Datoteka z vprašanji memory.sys je prekratka ali poškodovana."_w);
    EXPECT_EQ(fake.fatalErrors[0].icon, BoxIcon::Stop);
    EXPECT_TRUE(fake.closeRequested);
    EXPECT_FALSE(form->GameTimer.enabled);
    EXPECT_FALSE(form->Game.revealed);
    EXPECT_FALSE(form->Question.visible && form->Question.caption.empty());
    EXPECT_EQ(form->Game.questionNo, c.cutAt + 1);
  }
}

// A settings file gone wrong on disk starts the game with the defaults (sound
// on, full screen), as if there were none, and says nothing; the first change
// of a setting replaces it with a good file where a file can stand.
TEST(SettingsFaults, ADamagedSettingsFileGivesTheDefaultsAndIsReplacedOnChange) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& file)> make;
    bool replaced;  // a change of a setting writes a good file over it
  };
  const auto write = [](std::string bytes) {
    return [bytes](const fs::path& file) { std::ofstream(file, std::ios::binary) << bytes; };
  };
  const Case cases[] = {
      {"empty", write(""), true},
      {"a later version", write("version=2\nsound=off\ndisplay=window\n"), true},
      {"cut short", write("version=1\nsound=of"), true},
      {"binary garbage", write(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), true},
      {"far too long", write("version=1\n" + std::string(100000, '#') + "\nsound=off\n"), true},
      {"a directory", [](const fs::path& file) { fs::create_directory(file); }, false},
      {"a dangling link", [](const fs::path& file) { fs::create_symlink("nowhere", file); }, true},
      {"a fifo", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const support::TempFolder folder;
    support::WriteTestBank(folder);
    const fs::path file = folder / "settings.txt";
    c.make(file);
    FakePlatform fake;
    Form1 form{fake, folder};
    ::alarm(20);  // a start-up that blocks ends the test instead of hanging it
    ASSERT_TRUE(form.Form_Load());
    ::alarm(0);
    EXPECT_EQ(form.SoundOn, true);
    EXPECT_TRUE(fake.fullScreen);
    EXPECT_TRUE(fake.fullScreenRequests.empty());
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(fake.fatalErrors.empty());
    form.MouseDown(400, 300);
    fake.Advance(0.02);
    form.IntroTimer_Timer();
    form.MouseUp(400, 300);
    Click(form, form.Menu4);
    Click(form, form.Opt1Button);
    EXPECT_EQ(form.SoundOn, false) << "the switch works all the same";
    EXPECT_TRUE(fake.boxes.empty());
    if (c.replaced) {
      EXPECT_EQ(LoadSettings(file), (Settings{false, true}));
    } else {
      EXPECT_TRUE(fs::is_directory(file)) << "what is not a file is left alone";
    }
  }
}

// Settings that cannot be written cost only the next start its choice.
TEST(SettingsFaults, AReadOnlyFolderKeepsTheOldFileAndTheGameGoesOn) {
  const support::TempFolder folder;
  support::WriteTestBank(folder);
  const fs::path file = folder / "settings.txt";
  std::ofstream(file) << FormatSettings({true, false});
  FakePlatform fake;
  Form1 form{fake, folder};
  ASSERT_TRUE(form.Form_Load());
  EXPECT_FALSE(fake.fullScreen) << "the kept window";
  ReadOnlyFolder readOnly(folder);
  ASSERT_EQ(readOnly.why(), "") << "cannot make a read-only folder";
  form.KeyDown(Key::FullScreen);
  EXPECT_TRUE(fake.fullScreen);
  form.KeyDown(Key::FullScreen);
  form.KeyDown(Key::FullScreen);
  EXPECT_TRUE(fake.fullScreen);
  EXPECT_TRUE(fake.boxes.empty());
  EXPECT_EQ(Contents(file), FormatSettings({true, false}));
  EXPECT_EQ(Names(folder), (std::set<std::string>{"memory.sys", "highscor.dat", "settings.txt"}));
}

}  // namespace
}  // namespace lestvomat
