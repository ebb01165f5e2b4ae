/*
 * Implements the stereo Buffer, whole-buffer effects and mastering. Voices enter through addMono
 * and buses combine through mix. reverb, echo, lowCut and fade then rewrite the samples in place.
 * master scales the buffer to a target RMS and runs the look-ahead limiter, repeating because
 * limiting lowers the measured loudness; measure supplies the levels it aims at.
 */
#include "mixer.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "dsp.h"

namespace synth {

// A negative frame count gives an empty buffer.
Buffer::Buffer(long frames) : l(std::max(0L, frames), 0.0), r(std::max(0L, frames), 0.0) {}

Buffer Buffer::ofSeconds(double seconds) { return Buffer(toFrames(seconds)); }

void Buffer::addMono(long start, const std::vector<double>& voice, double pan, double gain) {
  // Constant-power pan, with the angle running 0..π/2. The √2 factor makes the centre gain exactly
  // 1 per side; hard left gives √2 on the left and 0 on the right.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  const double gl = std::cos(angle) * std::sqrt(2.0) * gain;
  const double gr = std::sin(angle) * std::sqrt(2.0) * gain;
  const long n = static_cast<long>(voice.size());
  // Starts past any frames before 0 and stops at the buffer's end, so voices hanging off either
  // edge are clipped, not wrapped.
  for (long i = std::max(0L, -start); i < n && start + i < frames(); ++i) {
    l[start + i] += voice[i] * gl;
    r[start + i] += voice[i] * gr;
  }
}

void Buffer::mix(const Buffer& other, double gain) {
  // Only the overlap of the two lengths is mixed.
  const long n = std::min(frames(), other.frames());
  for (long i = 0; i < n; ++i) {
    l[i] += other.l[i] * gain;
    r[i] += other.r[i] * gain;
  }
}

// Expects 0 ≤ from ≤ to ≤ frames().
Buffer Buffer::slice(long from, long to) const {
  Buffer out(to - from);
  std::copy(l.begin() + from, l.begin() + to, out.l.begin());
  std::copy(r.begin() + from, r.begin() + to, out.r.begin());
  return out;
}

namespace {

class Comb {
 public:
  explicit Comb(int size) : buf_(size, 0.0) {}
  // Reads the sample delayed by the buffer length, smooths it with a one-pole low-pass (more damp,
  // darker), and writes back the input plus the smoothed feedback.
  double tick(double x, double feedback, double damp) {
    const double y = buf_[i_];
    store_ = y * (1.0 - damp) + store_ * damp;
    buf_[i_] = x + store_ * feedback;
    if (++i_ == buf_.size()) i_ = 0;
    return y;
  }

 private:
  std::vector<double> buf_;
  std::size_t i_ = 0;
  double store_ = 0;
};

class Allpass {
 public:
  explicit Allpass(int size) : buf_(size, 0.0) {}
  double tick(double x) {
    const double b = buf_[i_];
    buf_[i_] = x + b * 0.5;
    if (++i_ == buf_.size()) i_ = 0;
    return b - x;
  }

