// The sounds as the game finds them in sounds/: playable, the right length
// for the game's fixed waits, never clipping, evenly loud, loops without a
// seam, and the build's bytes reproducible.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "synth.h"

namespace {

const std::filesystem::path kDir = LESTVOMAT_SOUNDS_DIR;

// 32767 * 10^(-1/20): the loudest sample allowed at -1 dBFS.
constexpr int kCeiling = 29204;

struct Expect {
  const char* file;
  double minSeconds, maxSeconds;
  bool loop;
};

// Lengths follow the game's fixed waits: the menu appears 24 s into the intro,
// the first question 8.8 s after a new game, each question 6.5 s after its
// jingle, the next question 5.3 s after a right answer, the vote 9.4 s after
// the audience is asked; the judgement comes up to 6 s after an answer.
const Expect kSounds[] = {
    {"intro.wav", 23.5, 24.5, false},  {"groove.wav", 8.0, 16.0, true},  {"newgame.wav", 8.5, 9.1, false},
    {"new.wav", 6.2, 6.8, false},      {"while.wav", 4.0, 20.0, true},   {"while2.wav", 4.0, 20.0, true},
    {"while3.wav", 4.0, 20.0, true},   {"while4.wav", 4.0, 20.0, true},  {"while5.wav", 4.0, 20.0, true},
    {"wait.wav", 6.0, 10.0, false},    {"right.wav", 5.0, 5.6, false},   {"winner.wav", 5.0, 5.6, false},
    {"wrong.wav", 2.0, 5.0, false},    {"pol.wav", 1.5, 1.9, false},     {"gll.wav", 9.1, 9.7, false},
    {"inv.wav", 0.8, 1.2, false},      {"nothing.wav", 0.05, 0.2, false},
};

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Wav {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<std::vector<int>> channel;  // samples per channel

  long frames() const { return channel.empty() ? 0 : static_cast<long>(channel[0].size()); }
  double seconds() const { return double(frames()) / rate; }
};

std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

// Walks the RIFF chunks as a player does; any inconsistency a player could
// trip over is reported in `why`.
std::optional<Wav> parseWav(const std::vector<std::uint8_t>& b, std::string& why) {
  auto tag = [&](std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); };
  if (b.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") return why = "not a RIFF WAVE file", std::nullopt;
  if (le(b, 4, 4) != b.size() - 8) return why = "RIFF size does not match the file size", std::nullopt;
  Wav w;
  int blockAlign = 0;
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id = tag(at);
    const std::size_t size = le(b, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return why = "chunk " + id + " runs past the end", std::nullopt;
    if (id == "fmt ") {
      if (size < 16 || le(b, body, 2) != 1) return why = "not PCM", std::nullopt;
      w.channels = static_cast<int>(le(b, body + 2, 2));
      w.rate = static_cast<int>(le(b, body + 4, 4));
      blockAlign = static_cast<int>(le(b, body + 12, 2));
      w.bits = static_cast<int>(le(b, body + 14, 2));
      if (w.channels < 1 || w.channels > 2 || blockAlign != w.channels * w.bits / 8 ||
          le(b, body + 8, 4) != std::uint32_t(w.rate * blockAlign))
        return why = "inconsistent format chunk", std::nullopt;
      haveFormat = true;
    } else if (id == "data") {
      if (!haveFormat) return why = "data before format", std::nullopt;
      if (w.bits != 16) return why = "not 16-bit", std::nullopt;
      if (size % blockAlign) return why = "data is not whole frames", std::nullopt;
      w.channel.assign(w.channels, {});
      for (std::size_t i = 0; i < size; i += 2)
        w.channel[(i / 2) % w.channels].push_back(static_cast<std::int16_t>(le(b, body + i, 2)));
      return w;
    }
    at = body + size + (size & 1);
  }
  why = "no data chunk";
  return std::nullopt;
}

Wav load(const std::string& file) {
  std::string why;
  auto w = parseWav(readFile(kDir / file), why);
  if (!w) ADD_FAILURE() << file << ": " << why;
  return w.value_or(Wav{});
}

double rmsDb(const Wav& w) {
  double sum = 0;
  long count = 0;
  for (const auto& ch : w.channel)
    for (int s : ch) sum += double(s) * s, ++count;
  return 10.0 * std::log10(std::max(sum / std::max(1L, count), 1e-9) / (32767.0 * 32767.0));
}

// A loop clicks when the jump from its last sample back to its first is
// larger than the steps the music itself takes; 99.9 % of those steps are
// at most this large.
bool wrapsSmoothly(const std::vector<int>& x) {
  if (x.size() < 2) return false;
  std::vector<int> steps;
  for (std::size_t i = 1; i < x.size(); ++i) steps.push_back(std::abs(x[i] - x[i - 1]));
  const auto at = steps.begin() + static_cast<long>(steps.size() * 999 / 1000);
  std::nth_element(steps.begin(), at, steps.end());
  return std::abs(x.front() - x.back()) <= *at;
}

void PrintTo(const Expect& e, std::ostream* os) { *os << e.file; }

class EverySound : public testing::TestWithParam<Expect> {};

TEST_P(EverySound, IsA44kHz16BitWavOfTheRightLength) {
  const Expect& e = GetParam();
  ASSERT_TRUE(std::filesystem::exists(kDir / e.file)) << kDir / e.file;
  const Wav w = load(e.file);
  EXPECT_EQ(w.rate, 44100);
  EXPECT_EQ(w.bits, 16);
  EXPECT_GE(w.seconds(), e.minSeconds);
  EXPECT_LE(w.seconds(), e.maxSeconds);
}

TEST_P(EverySound, PeaksAtMostMinusOneDb) {
  const Wav w = load(GetParam().file);
  for (const auto& ch : w.channel)
    for (int s : ch) ASSERT_LE(std::abs(s), kCeiling) << GetParam().file;
}

TEST_P(EverySound, RenderingAgainGivesTheSameBytes) {
  const auto built = readFile(kDir / GetParam().file);
  ASSERT_FALSE(built.empty());
  EXPECT_TRUE(synth::renderWav(GetParam().file) == built) << GetParam().file;
}

std::string fileName(const testing::TestParamInfo<Expect>& info) {
  std::string s = info.param.file;
  return s.substr(0, s.find('.'));
}

INSTANTIATE_TEST_SUITE_P(Sounds, EverySound, testing::ValuesIn(kSounds), fileName);

std::vector<Expect> only(bool loops) {
  std::vector<Expect> out;
  for (const Expect& e : kSounds)
    if (e.loop == loops && std::string(e.file) != "nothing.wav") out.push_back(e);
  return out;
}

class Loop : public testing::TestWithParam<Expect> {};

TEST_P(Loop, WrapsWithoutASeamOrADip) {
  const Wav w = load(GetParam().file);
  ASSERT_GT(w.frames(), 44100);
  for (const auto& ch : w.channel) EXPECT_TRUE(wrapsSmoothly(ch)) << GetParam().file;
  // A loop faded out at its end and in at its start wraps smoothly but
  // leaves a hole in the music every time round.
  const long edge = 4410;
  Wav wrap = w;
  for (auto& ch : wrap.channel) {
    std::vector<int> around(ch.end() - edge, ch.end());
    around.insert(around.end(), ch.begin(), ch.begin() + edge);
    ch = around;
  }
  EXPECT_GT(rmsDb(wrap), rmsDb(w) - 12.0) << GetParam().file;
}

INSTANTIATE_TEST_SUITE_P(Sounds, Loop, testing::ValuesIn(only(true)), fileName);

class OneShot : public testing::TestWithParam<Expect> {};

// The game cuts nothing short on purpose; a file that starts or stops away
// from zero clicks every time it plays.
TEST_P(OneShot, StartsAndEndsAtRest) {
  const Wav w = load(GetParam().file);
  ASSERT_GT(w.frames(), 0);
  for (const auto& ch : w.channel) {
    EXPECT_LE(std::abs(ch.front()), 64) << GetParam().file;
    EXPECT_LE(std::abs(ch.back()), 64) << GetParam().file;
  }
}

INSTANTIATE_TEST_SUITE_P(Sounds, OneShot, testing::ValuesIn(only(false)), fileName);

TEST(Sounds, ShareOneChannelLayout) {
  const int channels = load("intro.wav").channels;
  for (const Expect& e : kSounds) EXPECT_EQ(load(e.file).channels, channels) << e.file;
}

TEST(Sounds, LoudnessWithinSixDbOfEachOther) {
  double quietest = 0, loudest = -200;
  std::string q, l;
  for (const Expect& e : kSounds) {
    if (std::string(e.file) == "nothing.wav") continue;
    const double db = rmsDb(load(e.file));
    if (db < quietest) quietest = db, q = e.file;
    if (db > loudest) loudest = db, l = e.file;
  }
  EXPECT_LE(loudest - quietest, 6.0) << "quietest " << q << " " << quietest << " dB, loudest " << l << " "
                                     << loudest << " dB";
}

TEST(Sounds, NothingIsSilent) {
  const Wav w = load("nothing.wav");
  ASSERT_GT(w.frames(), 0);
  for (const auto& ch : w.channel)
    for (int s : ch) ASSERT_EQ(s, 0);
}

// The checks themselves must fail on faulty input. A tone cut half-way
// through a cycle clicks when looped; cut after whole cycles it does not.
TEST(Checks, SeamCheckTellsAClickFromAWholeCycle) {
  auto tone = [](double cycles) {
    std::vector<int> x(44100);
    for (std::size_t i = 0; i < x.size(); ++i)
      x[i] = static_cast<int>(std::lround(20000.0 * std::cos(2.0 * M_PI * cycles * double(i) / x.size())));
    return x;
  };
  EXPECT_TRUE(wrapsSmoothly(tone(220.0)));
  EXPECT_FALSE(wrapsSmoothly(tone(220.5)));
}

TEST(Checks, ParserRejectsBrokenFiles) {
  const auto good = synth::renderWav("inv.wav");
  std::string why;
  ASSERT_TRUE(parseWav(good, why)) << why;
  struct Damage {
    const char* what;
    std::size_t at;
    std::uint8_t value;
  };
  const Damage cases[] = {{"wrong tag", 0, 'X'}, {"wrong format", 20, 3}, {"byte rate", 28, 0}};
  for (const Damage& d : cases) {
    auto bad = good;
    bad[d.at] = d.value;
    EXPECT_FALSE(parseWav(bad, why)) << d.what;
  }
  auto cut = good;
  cut.resize(cut.size() - 3);
  EXPECT_FALSE(parseWav(cut, why)) << "truncated";
}

}  // namespace
