// The question bank and the list of the best: LoadQue on the slowest
// record there is, opening the bank, and reading and writing highscor.dat.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <random>

#include "bench_fixture.h"
#include "game/bank/bank_file.h"
#include "game/bank/char_code.h"
#include "game/scores/highscore_file.h"
#include "support/fake_platform.h"
#include "window/form1.h"

namespace lestvomat::bench {
namespace {

using support::FakePlatform;

// LoadQue draws its record with a generator seeded from the clock and a
// count of seeds taken (Form1::Randomize). To time the last record of the
// full level every time, the clock is set to a moment that draws it; if
// that seeding ever changes, the check of the text read stops the run
// instead of timing some other record.
double ClockDrawingLastRecord(double from, std::uint64_t seedNo) {
  for (double t = from;; t += 0.001) {
    std::mt19937_64 rng(std::bit_cast<std::uint64_t>(t) ^ (0x9E3779B97F4A7C15ull * seedNo));
    const double rnd = static_cast<double>(rng() >> 11) * 0x1.0p-53;
    if (static_cast<int>(std::floor(rnd * kMaxLevelRecords)) == kMaxLevelRecords - 1) return t;
  }
}

void BM_LoadQue_LastRecordOfFullLevel(benchmark::State& state) {
  TempFolder folder;
  WriteLongBank(folder.path());
  FakePlatform fake;
  Form1 form(fake, folder.path());
  if (!form.OpenBank() || form.LevelCount[kFullLevel] != kMaxLevelRecords) {
    state.SkipWithError("the bench bank did not open with a full level");
    return;
  }
  BankRecord last = LongRecord(kFullLevel, kMaxLevelRecords - 1);
  ApplyMarkers(last);
  std::uint64_t seeds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fake.now = ClockDrawingLastRecord(fake.now + 1, seeds + 1);
    seeds += 2;  // the record's draw and the answers' shuffle
    state.ResumeTiming();
    form.LoadQue(kFullLevel);
    if (form.Game.question != last.question) {
      state.SkipWithError("LoadQue read another record than the last one");
      break;
    }
  }
}
BENCHMARK(BM_LoadQue_LastRecordOfFullLevel);

// The decoding alone, by record: it passes over every record before the
// one asked for, so its cost grows with the index.
void BM_ReadQuestion(benchmark::State& state) {
  TempFolder folder;
  WriteLongBank(folder.path());
  std::ifstream bank(folder.path() / "memory.sys", std::ios::binary);
  std::string header(kBankHeaderSize, '\0');
  bank.read(header.data(), static_cast<std::streamsize>(header.size()));
  const BankIndex index = ParseBankIndex(header);
  const CharCodeTable charCode = BuildCharCode(CharCodeList);
  const int record = static_cast<int>(state.range(0));
  std::string bits;
  for (auto _ : state) {
    std::optional<BankRecord> r = ReadQuestion(bank, index.offset[kFullLevel], charCode, record, bits);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReadQuestion)->Arg(0)->Arg(77)->Arg(kMaxLevelRecords - 1);

// Start-up: the character table built and memory.sys opened and indexed.
void BM_OpenBank(benchmark::State& state) {
  TempFolder folder;
  WriteLongBank(folder.path());
  FakePlatform fake;
  Form1 form(fake, folder.path());
  for (auto _ : state) {
    if (!form.OpenBank()) {
      state.SkipWithError("OpenBank failed");
      break;
    }
  }
}
BENCHMARK(BM_OpenBank);

HighScoreList FullList() {
  HighScoreList list;
  for (int k = 0; k < 10; ++k) {
    list[k].Name = "Igralec " + std::to_string(k + 1);
    list[k].Seconds = static_cast<std::int16_t>(300 + 17 * k);
    list[k].Level = static_cast<std::int16_t>(15 - k);
  }
  return list;
}

void BM_ReadHighScores(benchmark::State& state) {
  TempFolder folder;
  const auto path = folder.path() / "highscor.dat";
  if (!WriteHighScores(path, FullList())) {
    state.SkipWithError("cannot write highscor.dat");
    return;
  }
  for (auto _ : state) {
    HighScoreList list = ReadHighScores(path);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ReadHighScores);

// A new file, synced and renamed over the old one: the disk's sync
// dominates, so this measures the machine as much as the code.
void BM_WriteHighScores(benchmark::State& state) {
  TempFolder folder;
  const auto path = folder.path() / "highscor.dat";
  const HighScoreList list = FullList();
  for (auto _ : state) {
    if (!WriteHighScores(path, list)) {
      state.SkipWithError("WriteHighScores failed");
      break;
    }
  }
}
BENCHMARK(BM_WriteHighScores)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lestvomat::bench

BENCHMARK_MAIN();