 private:
  std::vector<double> buf_;
  std::size_t i_ = 0;
};

// The classic tunings, prime-ish lengths so the echoes do not line up.
constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpasses[] = {556, 441, 341, 225};
// The right side's delays are 23 samples longer, so its tail is uncorrelated with the left.
constexpr int kSpread = 23;

}  // namespace

void reverb(Buffer& b, const Room& room) {
  std::vector<Comb> combL, combR;
  std::vector<Allpass> apL, apR;
  for (int c : kCombs) {
    combL.emplace_back(c);
    combR.emplace_back(c + kSpread);
  }
  for (int a : kAllpasses) {
    apL.emplace_back(a);
    apR.emplace_back(a + kSpread);
  }
  // Feedback runs 0.7..0.98 as size goes 0..1, and damp 0..0.4.
  const double feedback = room.size * 0.28 + 0.7;
  const double damp = room.damp * 0.4;
  // width 1 sends each side's tail only to its own side (wet2 = 0); width 0 splits wet/2 to both,
  // which is mono.
  const double wet1 = room.wet * (room.width / 2.0 + 0.5);
  const double wet2 = room.wet * ((1.0 - room.width) / 2.0);
  const long pre = toFrames(room.predelay);
  // Low end stays out of the tail so the reverb does not turn to mud.
  OnePole rumble;
  rumble.set(180.0);
  const long n = b.frames();
  std::vector<double> outL(n), outR(n);
  for (long i = 0; i < n; ++i) {
    const long j = i - pre;
    // Both channels are summed to a mono send, delayed by the predelay and scaled down before
    // entering the combs.
    double in = j >= 0 ? (b.l[j] + b.r[j]) * 0.015 : 0.0;
    in -= rumble.low(in);
    double accL = 0, accR = 0;
    for (auto& c : combL) accL += c.tick(in, feedback, damp);
    for (auto& c : combR) accR += c.tick(in, feedback, damp);
    for (auto& a : apL) accL = a.tick(accL);
    for (auto& a : apR) accR = a.tick(accR);
    outL[i] = accL * wet1 + accR * wet2;
    outR[i] = accR * wet1 + accL * wet2;
  }
  // The tail is kept apart until the end because the loop reads b at j ≤ i; adding in place would
  // feed reverb back into its own input.
  for (long i = 0; i < n; ++i) {
    b.l[i] += outL[i];
    b.r[i] += outR[i];
  }
}

void echo(Buffer& b, double delaySeconds, double feedback, double wet) {
  // The delay is at least one frame.
  const long d = std::max(1L, toFrames(delaySeconds));
  std::vector<double> dl(d, 0.0), dr(d, 0.0);
  OnePole toneL, toneR;
  toneL.set(3500.0);
  toneR.set(3500.0);
  long k = 0;
  for (long i = 0; i < b.frames(); ++i) {
    const double yl = dl[k], yr = dr[k];
    const double mono = 0.5 * (b.l[i] + b.r[i]);
    // Only the left line takes the input, and each line is fed from the other's low-passed output.
    // The first repeat comes from the left, the next from the right, and each pass loses more
    // highs.
    dl[k] = mono + toneL.low(yr) * feedback;
    dr[k] = toneR.low(yl) * feedback;
    if (++k == d) k = 0;
    b.l[i] += wet * yl;
    b.r[i] += wet * yr;
  }
}

void lowCut(Buffer& b, double cutoffHz) {
  for (auto* ch : {&b.l, &b.r}) {
    Svf f;
    f.set(cutoffHz, 0.707);
    // Each channel gets a fresh filter, so no state crosses between them.
    for (double& v : *ch) v = f.tick(v).high;
  }
}

void fade(Buffer& b, double fromSeconds, double toSeconds, bool in) {
  // Both ends are clamped into the buffer, with z never before a.
  const long a = std::clamp(toFrames(fromSeconds), 0L, b.frames());
  const long z = std::clamp(toFrames(toSeconds), a, b.frames());
  for (long i = in ? 0 : a; i < (in ? z : b.frames()); ++i) {
    // Fade in covers 0..z: frames before a are silenced, then rise. Fade out covers a..end: frames
    // from z on are silenced. Example: fading out from 1.0 to 1.5 s gives gain 0.5 at 1.25 s.
    double x = i < a ? 0.0 : i >= z ? 1.0 : double(i - a) / double(z - a);
    double g = 0.5 - 0.5 * std::cos(kPi * x);  // 0 -> 1
    if (!in) g = 1.0 - g;
    b.l[i] *= g;
    b.r[i] *= g;
  }
}

Levels measure(const Buffer& b, long from, long to) {
  Levels lv;
  double sum = 0;
  for (long i = from; i < to; ++i) {
    lv.peak = std::max({lv.peak, std::abs(b.l[i]), std::abs(b.r[i])});
    sum += b.l[i] * b.l[i] + b.r[i] * b.r[i];
  }
  // RMS over both channels together; an empty range gives 0.
  lv.rms = to > from ? std::sqrt(sum / (2.0 * (to - from))) : 0.0;
  return lv;
}

namespace {

// Gain never above what keeps each sample under the ceiling: the needed
// gain is held over the look-ahead window, ramped in over that same window
// and let go slowly.
void limit(Buffer& b, double ceiling) {
  const long n = b.frames();
  const long ahead = toFrames(0.004);
  std::vector<double> need(n);
  for (long i = 0; i < n; ++i) {
    const double p = std::max(std::abs(b.l[i]), std::abs(b.r[i]));
    // The gain this sample alone needs to stay under the ceiling.
    need[i] = p > ceiling ? ceiling / p : 1.0;
  }
  // Sliding minimum over [i, i + ahead].
  std::vector<double> held(n);
  std::deque<long> q;
  // Walking backwards with a deque of indices whose need increases from front to back, the front
  // is the smallest need in [i, i + ahead].
  for (long i = n - 1; i >= 0; --i) {
    while (!q.empty() && need[q.back()] >= need[i]) q.pop_back();
    q.push_back(i);
    while (q.front() > i + ahead) q.pop_front();
    held[i] = need[q.front()];
  }
  // Moving average over [i - ahead, i]: still no more than need[i].
  std::vector<double> ramp(n);
  double sum = 0;
  for (long i = 0; i < n; ++i) {
    sum += held[i];
    if (i > ahead) sum -= held[i - ahead - 1];
    // Before the window fills, held[0] stands in: it is no more than need[i] either.
    const long missing = std::max(0L, ahead - i);
    ramp[i] = (sum + double(missing) * held[0]) / double(ahead + 1);
  }
  // Per-sample recovery rate for a 120 ms release.
  const double release = 1.0 - std::exp(-1.0 / (0.12 * kRate));
  double g = 1.0;
  for (long i = 0; i < n; ++i) {
    // Gain drops at once to whatever ramp demands but only creeps back toward 1.
    g = std::min(ramp[i], g + (1.0 - g) * release);
    b.l[i] *= g;
    b.r[i] *= g;
  }
}

}  // namespace

void master(Buffer& b, double rmsDb, double ceilingDb, long from, long to) {
  // Each round restarts from this copy, so gain and limiting never compound.
  const Buffer dry = b;
  const double target = dbToGain(rmsDb);
  const double ceiling = dbToGain(ceilingDb);
  const double rms0 = measure(dry, from, to).rms;
  // A silent range leaves the buffer untouched.
  if (rms0 <= 0) return;
  double gain = target / rms0;
  for (int round = 0; round < 4; ++round) {
    b = dry;
    for (long i = 0; i < b.frames(); ++i) {
      b.l[i] *= gain;
      b.r[i] *= gain;
    }
    limit(b, ceiling);
    const double got = measure(b, from, to).rms;
    // Stops once within 0.2 dB of the target; each correction is capped at 2×, and at most 4
    // rounds run.
    if (std::abs(20.0 * std::log10(got / target)) < 0.2) break;
    gain *= std::min(target / got, 2.0);
  }
}

}  // namespace synth
