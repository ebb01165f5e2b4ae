/*
 * Supplies the shared sound primitives: MIDI, decibel and time conversions, a seeded noise source
 * and a table-driven sine. It also builds band-limited wavetables, cached by shape and harmonic
 * count, and provides an ADSR envelope, a state-variable filter and a one-pole low-pass. Each
 * object's state lives in its own members, apart from the lock-guarded cache and the sine table,
 * which is built once.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace synth {

// For example, 69 gives 440 Hz, 81 gives 880 Hz and 57 gives 220 Hz.
double hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// At 44100 Hz, 0.5 s rounds to 22050 frames.
long toFrames(double seconds) { return std::lround(seconds * kRate); }

// The seed is scrambled so that neighbouring seeds start far apart. A zero state would stay zero
// forever under xorshift, so it becomes 1.
Noise::Noise(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
  if (s_ == 0) s_ = 1;
}

double Noise::next() {
  s_ ^= s_ >> 12;
  s_ ^= s_ << 25;
  s_ ^= s_ >> 27;
  const std::uint64_t v = s_ * 0x2545F4914F6CDD1Dull;
  // The top 53 bits scaled by 2/2^53 fall in [0, 2), and subtracting 1 gives [-1, 1).
  return static_cast<double>(v >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

namespace {

constexpr int kTableSize = 4096;

const std::vector<double>& sineTable() {
  static const std::vector<double> table = [] {
    // The extra last entry, sin(2π), lets interpolation at index 4095 read i + 1 without wrapping.
    std::vector<double> t(kTableSize + 1);
    for (int i = 0; i <= kTableSize; ++i) t[i] = std::sin(kTwoPi * i / kTableSize);
    return t;
  }();
  return table;
}

}  // namespace

double sine(double cycles) {
  const std::vector<double>& t = sineTable();
  // Taking only the fractional part also handles negative phases: -0.25 cycles becomes 0.75, so p
  // = 3072.
  const double p = (cycles - std::floor(cycles)) * kTableSize;
  const int i = std::min(static_cast<int>(p), kTableSize - 1);
  return t[i] + (t[i + 1] - t[i]) * (p - i);
}

namespace {

constexpr double kCeilingHz = 14000.0;

// The amplitude of harmonic n. A triangle's odd harmonics alternate in sign and fall as 1/n², so n
// = 1 gives +1, n = 3 gives -1/9 and n = 5 gives +1/25.
double harmonic(Shape shape, int n) {
  switch (shape) {
    case Shape::Saw:
      return 1.0 / n;
    case Shape::Square:
      return n % 2 ? 1.0 / n : 0.0;
    case Shape::Triangle:
      return n % 2 ? ((n / 2) % 2 ? -1.0 : 1.0) / (double(n) * n) : 0.0;
    case Shape::Organ:  // a soft flute-like stop: a few low harmonics
      return n == 1 ? 1.0 : n == 2 ? 0.35 : n == 3 ? 0.18 : n == 4 ? 0.08 : 0.0;
  }
  return 0.0;
}

// The harmonics are summed, then the sum is normalised to a peak of 1. The tiny starting peak
// avoids a division by zero when no harmonic is present.
Wavetable build(Shape shape, int harmonics) {
  Wavetable w;
  w.table.assign(kTableSize + 1, 0.0f);
  std::vector<double> acc(kTableSize, 0.0);
  for (int n = 1; n <= harmonics; ++n) {
    const double a = harmonic(shape, n);
    if (a == 0.0) continue;
    for (int i = 0; i < kTableSize; ++i) acc[i] += a * std::sin(kTwoPi * n * i / kTableSize);
  }
  double peak = 1e-12;
  for (double v : acc) peak = std::max(peak, std::abs(v));
  for (int i = 0; i < kTableSize; ++i) w.table[i] = static_cast<float>(acc[i] / peak);
  w.table[kTableSize] = w.table[0];
  return w;
}

}  // namespace

const Wavetable& Wavetable::get(Shape shape, double fundamentalHz) {
  static std::mutex lock;
  static std::map<std::pair<int, int>, std::unique_ptr<Wavetable>> cache;
  // The harmonic count is 14000 Hz divided by the pitch, clamped to 1..160. For example, 440 Hz
  // gives 31 harmonics, 50 Hz is capped at 160, and pitches above 14 kHz keep 1. Pitches with the
  // same count share one table, and unique_ptr keeps the returned references valid as the map
  // grows.
  const int harmonics = std::clamp(static_cast<int>(kCeilingHz / fundamentalHz), 1, 160);
  const std::lock_guard<std::mutex> guard(lock);
  auto& slot = cache[{static_cast<int>(shape), harmonics}];
  if (!slot) slot = std::make_unique<Wavetable>(build(shape, harmonics));
  return *slot;
}

double Wavetable::at(double phaseCycles) const {
  const double p = (phaseCycles - std::floor(phaseCycles)) * kTableSize;
  const int i = std::min(static_cast<int>(p), kTableSize - 1);
  const double f = p - i;
  return table[i] + (table[i + 1] - table[i]) * f;
}

// During the gate, the level rises over `attack` as a raised cosine, then falls exponentially
// towards `sustain` with time constant `decay`. After the gate, the level held at gate time is
// scaled by (1 - x)·e^(-3x), which reaches 0 at x = 1. At x = 0.5 that factor is about 0.112.
double Adsr::at(double t, double gate) const {
  auto held = [this](double u) {
    if (u < attack) return 0.5 - 0.5 * std::cos(kPi * u / attack);
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decay);
  };
  if (t < 0) return 0.0;
  if (t < gate) return held(t);
  const double x = (t - gate) / release;
  if (x >= 1.0) return 0.0;
  return held(gate) * (1.0 - x) * std::exp(-3.0 * x);
}

void Svf::set(double cutoffHz, double q) {
  // The cutoff is kept between 10 Hz and 19845 Hz. g is the prewarped tan gain, and k = 1/q sets
  // the damping.
  const double fc = std::clamp(cutoffHz, 10.0, 0.45 * kRate);
  const double g = std::tan(kPi * fc / kRate);
  k_ = 1.0 / q;
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

Svf::Out Svf::tick(double x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // Both integrator states advance by the trapezoidal rule. Low, band and high outputs come from
  // the same two states.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

// For example, a 1000 Hz cutoff gives a ≈ 0.133. Before set is called, a = 1 passes the input
// through unchanged.
void OnePole::set(double cutoffHz) { a_ = 1.0 - std::exp(-kTwoPi * cutoffHz / kRate); }

double OnePole::low(double x) {
  y_ += a_ * (x - y_);
  return y_;
}

}  // namespace synth
