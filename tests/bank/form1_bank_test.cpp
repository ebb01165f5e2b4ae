// OpenBank and LoadQue on real files in a folder of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "game/bank/bank_encoder.h"
#include "game/bank/bank_file.h"
#include "game/bank/char_code.h"
#include "game/text/cp1250.h"
#include "support/fake_platform.h"
#include "support/test_bank.h"
#include "window/form1.h"

namespace lestvomat {
namespace {

namespace fs = std::filesystem;
using support::FakePlatform;

BankRecord Rec(const std::string& q, std::array<std::string, 4> answers) {
  for (std::string& a : answers) a = Utf8ToCp1250(a);
  return {Utf8ToCp1250(q), answers};
}

class BankFolder : public ::testing::Test {
 protected:
  FakePlatform fake;
  support::TempFolder folder;
  std::unique_ptr<Form1> form = std::make_unique<Form1>(fake, folder);

  void WriteBytes(const std::string& bytes) {
    std::ofstream(folder / "memory.sys", std::ios::binary) << bytes;
  }
  // Every level holds `records`, and level 1 one record only.
  std::string Bank(const std::vector<BankRecord>& records) {
    std::array<std::vector<BankRecord>, 16> levels;
    for (int level = 1; level <= 15; ++level) levels[level] = records;
    levels[1] = {records.front()};
    const BankImage image = EncodeBank(levels, BuildCharCode(CharCodeList));
    EXPECT_TRUE(image.ok()) << image.error;
    return image.bytes;
  }
  // Loads `level` and returns the question text, the clock moved on a little.
  std::string Load(int level) {
    fake.Advance(0.37);
    form->LoadQue(level);
    return form->Game.question;
  }
};

const std::vector<BankRecord> kRecords = {
    Rec("Kdo je napisal Krst pri Savici?",
        {"France Prešeren", "Simon Gregorčič", "Oton Župančič", "Ivan Cankar"}),
    Rec("Prva vrstica|druga|tretja", {"Da_ seveda_ ja", "Ne", "Morda", "Nikoli"}),
    Rec("Koliko je 2 + 2?", {"4", "5", "3", "22"}),
};

TEST_F(BankFolder, OpenBankReadsTheIndex) {
  const std::string bytes = Bank(kRecords);
  WriteBytes(bytes);
  ASSERT_TRUE(form->OpenBank());
  EXPECT_TRUE(fake.fatalErrors.empty());
  EXPECT_EQ(form->CharCode[0], "0000001");
  EXPECT_EQ(form->CharCode['A'], "0011011");
  const BankIndex index = ParseBankIndex(bytes);
  for (int level = 1; level <= 15; ++level) {
    EXPECT_EQ(form->LevelOffset[level], index.offset[level]);
    EXPECT_EQ(form->LevelCount[level], level == 1 ? 1 : 3);
  }
}

TEST_F(BankFolder, OpenBankEndsTheProgramOnABadBank) {
  const std::string wrongSignature = "Gonilnik za pomnilnik je poškodovan!."_w;
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    bool signatureMessage;
  };
  const auto bytes = [](std::string b) {
    return [b](const fs::path& p) { std::ofstream(p, std::ios::binary) << b; };
  };
  const Case cases[] = {
      {"small letters", bytes("lq" + std::string(45, 'x')), true},
      {"swapped", bytes("QL" + std::string(45, 'x')), true},
      {"two bytes, wrong", bytes("LX"), true},
      {"missing", [](const fs::path&) {}, false},
      {"a directory", [](const fs::path& p) { fs::create_directory(p); }, false},
      {"empty", bytes(""), false},
      {"one byte", bytes("L"), false},
      {"header cut short", bytes("LQ" + std::string(44, 'x')), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path path = folder / "memory.sys";
    fs::remove_all(path);
    c.make(path);
    FakePlatform platform;
    Form1 form1(platform, folder);
    EXPECT_FALSE(form1.OpenBank());
    ASSERT_EQ(platform.fatalErrors.size(), 1u);
    const auto& error = platform.fatalErrors[0];
    EXPECT_EQ(error.title, "Napaka!");
    if (c.signatureMessage) {
      EXPECT_EQ(error.text, wrongSignature);
      EXPECT_EQ(error.icon, BoxIcon::None);
    } else {
      EXPECT_NE(error.text.find("memory.sys"), std::string::npos) << error.text;
      EXPECT_NE(error.text, wrongSignature);
    }
    EXPECT_TRUE(platform.boxes.empty());
  }
}

TEST_F(BankFolder, TheShuffleIsAPermutationThatReachesEveryOrder) {
  WriteBytes(Bank(kRecords));
  ASSERT_TRUE(form->OpenBank());
  const BankRecord& record = kRecords[0];
  std::map<std::array<std::string, 4>, int> orders;
  for (int i = 0; i < 2400; ++i) {
    ASSERT_EQ(Load(1), record.question);
    const std::array<std::string, 4> shown = {form->Game.answers[1], form->Game.answers[2],
                                              form->Game.answers[3], form->Game.answers[4]};
    std::array<std::string, 4> sorted = shown, expected = record.answers;
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(sorted, expected);
    ASSERT_GE(form->Game.correct, 1);
    ASSERT_LE(form->Game.correct, 4);
    ASSERT_GE(form->Game.second, 1);
    ASSERT_LE(form->Game.second, 4);
    ASSERT_NE(form->Game.correct, form->Game.second);
    ASSERT_EQ(form->Game.answers[form->Game.correct], record.answers[0]);
    ASSERT_EQ(form->Game.answers[form->Game.second], record.answers[1]);
    ++orders[shown];
  }
  EXPECT_EQ(orders.size(), 24u);
  // About 100 each; a biased draw would leave some order far behind.
  for (const auto& [order, count] : orders) EXPECT_GT(count, 50);
}

// The record dealt and the order of its answers come from draws of their
// own: knowing which question came says nothing of where its right answer
// stands. (Both are drawn within one tick of the clock.)
TEST_F(BankFolder, WhereTheRightAnswerStandsDoesNotFollowTheRecordDealt) {
  WriteBytes(Bank(kRecords));
  GameFiles files = FilesInFolder(folder);
  files.highScores.clear();  // nothing kept: the test is the draws, not the file
  Form1 game(fake, files);
  ASSERT_TRUE(game.OpenBank());
  std::map<std::string, std::array<int, 5>> slots;  // question -> where its right answer stood
  for (int i = 0; i < 1200; ++i) {
    fake.Advance(0.37);
    game.LoadQue(2);
    ++slots[game.Game.question][static_cast<std::size_t>(game.Game.correct)];
  }
  ASSERT_EQ(slots.size(), 3u);
  // About 100 each.
  for (const auto& [question, counts] : slots) {
    for (int slot = 1; slot <= 4; ++slot) EXPECT_GT(counts[static_cast<std::size_t>(slot)], 60) << question << " slot " << slot;
  }
}

TEST_F(BankFolder, EveryRecordOfALevelIsDrawnAndOneRecordAlwaysComesBack) {
  WriteBytes(Bank(kRecords));
  ASSERT_TRUE(form->OpenBank());
  std::map<std::string, int> seen;
  for (int i = 0; i < 300; ++i) ++seen[Load(2)];
  ASSERT_EQ(seen.size(), 3u);
  for (const auto& [question, count] : seen) EXPECT_GT(count, 60) << question;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Load(1), kRecords[0].question);
}

TEST_F(BankFolder, FiftyFourGamesInARowAskEachQuestionOfAFiftyFourQuestionLevelOnce) {
  support::WriteTestBank(folder, 54);
  const auto playOneGame = [&] {
    Form1 game(fake, folder);
    EXPECT_TRUE(game.OpenBank());
    fake.Advance(61.7);
    game.LoadQue(6);
    return game.Game.question;
  };
  std::set<std::string> asked;
  for (int game = 0; game < 54; ++game) asked.insert(playOneGame());
  EXPECT_EQ(asked.size(), 54u);
  // The level is used up: it starts afresh, and a damaged file, or one of
  // another bank, means nothing asked yet rather than an error.
  EXPECT_EQ(asked.count(playOneGame()), 1u);
  for (const std::string& damage : {std::string("lestvomat-asked 1\nbank"), std::string(40000, 'x')}) {
    std::ofstream(folder / "asked.txt", std::ios::binary) << damage;
    EXPECT_EQ(playOneGame().substr(0, 11), Utf8ToCp1250("Vprašanje 6"));
    std::ifstream in(folder / "asked.txt");
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "lestvomat-asked 1") << "replaced by a good file";
  }
}

