// Building blocks of every voice: pitch, noise, band-limited tables,
// envelopes and filters. Nothing here keeps global state that changes
// between calls, so a sound renders to the same samples every time.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int kRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// Equal temperament, A4 (MIDI 69) = 440 Hz.
double hz(double midi);
double dbToGain(double db);
long toFrames(double seconds);

// sin(2 pi cycles) from a table: plenty accurate for audio, much cheaper
// than std::sin in the per-sample loops.
double sine(double cycles);
// 2^(cents / 1200) for the few cents of a vibrato.
inline double centsRatio(double cents) {
  const double x = cents * 0.000577622650466621;  // ln 2 / 1200
  return 1.0 + x * (1.0 + x * (0.5 + x / 6.0));
}

// xorshift64*: the seed alone decides the sequence, on every machine.
class Noise {
 public:
  explicit Noise(std::uint64_t seed);
  double next();  // uniform in [-1, 1)

 private:
  std::uint64_t s_;
};

enum class Shape { Saw, Square, Triangle, Organ };

// One cycle holding only the harmonics that stay below ~14 kHz for the given
// pitch, so high notes do not alias. Tables are built once and shared.
class Wavetable {
 public:
  static const Wavetable& get(Shape shape, double fundamentalHz);
  double at(double phaseCycles) const;

  std::vector<float> table;
};

// Attack, exponential decay towards the sustain level, release after the
// gate closes. Attack and release are curved so nothing clicks.
struct Adsr {
  double attack = 0.01;
  double decay = 0.2;  // time constant of the fall to sustain
  double sustain = 1.0;
  double release = 0.3;

  double at(double t, double gate) const;
  double length(double gate) const { return gate + release; }
};

// Topology-preserving state-variable filter: stays stable while its cutoff
// sweeps every sample.
class Svf {
 public:
  struct Out {
    double low, band, high;
  };
  void set(double cutoffHz, double q);
  Out tick(double x);

 private:
  double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
  double ic1_ = 0, ic2_ = 0;
};

class OnePole {
 public:
  void set(double cutoffHz);
  double low(double x);

 private:
  double a_ = 1, y_ = 0;
};

}  // namespace synth
