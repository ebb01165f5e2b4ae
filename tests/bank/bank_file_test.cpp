#include "game/bank/bank_encoder.h"
#include "game/bank/bank_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/bank/char_code.h"
#include "game/text/cp1250.h"

namespace lestvomat {
namespace {

const CharCodeTable& Table() {
  static const CharCodeTable table = BuildCharCode(CharCodeList);
  return table;
}

// The code of a code page 852 character, straight from the table.
std::string Code(unsigned char c) { return Table()[c]; }
const std::string T = "0000001";  // the terminator's code

std::string Pack(const std::string& bits) {
  std::string bytes;
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    int byte = 0;
    for (std::size_t j = 0; j < 8; ++j) byte = byte * 2 + (i + j < bits.size() && bits[i + j] == '1');
    bytes += static_cast<char>(byte);
  }
  return bytes;
}

BankRecord Decode(const std::string& bytes, int index) {
  std::istringstream in(bytes);
  std::string bits;
  return DecodeRecord(in, Table(), index, bits);
}

std::string EncodeAll(const std::vector<BankRecord>& records) {
  std::string bits;
  for (const BankRecord& r : records) EXPECT_TRUE(EncodeRecord(r, Table(), bits));
  return PackBits(bits);
}

BankRecord Rec(std::string q, std::string a, std::string b, std::string c, std::string d) {
  return {Utf8ToCp1250(q), {Utf8ToCp1250(a), Utf8ToCp1250(b), Utf8ToCp1250(c), Utf8ToCp1250(d)}};
}

TEST(RecordBits, MostSignificantBitFirstAcrossBytes) {
  // "A" is code number 27 = 0011011, then five terminators 0000001.
  const BankRecord record{"A", {"", "", "", ""}};
  const std::string golden = "\x36\x04\x08\x10\x20\x40";
  std::string bits;
  ASSERT_TRUE(EncodeRecord(record, Table(), bits));
  EXPECT_EQ(bits, "0011011" + T + T + T + T + T);
  EXPECT_EQ(PackBits(bits), golden);
  EXPECT_EQ(Decode(golden, 0), record);
}

TEST(RecordBits, DecodesAtEveryBitPhaseAndSkipsEarlierRecords) {
  // A first record of growing length puts the later ones at every one of
  // the eight bit phases; a byte that completes two codes is among them.
  const BankRecord second = Rec("Kdo je napisal Krst pri Savici?", "France Prešeren",
                                "Simon Gregorčič", "Oton Župančič", "Ivan Cankar");
  const BankRecord third = Rec("Koliko stopinj? 5 °C, 10 € (ali Ž/š/č)", "ü é ä ć", "ö á ó đ",
                               "Č Š Ž !\"%&'()+,-./", ":–?_| «»");
  for (int length = 0; length < 16; ++length) {
    SCOPED_TRACE(length);
    const BankRecord first{std::string(static_cast<std::size_t>(length), 'x'), {"a", "b", "c", "d"}};
    const std::string bytes = EncodeAll({first, second, third});
    EXPECT_EQ(Decode(bytes, 0), first);
    EXPECT_EQ(Decode(bytes, 1), second);
    EXPECT_EQ(Decode(bytes, 2), third);
  }
}

TEST(RecordBits, AnUnknownCodeEndsTheStringAndShiftsTheRest) {
  // A, [0000000], B, T, C, [1111111], D, T, E, T: both unknown groups end a
  // string, so B..E move one answer on and the record still ends at five.
  const std::string bits = Code('A') + "0000000" + Code('B') + T + Code('C') + "1111111" +
                           Code('D') + T + Code('E') + T + Code('Z') + T;
  EXPECT_EQ(Decode(Pack(bits), 0), (BankRecord{"A", {"B", "C", "D", "E"}}));
}

TEST(RecordBits, TheFifthTerminatorEndsTheReadAtItsByteAtEveryBitPhase) {
  // Questions of 0..7 letters end the record at each of the eight bit
  // phases; at 7 letters its last code ends exactly on a byte (16 codes,
  // 112 bits), and the read must stop there instead of taking one more byte.
  const BankRecord next = Rec("Drugo?", "e", "f", "g", "h");
  for (int length = 0; length < 8; ++length) {
    SCOPED_TRACE(length);
    const BankRecord first{std::string(static_cast<std::size_t>(length), 'x'), {"a", "bb", "ccc", "d"}};
    const std::size_t firstBits = 7 * static_cast<std::size_t>(length + 1 + 2 + 3 + 1 + 5);
    const std::string bytes = EncodeAll({first, next});
    std::istringstream in(bytes);
    std::string bitBuffer;
    EXPECT_EQ(DecodeRecord(in, Table(), 0, bitBuffer), first);
    EXPECT_EQ(static_cast<std::size_t>(in.tellg()), (firstBits + 7) / 8);
  }
}

TEST(RecordBits, AStreamCutAtAnyByteKeepsEveryWholeCharacterBeforeTheCut) {
  const std::string question = "Kateri slovenski pesnik?";
  const std::string bytes = EncodeAll({Rec(question, "a", "b", "c", "d")});
  for (std::size_t cut = 0; cut * 8 < 7 * question.size(); ++cut) {
    SCOPED_TRACE(cut);
    std::istringstream in(bytes.substr(0, cut));
    std::string bits;
    EXPECT_EQ(DecodeRecord(in, Table(), 0, bits).question, question.substr(0, cut * 8 / 7));
  }
}

TEST(RecordBits, AShortStreamEndsTheRecordInsteadOfLooping) {
  const std::string oneRecord = EncodeAll({Rec("Hello", "a", "b", "c", "d")});
  struct Case {
    const char* what;
    std::string bytes;
    int index;
    BankRecord expected;
  };
  const Case cases[] = {
      {"empty stream", "", 0, {}},
      {"count larger than stored", oneRecord, 3, {}},
      {"count far larger than stored", oneRecord, 154, {}},
      // 3 bytes hold 3 whole codes; the missing bits read as terminators.
      {"cut inside the question", oneRecord.substr(0, 3), 0, {"Hel", {}}},
      {"cut before the last answer", oneRecord.substr(0, oneRecord.size() - 2), 0,
       {"Hello", {"a", "b", "c", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::istringstream in(c.bytes);
    std::string bits;
    EXPECT_EQ(DecodeRecord(in, Table(), c.index, bits), c.expected);
    EXPECT_TRUE(in.eof());
  }
}

TEST(Markers, OnlyTheFirstOfEachStringIsReplaced) {
  BankRecord r{"Prva|druga|tretja", {"a_b_c", "_", "brez", ""}};
  ApplyMarkers(r);
  EXPECT_EQ(r, (BankRecord{"Prva\rdruga|tretja", {"a,b_c", ",", "brez", ""}}));
  BankRecord plain{"Vprašanje_ brez preloma?", {"|", "x", "y", "z"}};
  ApplyMarkers(plain);
  EXPECT_EQ(plain, (BankRecord{"Vprašanje_ brez preloma?", {"|", "x", "y", "z"}}));
}

TEST(ReadQuestion, SeeksByOneBasedPositionAfterAnEarlierReadHitTheEnd) {
  const std::string junk = "0123456789";  // positions 1..10
  const std::string bytes =
      junk + EncodeAll({Rec("Ena|dva", "x_y", "b", "c", "d"), Rec("Tri?", "e", "f", "g", "h")});
  std::istringstream bank(bytes);
  std::string bitBuffer = "1111111";
  // Running into the end of the stream gives no record.
  EXPECT_EQ(ReadQuestion(bank, 11, Table(), 40, bitBuffer), std::nullopt);
  ASSERT_TRUE(bank.eof());
  bitBuffer = "101";
  EXPECT_EQ(ReadQuestion(bank, 11, Table(), 0, bitBuffer), (BankRecord{"Ena\rdva", {"x,y", "b", "c", "d"}}));
  EXPECT_EQ(ReadQuestion(bank, 11, Table(), 1, bitBuffer), (BankRecord{"Tri?", {"e", "f", "g", "h"}}));
  EXPECT_EQ(ReadQuestion(bank, 60000, Table(), 0, bitBuffer), std::nullopt) << "a start past the end";

  // Cut anywhere before the second record's fifth string ends, it is not
  // read whole; whole, it is, however it ends.
  for (std::size_t cut = 11; cut < bytes.size(); ++cut) {
    std::istringstream cutShort(bytes.substr(0, cut));
    EXPECT_EQ(ReadQuestion(cutShort, 11, Table(), 1, bitBuffer), std::nullopt) << cut;
  }
  const std::string emptyAnswer = EncodeAll({Rec("Pet?", "i", "", "k", "l")});
  std::istringstream empty(emptyAnswer);
  EXPECT_EQ(ReadQuestion(empty, 1, Table(), 0, bitBuffer), std::nullopt) << "an empty answer";
}

TEST(EncodeRecord, RefusesCharactersWithoutACode) {
  std::string bits = "1";
  EXPECT_FALSE(EncodeRecord(Rec("Kaj je ř?", "a", "b", "c", "d"), Table(), bits));
  EXPECT_FALSE(EncodeRecord(BankRecord{"tab\there", {"a", "b", "c", "d"}}, Table(), bits));
  EXPECT_FALSE(EncodeRecord(BankRecord{std::string("nul\0x", 5), {"a", "b", "c", "d"}}, Table(), bits));
  EXPECT_EQ(bits, "1");
}

// A record of about 190 bytes: a 120-character question, 23-character answers.
BankRecord BigRecord(int level, int r) {
  std::string id = std::to_string(level) + "." + std::to_string(r);
  const auto fill = [&](std::string text, std::size_t n) {
    text += " " + id;
    text.resize(n, 'w');
    return text;
  };
  return {fill("Vprasanje", 120), {fill("Prav", 23), fill("Druga", 23), fill("Tretja", 23), fill("Cetrta", 23)}};
}

std::array<std::vector<BankRecord>, 16> Levels(int bigLevels) {
  std::array<std::vector<BankRecord>, 16> levels;
  for (int level = 1; level <= 15; ++level) {
    const bool big = level <= bigLevels;
    for (int r = 0; r < (big ? 155 : 2); ++r) {
      levels[level].push_back(big ? BigRecord(level, r) : BankRecord{"Kratko " + std::to_string(level) + "?", {"a", "b", "c", std::to_string(r)}});
    }
  }
  return levels;
}

void ExpectEveryRecordDecodes(const BankImage& image, const std::array<std::vector<BankRecord>, 16>& levels) {
  const BankIndex index = ParseBankIndex(image.bytes);
  std::istringstream bank(image.bytes);
  for (int level = 1; level <= 15; ++level) {
    ASSERT_EQ(index.count[level], static_cast<int>(levels[level].size()));
    ASSERT_EQ(index.offset[level], image.start[level]);
    for (std::size_t r = 0; r < levels[level].size(); ++r) {
      BankRecord expected = levels[level][r];
      ApplyMarkers(expected);
      std::string bits;
      ASSERT_EQ(ReadQuestion(bank, index.offset[level], Table(), static_cast<int>(r), bits), expected)
          << "level " << level << " record " << r;
    }
  }
}

TEST(EncodeBank, StoresTheLargestLevelsLastSoTheyStillStartWithin16Bits) {
  // In level order the fourth level would start near 88000; smallest first,
  // the three big ones start below 65536 and the last runs on past it.
  const auto levels = Levels(3);
  const BankImage image = EncodeBank(levels, Table());
  ASSERT_TRUE(image.ok()) << image.error;
  EXPECT_EQ(image.bytes.substr(0, 2), "LQ");
  for (int small = 4; small <= 15; ++small) {
    for (int big = 1; big <= 3; ++big) EXPECT_LT(image.start[small], image.start[big]);
  }
  const std::int32_t last = std::max({image.start[1], image.start[2], image.start[3]});
  EXPECT_GT(last, 32768);  // a start that CVI reads as negative
  EXPECT_LE(last, kMaxStartPosition);
  EXPECT_GT(image.bytes.size(), 65536u);
  ExpectEveryRecordDecodes(image, levels);
}

TEST(EncodeBank, SaysSoWhenTheBankCannotFitTheIndex) {
  const BankImage image = EncodeBank(Levels(4), Table());
  EXPECT_FALSE(image.ok());
  EXPECT_TRUE(image.bytes.empty());
  EXPECT_NE(image.error.find("65536"), std::string::npos) << image.error;

  auto levels = Levels(0);
  levels[9].assign(156, BankRecord{"Q?", {"a", "b", "c", "d"}});
  const BankImage tooMany = EncodeBank(levels, Table());
  EXPECT_FALSE(tooMany.ok());
  EXPECT_NE(tooMany.error.find("level 9"), std::string::npos) << tooMany.error;
}

TEST(EncodeBank, EmptyLevelsReadAsAnEmptyRecordNotAnotherLevelsQuestion) {
  auto levels = Levels(0);
  levels[4].clear();
  levels[12].clear();
  const BankImage image = EncodeBank(levels, Table());
  ASSERT_TRUE(image.ok()) << image.error;
  ExpectEveryRecordDecodes(image, levels);
  std::istringstream bank(image.bytes);
  std::string bits;
  bank.seekg(image.start[4] - 1);
  EXPECT_EQ(DecodeRecord(bank, Table(), 0, bits), BankRecord{});
  EXPECT_EQ(ReadQuestion(bank, image.start[4], Table(), 0, bits), std::nullopt) << "not a question";
  EXPECT_EQ(image.start[12], image.start[4]);
}

}  // namespace
}  // namespace lestvomat
