// Arbitrary bytes as highscor.dat: the parser, the round trip of whatever it
// accepts, and the same bytes through the file functions the game calls.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "game/scores/highscore_file.h"
#include "game/scores/ranking.h"

using namespace lestvomat;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<HighScoreList> list = ParseHighScores(bytes);
  FUZZ_CHECK(!list || size == kHighScoreFileSize);

  if (list) {
    // The magic is skipped on reading, so only the rows come back as they were.
    const std::string again = HighScoreBytes(*list);
    FUZZ_CHECK(again.size() == kHighScoreFileSize);
    FUZZ_CHECK(again.compare(4, std::string::npos, bytes, 4, std::string::npos) == 0);
    FUZZ_CHECK(ParseHighScores(again) == list);
    for (int place = 1; place <= 10; ++place) {
      const HighScoreEntry& row = (*list)[static_cast<std::size_t>(place - 1)];
      FUZZ_CHECK(row.Name.size() == kHighScoreNameLength);
      const std::string shown = FormatHighScoreRow(place, row);
      FUZZ_CHECK(shown.compare(16, kHighScoreNameLength, row.Name) == 0);
    }
    // A damaged list need not be in order; ranking a game into it still
    // gives a place in range and keeps ten rows.
    HighScoreList ranked = *list;
    const int level = static_cast<unsigned char>(bytes[22]) % 16;
    const int seconds = static_cast<unsigned char>(bytes[20]) * 128;
    const int place = FindPlace(ranked, level, seconds);
    FUZZ_CHECK(place >= 0 && place <= 10);
    if (place > 0) {
      InsertEntry(ranked, place, {std::string(16, 'X'), static_cast<std::int16_t>(seconds),
                                  static_cast<std::int16_t>(level)});
      FUZZ_CHECK(ranked[static_cast<std::size_t>(place - 1)].Name == std::string(16, 'X'));
    }
  }

  // As the game meets it on disk: read as it is or as the default list, and
  // at start-up left alone exactly when it parses.
  const auto path = fuzz::ScratchFolder() / "highscor.dat";
  fuzz::WriteFile(path, bytes);
  FUZZ_CHECK(ReadHighScores(path) == (list ? *list : DefaultHighScores()));
  std::filesystem::path bad = path;
  bad += ".bad";
  std::filesystem::remove(bad);
  const auto aside = EnsureHighScoreFile(path);
  const std::string after = fuzz::ReadFile(path);
  FUZZ_CHECK(after == (list ? bytes : HighScoreBytes(DefaultHighScores())));
  // A replaced list that held anything is kept beside the new one.
  FUZZ_CHECK(aside.has_value() == (!list && !bytes.empty()));
  if (aside) FUZZ_CHECK(*aside == bad && fuzz::ReadFile(bad) == bytes);
  return 0;
}
