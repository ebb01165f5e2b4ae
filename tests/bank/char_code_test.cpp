#include "game/bank/char_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bank/bank_file.h"
#include "game/bank/cvi_mki.h"

namespace lestvomat {
namespace {

std::string Seven(int k) {
  std::string s;
  for (int bit = 6; bit >= 0; --bit) s += ((k >> bit) & 1) ? '1' : '0';
  return s;
}

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// The game's alphabet as code page 852 codes, written out the long way.
std::vector<int> ExpectedAlphabet() {
  std::vector<int> codes = {0, ' ', '!', '"', '%', '&', '\'', '(', ')', '+', ',', '-', '.', '/'};
  for (int c = '0'; c <= '9'; ++c) codes.push_back(c);
  for (int c : {':', '?'}) codes.push_back(c);
  for (int c = 'A'; c <= 'Z'; ++c) codes.push_back(c);
  codes.push_back('_');
  for (int c = 'a'; c <= 'z'; ++c) codes.push_back(c);
  codes.push_back('|');
  for (int c : {128, 129, 130, 132, 134, 148, 150, 159, 160, 162, 166, 167, 171, 172, 187, 208, 230,
                231, 248}) {
    codes.push_back(c);
  }
  return codes;
}

TEST(CharCodeList, GivesTheAlphabetItsCodesOneToNinetyNine) {
  const CharCodeTable table = BuildCharCode(CharCodeList);
  const std::vector<int> alphabet = ExpectedAlphabet();
  ASSERT_EQ(alphabet.size(), 99u);
  std::vector<bool> inAlphabet(256, false);
  for (std::size_t i = 0; i < alphabet.size(); ++i) {
    inAlphabet[static_cast<std::size_t>(alphabet[i])] = true;
    EXPECT_EQ(table[static_cast<std::size_t>(alphabet[i])], Seven(static_cast<int>(i) + 1))
        << "character " << alphabet[i];
  }
  for (int c = 0; c < 256; ++c) {
    if (!inAlphabet[static_cast<std::size_t>(c)]) {
      EXPECT_EQ(table[static_cast<std::size_t>(c)], "") << c;
    }
  }
}

TEST(CharCodeList, EveryLetterOfTheAlphabetShowsAsTheIntendedWindows1250Character) {
  // Windows-1250 bytes of: € ü é ä ć ö – č á ó Ž ž « Č » đ Š š °
  const int shown[] = {0x80, 0xFC, 0xE9, 0xE4, 0xE6, 0xF6, 0x96, 0xE8, 0xE1, 0xF3,
                       0x8E, 0x9E, 0xAB, 0xC8, 0xBB, 0xF0, 0x8A, 0x9A, 0xB0};
  const int cp852[] = {128, 129, 130, 132, 134, 148, 150, 159, 160, 162,
                       166, 167, 171, 172, 187, 208, 230, 231, 248};
  const CharCodeTable table = BuildCharCode(CharCodeList);
  for (std::size_t i = 0; i < std::size(shown); ++i) {
    EXPECT_EQ(Cp852ToCp1250(static_cast<unsigned char>(cp852[i])), shown[i]) << cp852[i];
    EXPECT_EQ(AlphabetCharOf(table, static_cast<unsigned char>(shown[i])), cp852[i]) << shown[i];
  }
  EXPECT_EQ(AlphabetCharOf(table, 'q'), 'q');
  // ř (0xF8), Ć (0xC6) and the semicolon, whose code the en dash took, are
  // outside the alphabet.
  EXPECT_FALSE(AlphabetCharOf(table, 0xF8).has_value());
  EXPECT_FALSE(AlphabetCharOf(table, 0xC6).has_value());
  EXPECT_FALSE(AlphabetCharOf(table, ';').has_value());
}

TEST(BuildCharCode, FollowsStepsAndRunsAndFinishesTheRunInProgress) {
  struct Case {
    const char* list;
    std::vector<std::pair<int, int>> codes;  // character, code number
    int assigned;
  };
  const Case cases[] = {
      // A first 0 gives the terminator a code; steps add to the running code.
      {"0,3*,2,", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 5}}, 5},
      {"65,1,", {{65, 1}, {66, 2}}, 2},
      // 99 codes are checked only before an item: the run that starts at
      // code 99 is completed (99..103) and what follows it is not read.
      {"98*,5*,1,", {{1, 1}, {98, 98}, {99, 99}, {103, 103}}, 103},
      // Stops after exactly 99 codes even when the list goes on.
      {"99*,7,", {{99, 99}}, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    const CharCodeTable table = BuildCharCode(c.list);
    for (const auto& [ch, k] : c.codes) EXPECT_EQ(table[static_cast<std::size_t>(ch)], Seven(k)) << ch;
    int assigned = 0;
    for (const std::string& code : table) assigned += !code.empty();
    EXPECT_EQ(assigned, c.assigned);
  }
  EXPECT_EQ(Seven(5), "0000101");
  EXPECT_EQ(BuildCharCode("0,5,")[5], "0000010");
}

TEST(Cp852ToCp1250, ReplacesTheEighteenCodesOnce) {
  const std::pair<int, int> table[] = {
      {129, 252}, {130, 233}, {132, 228}, {134, 230}, {139, 245}, {147, 244},
      {148, 246}, {159, 232}, {160, 225}, {162, 243}, {166, 142}, {167, 158},
      {172, 200}, {208, 240}, {230, 138}, {231, 154}, {248, 176}, {253, 248},
  };
  int replaced = 0;
  for (int c = 0; c < 256; ++c) {
    const unsigned char out = Cp852ToCp1250(static_cast<unsigned char>(c));
    int expected = c;
    for (const auto& [from, to] : table) {
      if (from == c) expected = to;
    }
    EXPECT_EQ(out, expected) << c;
    replaced += out != c;
  }
  EXPECT_EQ(replaced, 18);
  EXPECT_EQ(Cp852ToCp1250(253), 248);  // not 176: the step is not repeated
}

TEST(CviMki, TwoBytesLowFirst) {
  const std::pair<std::string, int> cvi[] = {
      {Bytes({0xFF, 0x7F}), 32767}, {Bytes({0x00, 0x80}), -32768}, {Bytes({0xFF, 0xFF}), -1},
      {Bytes({0x2C, 0x01}), 300},   {Bytes({0x00, 0x00}), 0},      {Bytes({0x01, 0x00, 0x7F}), 1},
  };
  for (const auto& [bytes, value] : cvi) EXPECT_EQ(CVI(bytes), value) << value;
  EXPECT_EQ(MKI(300), Bytes({44, 1}));
  EXPECT_EQ(MKI(0), Bytes({0, 0}));
  for (int n = 0; n <= 32767; ++n) ASSERT_EQ(CVI(MKI(static_cast<std::int16_t>(n))), n);
}

TEST(BankHeader, StartPositionsAndCounts) {
  const std::pair<std::string, std::int32_t> starts[] = {
      {Bytes({0x00, 0x00}), 65536}, {Bytes({0xFF, 0xFF}), 65535}, {Bytes({0x00, 0x80}), 32768},
      {Bytes({0x30, 0x00}), 48},    {Bytes({0x01, 0x00}), 1},     {Bytes({0xFF, 0x7F}), 32767},
  };
  for (const auto& [bytes, position] : starts) EXPECT_EQ(StartPosition(bytes), position) << position;

  std::string header = "LQ";
  for (int level = 1; level <= 15; ++level) {
    header += static_cast<char>(level == 1 ? 100 : level == 2 ? 255 : 100 + level);
    header += level == 3 ? Bytes({0, 0}) : MKI(static_cast<std::int16_t>(1000 * level));
  }
  ASSERT_EQ(header.size(), kBankHeaderSize);
  const BankIndex index = ParseBankIndex(header);
  EXPECT_EQ(index.count[1], 0);
  EXPECT_EQ(index.count[2], 155);
  EXPECT_EQ(index.count[15], 15);
  EXPECT_EQ(index.offset[1], 1000);
  EXPECT_EQ(index.offset[3], 65536);
  EXPECT_EQ(index.offset[15], 15000);
}

TEST(BankHeader, SignatureIsTheFirstTwoBytesExactly) {
  EXPECT_TRUE(HasBankSignature("LQ"));
  EXPECT_TRUE(HasBankSignature("LQ anything at all"));
  EXPECT_FALSE(HasBankSignature("lq"));
  EXPECT_FALSE(HasBankSignature("Lq"));
  EXPECT_FALSE(HasBankSignature("QL"));
  EXPECT_FALSE(HasBankSignature("L"));
  EXPECT_FALSE(HasBankSignature(""));
}

}  // namespace
}  // namespace lestvomat