TEST_F(BankFolder, LoadQueAppliesTheMarkersAndIgnoresLeftoverBits) {
  std::array<std::vector<BankRecord>, 16> levels;
  for (int level = 1; level <= 15; ++level) levels[level] = {kRecords[1]};
  WriteBytes(EncodeBank(levels, BuildCharCode(CharCodeList)).bytes);
  ASSERT_TRUE(form->OpenBank());
  form->BitBuffer = "110";
  form->Game.question = "stale";
  EXPECT_EQ(Load(3), "Prva vrstica\rdruga|tretja");
  EXPECT_EQ(form->Game.answers[form->Game.correct], "Da, seveda_ ja");
  EXPECT_EQ(form->Game.answers[form->Game.second], "Ne");
}

// Every level is read through at start-up: a bank whose questions cannot
// all be read ends the program there, with the message that names it, and
// never shows an empty question in a game.
TEST_F(BankFolder, ABankWhoseLevelsCannotAllBeReadEndsTheProgramAtStartUp) {
  const std::string good = Bank(kRecords);
  const BankIndex index = ParseBankIndex(good);
  const int last = static_cast<int>(
      std::max_element(index.offset.begin() + 1, index.offset.end()) - index.offset.begin());
  const auto withByte = [&](std::size_t at, int value) {
    std::string b = good;
    b[at] = static_cast<char>(value);
    return b;
  };
  std::string zeros = good.substr(0, kBankHeaderSize);
  zeros.resize(good.size(), '\0');
  std::string emptyAnswer;
  {
    std::array<std::vector<BankRecord>, 16> levels;
    for (int level = 1; level <= 15; ++level) levels[level] = kRecords;
    levels[9][2].answers[3] = "";
    emptyAnswer = EncodeBank(levels, BuildCharCode(CharCodeList)).bytes;
  }
  struct Case {
    std::string what;
    std::string bytes;
  };
  std::vector<Case> cases = {
      {"the header alone", good.substr(0, kBankHeaderSize)},
      {"the last level's last byte cut", good.substr(0, good.size() - 1)},
      {"more records counted than stored", withByte(2 + 3 * (2 - 1), 255)},
      {"a level with no record", withByte(2 + 3 * (15 - 1), 100)},
      {"a count byte below 100", withByte(2 + 3 * (6 - 1), 99)},
      {"a start position past the end", withByte(3 + 3 * (4 - 1), 0xFF).substr(0, 4 + 3 * 3) + '\xFF' +
                                            good.substr(5 + 3 * 3)},
      {"zero bytes after a good header", zeros},
      {"an empty answer", emptyAnswer},
      {"\"LQ\" and 0xFF bytes", "LQ" + std::string(45, '\xFF')},
  };
  // A count one off reads into the next level's records, or stops short
  // of them: every level, wherever it lies in the file.
  for (int level = 1; level <= 15; ++level) {
    const std::size_t at = 2 + 3 * static_cast<std::size_t>(level - 1);
    const int count = static_cast<unsigned char>(good[at]);
    cases.push_back({"level " + std::to_string(level) + " counted one more", withByte(at, count + 1)});
    cases.push_back({"level " + std::to_string(level) + " counted one fewer", withByte(at, count - 1)});
  }
  ASSERT_GT(last, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteBytes(c.bytes);
    FakePlatform platform;
    Form1 form1(platform, folder);
    EXPECT_FALSE(form1.OpenBank());
    ASSERT_EQ(platform.fatalErrors.size(), 1u);
    EXPECT_EQ(platform.fatalErrors[0].title, "Napaka!");
    EXPECT_EQ(platform.fatalErrors[0].text,
              "Datoteka z vprašanji memory.sys je prekratka ali poškodovana."_w);
    EXPECT_EQ(platform.fatalErrors[0].icon, BoxIcon::Stop);
  }
  WriteBytes(good);
  EXPECT_TRUE(form->OpenBank()) << "the same bank whole";
}

// Given with --bank, the bank is named by its path in every message.
TEST_F(BankFolder, ABankGivenByItsPathIsNamedByIt) {
  const fs::path other = folder / "razred čš.sys";
  const std::string named = Utf8ToCp1250(other.string());
  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // nothing: no file
    std::string message;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "Datoteke z vprašanji "_w + named + " ni mogoče odpreti."_w},
      {"cut short", Bank(kRecords).substr(0, 100),
       "Datoteka z vprašanji "_w + named + " je prekratka ali poškodovana."_w},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(other);
    if (c.bytes) std::ofstream(other, std::ios::binary) << *c.bytes;
    FakePlatform platform;
    GameFiles files = FilesInFolder(folder);
    files.bank = other;
    Form1 form1(platform, files);
    EXPECT_FALSE(form1.OpenBank());
    ASSERT_EQ(platform.fatalErrors.size(), 1u);
    EXPECT_EQ(platform.fatalErrors[0].text, c.message);
  }
}

}  // namespace
}  // namespace lestvomat
