/*
 * Renders one note for each instrument into a stereo Buffer. Every function builds one or more
 * mono sample vectors in a loop over time t = i / kRate, then hands each vector to Buffer::addMono
 * at the note's start frame with a pan. Instruments with several voices or sides render one vector
 * apiece. Oscillator phases count in cycles, advanced by f / kRate per sample. The note's seed,
 * through seedPhase and Noise, sets start phases and noise, so equal notes with different seeds
 * differ. strike and thump are the shared helpers for fade-ins and pitched drum hits.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace synth {

namespace {

long startFrame(const Note& n) { return toFrames(n.start); }

// A phase in [0, 1) that depends only on the seed.
double seedPhase(std::uint64_t seed, int voice) {
  // The voice number offsets the seed, so the voices of one note start at different phases; the
  // next line maps next() from -1..1 onto 0..1.
  Noise r(seed * 131 + static_cast<std::uint64_t>(voice));
  return 0.5 * (r.next() + 1.0);
}

// Short raised-cosine fade-in so strikes start at zero.
double strike(double t, double attack) {
  // At t = attack the cosine term reaches 1.0 and meets the held value, so there is no step; at t
  // = 0 it gives 0.
  return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(kPi * t / attack);
}

}  // namespace

void pad(Buffer& b, const Note& n, const PadTone& tone) {
  const Adsr env{tone.attack, 1.0, 1.0, tone.release};
  const long frames = toFrames(env.length(n.len));
  // Dividing by sqrt(voices) keeps the stacked voices near one voice's loudness: with 3 voices
  // each plays at 0.55 / 1.73, about 0.32.
  const double level = 0.55 * n.vel / std::sqrt(double(tone.voices));
  for (int v = 0; v < tone.voices; ++v) {
    // Spreads the voices evenly from -1 to +1 (3 voices give -1, 0, +1), and a lone voice sits at
    // 0; side * detune / 100 turns cents into a pitch offset, so the outer voices land at ±detune
    // cents.
    const double side = tone.voices == 1 ? 0.0 : 2.0 * v / (tone.voices - 1) - 1.0;
    const double f = hz(n.pitch + side * tone.detune / 100.0);
    const Wavetable& w = Wavetable::get(tone.shape, f);
    Svf filter;
    double phase = seedPhase(n.seed, v);
    const double vibRate = 4.3 + 0.37 * v;
    std::vector<double> out(frames);
    for (long i = 0; i < frames; ++i) {
      const double t = double(i) / kRate;
      const double e = env.at(t, n.len);
      // The filter is retuned every 32 samples, not every sample. The cutoff follows the envelope
      // from 35% to 100% of tone.cutoff and never falls below 1.5 × f. Example: cutoff 1800 at e =
      // 0 gives 630 Hz.
      if (i % 32 == 0) filter.set(std::max(tone.cutoff * (0.35 + 0.65 * e), 1.5 * f), 0.6);
      const double vib = centsRatio(tone.vibratoCents * sine(vibRate * t + 0.16 * v));
      // Each voice gets its own vibrato rate and offset, so the detuned copies wobble out of step.
      phase += f * vib / kRate;
      double trem = 1.0;
      if (tone.tremoloHz > 0) {
        const double s = 0.5 + 0.5 * sine(tone.tremoloHz * t + 0.25);
        // s² runs 0..1, so the gain dips to 1 - depth at the pulse peak: depth 0.6 bottoms out at
        // 0.4.
        trem = 1.0 - tone.tremoloDepth * s * s;
      }
      out[i] = filter.tick(w.at(phase)).low * e * trem * level;
    }
    // Each voice is panned by side * spread around the note's pan.
    b.addMono(startFrame(n), out, n.pan + side * tone.spread);
  }
}

void brass(Buffer& b, const Note& n, double brightness) {
  const Adsr env{0.035, 0.35, 0.72, 0.25};
  const long frames = toFrames(env.length(n.len));
  const double f0 = hz(n.pitch);
  for (int v = 0; v < 2; ++v) {
    const double side = v == 0 ? -1.0 : 1.0;
    // Two saw voices sit ±5 cents apart, but the filter cutoff below uses the undetuned f0, so
    // both open together.
    const double f = hz(n.pitch + side * 0.05);
    const Wavetable& w = Wavetable::get(Shape::Saw, f);
    Svf filter;
    double phase = seedPhase(n.seed, v);
    std::vector<double> out(frames);
    for (long i = 0; i < frames; ++i) {
      const double t = double(i) / kRate;
      const double e = env.at(t, n.len);
      // Player's lip: starts a touch flat, vibrato only on held notes.
      const double scoop = -0.3 * std::exp(-t / 0.025);
      // Vibrato depth ramps from 0 at 0.35 s to 0.1 semitone at 0.75 s, so short notes never get
      // any; the scoop starts 0.3 semitone flat and decays with a 25 ms constant.
      const double vibDepth = 0.1 * std::clamp((t - 0.35) / 0.4, 0.0, 1.0);
      const double bend = scoop + vibDepth * sine(5.2 * t);
      // bend is in semitones; ×100 turns it into cents.
      phase += f * centsRatio(100.0 * bend) / kRate;
      if (i % 16 == 0) {
        // open rises over about 30 ms, then sinks toward half with a 0.4 s constant. Example: A4
        // at 440 Hz, vel 1, brightness 1, open and e near 1 gives 440 × 8.2 ≈ 3600 Hz, under the
        // 9000 Hz cap.
        const double open = (1.0 - std::exp(-t / 0.03)) * (0.5 + 0.5 * std::exp(-t / 0.4));
        const double cutoff = f0 * (1.2 + brightness * n.vel * 7.0 * open * e);
        filter.set(std::min(cutoff, 9000.0), 0.75);
      }
      out[i] = filter.tick(w.at(phase)).low * e * 0.5 * n.vel;
    }
    b.addMono(startFrame(n), out, n.pan + 0.25 * side);
  }
}

void bell(Buffer& b, const Note& n, double ring) {
  struct Partial {
    double ratio, amp, life;
  };
  static constexpr Partial kPartials[] = {
      {1.0, 1.0, 1.0},   {1.0028, 0.5, 0.9}, {2.0, 0.42, 0.55}, {2.76, 0.34, 0.42},
      {4.07, 0.2, 0.28}, {5.43, 0.13, 0.2},  {6.8, 0.07, 0.15},
  };
  // Bell length is 4 × ring seconds; n.len plays no part.
  const long frames = toFrames(ring * 4.0);
  const double f = hz(n.pitch);
  std::vector<double> out(frames, 0.0);
  int k = 0;
  for (const Partial& p : kPartials) {
    const double pf = f * p.ratio;
    // Partials above 16 kHz are skipped.
    if (pf > 16000.0) continue;
    // Per-sample multiplier giving a decay time constant of ring × life seconds: ring 2 and life
    // 0.55 give 1.1 s, so the high partials die first.
    const double fall = std::exp(-1.0 / (ring * p.life * kRate));
    const double ph = seedPhase(n.seed, k++);
    double amp = p.amp;
    for (long i = 0; i < frames; ++i) {
      out[i] += amp * sine(pf * double(i) / kRate + ph);
      amp *= fall;
    }
  }
  for (long i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    // Fade to zero over the last tenth so the ring never stops abruptly.
    const double tail = std::clamp((frames - i) / (0.1 * frames), 0.0, 1.0);
    // The 2 ms strike removes the click at the start, since every partial begins at its seeded
    // phase rather than at zero.
    out[i] *= strike(t, 0.002) * tail * 0.22 * n.vel;
  }
  b.addMono(startFrame(n), out, n.pan);
}

void pluck(Buffer& b, const Note& n, double brightness, double ring) {
  const double f = hz(n.pitch);
  const double release = 0.12;
  // The note lasts the held time plus a fixed 120 ms release, whatever ring is.
  const long frames = toFrames(n.len + release);
  std::vector<double> out(frames);
  const double ph = seedPhase(n.seed, 0);
  for (long i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    // The FM index starts at 1.95 × brightness and settles to 0.15 × brightness with a 0.12 s
    // constant: bright at the strike, mellow after.
    const double index = brightness * (0.15 + 1.8 * std::exp(-t / 0.12));
    const double mod = index * sine(f * t) / kTwoPi;
    const double body = sine(f * t + ph + mod);
    // The tine is a 7 × f partial gone within a few 15 ms time constants.
    const double tine = 0.05 * brightness * std::exp(-t / 0.015) * sine(f * 7.0 * t);
    double e = strike(t, 0.002) * std::exp(-t / ring);
    // After the key is let go, the level falls linearly to zero over the 120 ms release, reaching
    // it at the buffer's end.
    if (t > n.len) e *= std::max(0.0, 1.0 - (t - n.len) / release);
    out[i] = (body + tine) * e * 0.4 * n.vel;
  }
  b.addMono(startFrame(n), out, n.pan);
}

void bass(Buffer& b, const Note& n) {
  const Adsr env{0.008, 0.3, 0.75, 0.1};
  const long frames = toFrames(env.length(n.len));
  const double f = hz(n.pitch);
  const Wavetable& saw = Wavetable::get(Shape::Saw, f);
  Svf filter;
  std::vector<double> out(frames);
  // The sine and the saw share one phase starting at 0, so bass notes carry no seeded variation.
  double phase = 0;
  for (long i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    phase += f / kRate;
    // Cutoff starts at 7 × f and closes to 2 × f with a 70 ms constant, giving each note a short
    // pluck.
    if (i % 16 == 0) filter.set(f * (2.0 + 5.0 * std::exp(-t / 0.07)), 0.8);
    const double tone = 0.7 * sine(phase) + 0.45 * filter.tick(saw.at(phase)).low;
    out[i] = tone * env.at(t, n.len) * 0.55 * n.vel;
  }
  b.addMono(startFrame(n), out, n.pan);
}

namespace {

// A pitched thump: sine gliding down, exponential fall, a little body.
std::vector<double> thump(double fromHz, double toHz, double glide, double decay, double len, double body = 0.2) {
  const long frames = toFrames(len);
  std::vector<double> out(frames);
  double phase = 0;
  for (long i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    // Frequency glides exponentially from fromHz to toHz. For the kick (130 → 48 Hz, 30 ms), at t
    // = 30 ms it is about 48 + 82 × 0.37 ≈ 78 Hz.
    const double f = toHz + (fromHz - toHz) * std::exp(-t / glide);
    phase += f / kRate;
    // The last 15% of the buffer fades out linearly.
    const double tail = std::clamp((frames - i) / (0.15 * frames), 0.0, 1.0);
    // body adds the 2nd harmonic at body and the 3rd at body² / 2; with body 0.6 that is 0.6 and
    // 0.18.
    const double s = sine(phase) + body * sine(2.0 * phase) + 0.5 * body * body * sine(3.0 * phase);
    out[i] = s * strike(t, 0.0015) * std::exp(-t / decay) * tail;
  }
  return out;
}

}  // namespace

void kick(Buffer& b, const Note& n) {
  // Length and pitch are fixed; the note's pitch and len are not used, only its start, pan and
  // vel.
  auto out = thump(130.0, 48.0, 0.03, 0.22, 0.7);
  b.addMono(startFrame(n), out, n.pan, 0.6 * n.vel);
}

void heartbeat(Buffer& b, double start, double vel, double pan) {
  // Overtones up to a few hundred Hz so small speakers still carry it.
  auto lub = thump(75.0, 42.0, 0.05, 0.12, 0.5, 0.6);
  auto dub = thump(85.0, 48.0, 0.04, 0.09, 0.4, 0.6);
  // Muffled, as if heard from inside.
  for (auto* v : {&lub, &dub}) {
    // Each thump gets a fresh filter, so no state carries from lub into dub.
    OnePole lp;
    lp.set(380.0);
    for (double& s : *v) s = lp.low(s);
  }
  b.addMono(toFrames(start), lub, pan, 0.9 * vel);
  // dub follows lub by 0.21 s at two thirds of its level.
  b.addMono(toFrames(start + 0.21), dub, pan, 0.6 * vel);
}

void timpani(Buffer& b, const Note& n) {
  struct Mode {
    double ratio, amp, life;
  };
  static constexpr Mode kModes[] = {{1.0, 1.0, 1.0},    {1.504, 0.55, 0.65}, {1.742, 0.3, 0.5},
                                    {2.0, 0.25, 0.45},  {2.245, 0.15, 0.35}, {2.494, 0.1, 0.3}};
  const double f = hz(n.pitch);
  // The decay is at least 0.3 s, and the buffer runs for three decays.
  const double decay = std::max(0.3, n.len);
  const long frames = toFrames(decay * 3.0);
  std::vector<double> out(frames, 0.0);
  int k = 0;
  for (const Mode& m : kModes) {
    double phase = seedPhase(n.seed, k++);
    for (long i = 0; i < frames; ++i) {
      const double t = double(i) / kRate;
      // The head is tighter just after the strike.
      phase += f * m.ratio * (1.0 + 0.02 * std::exp(-t / 0.05)) / kRate;
      // Each mode decays with a time constant of decay × life, so the upper modes fade first.
      out[i] += m.amp * std::exp(-t / (decay * m.life)) * sine(phase);
    }
  }
  Noise noise(n.seed);
  OnePole felt;
  felt.set(900.0);
  for (long i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    const double tail = std::clamp((frames - i) / (0.1 * frames), 0.0, 1.0);
    // Low-passed noise, gone within a few 12 ms time constants, gives the felt mallet's thud.
    const double mallet = felt.low(noise.next()) * 1.5 * std::exp(-t / 0.012);
    // The modes are scaled to 0.4 beneath the mallet before the shared strike, tail and velocity.
    out[i] = (out[i] * 0.4 + mallet) * strike(t, 0.002) * tail * n.vel;
  }
  b.addMono(startFrame(n), out, n.pan);
}

void timpaniRoll(Buffer& b, double start, double len, double pitch, double fromVel, double toVel,
                 std::uint64_t seed) {
  const double step = 0.06;
  // One hit every 60 ms, at least one: len 1.1 gives 18 hits.
  const int hits = std::max(1, static_cast<int>(len / step));
  for (int h = 0; h < hits; ++h) {
    // x runs 0..1 across the hits; max(1, …) keeps a single hit from dividing by zero, leaving x =
    // 0.
    const double x = double(h) / std::max(1, hits - 1);
    // Velocity moves quadratically from fromVel to toVel, so the roll changes slowly at first and
    // fastest at the end.
    const double vel = fromVel + (toVel - fromVel) * x * x;
    const double pan = (h % 2 ? 0.12 : -0.12);
    // Each hit is a 0.9 s timpani note panned alternately ±0.12, at 55% of the ramped velocity,
    // with its own seed.
    timpani(b, {start + h * step, 0.9, pitch, vel * 0.55, pan, seed * 977 + h});
  }
}

void cymbal(Buffer& b, const Note& n, bool swell) {
  // A swell lasts exactly n.len; a crash rings for 3 × n.len.
  const long frames = toFrames(swell ? n.len : n.len * 3.0);
  for (int side = 0; side < 2; ++side) {
    // Different seeds per side keep left and right noise uncorrelated, for width.
    Noise noise(n.seed * 2 + side);
    Svf high, sheen;
    high.set(3200.0, 0.7);
    sheen.set(8500.0, 1.2);
    std::vector<double> out(frames);
    for (long i = 0; i < frames; ++i) {
      const double t = double(i) / kRate;
      const double x = noise.next();
      const double s = 0.7 * high.tick(x).high + 0.5 * sheen.tick(x).band;
      double e;
      if (swell) {
        const double u = t / n.len;
        // A cubic rise from silence, cut off over the last 15 ms before n.len, where the hit it
        // leads into lands.
        e = u * u * u * std::clamp((n.len - t) / 0.015, 0.0, 1.0);
      } else {
        const double tail = std::clamp((frames - i) / (0.1 * frames), 0.0, 1.0);
        // A quick 80 ms burst over a slower decay with time constant n.len.
        e = strike(t, 0.003) * (0.35 * std::exp(-t / 0.08) + 0.65 * std::exp(-t / n.len)) * tail;
      }
      out[i] = s * e * 0.3 * n.vel;
    }
    // The sides sit at fixed ±0.6; n.pan is not used.
    b.addMono(startFrame(n), out, side ? 0.6 : -0.6);
  }
}

void hat(Buffer& b, const Note& n) {
  // Fixed 0.25 s length with a 30 ms decay; the last 20% fades to zero.
  const long frames = toFrames(0.25);
  Noise noise(n.seed);
  Svf high;
  high.set(7000.0, 0.9);
  std::vector<double> out(frames);
  for (long i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    const double tail = std::clamp((frames - i) / (0.2 * frames), 0.0, 1.0);
    out[i] = high.tick(noise.next()).high * strike(t, 0.001) * std::exp(-t / 0.03) * tail * 0.3 * n.vel;
  }
  b.addMono(startFrame(n), out, n.pan);
}

void tick(Buffer& b, const Note& n) {
  const long frames = toFrames(0.2);
  const double f = hz(n.pitch);
  Noise noise(n.seed);
  Svf click;
  click.set(3000.0, 2.0);
  std::vector<double> out(frames);
  for (long i = 0; i < frames; ++i) {
    const double t = double(i) / kRate;
    const double tail = std::clamp((frames - i) / (0.2 * frames), 0.0, 1.0);
    // Two partials, f and 2.7 × f, with the upper one dying faster.
    const double wood = sine(f * t) * std::exp(-t / 0.025) + 0.4 * sine(f * 2.7 * t) * std::exp(-t / 0.01);
    // Band-passed noise around 3 kHz, gone within a few 4 ms time constants, gives the click of
    // the strike.
    const double snap = click.tick(noise.next()).band * std::exp(-t / 0.004);
    out[i] = (wood + snap) * strike(t, 0.0008) * tail * 0.4 * n.vel;
  }
  b.addMono(startFrame(n), out, n.pan);
}

void whoosh(Buffer& b, const Note& n, double fromHz, double toHz) {
  const long frames = toFrames(n.len);
  for (int side = 0; side < 2; ++side) {
    Noise noise(n.seed * 7 + side);
    Svf filter;
    std::vector<double> out(frames);
    for (long i = 0; i < frames; ++i) {
      // u runs from 0 to just under 1 across the note.
      const double u = double(i) / std::max(1L, frames);
      // Geometric sweep: 300 → 5000 Hz is at sqrt(300 × 5000) ≈ 1225 Hz halfway.
      if (i % 16 == 0) filter.set(fromHz * std::pow(toHz / fromHz, u), 1.6);
      // Swells in, falls away at the very end.
      const double e = std::pow(std::sin(kPi * std::min(1.0, u * 1.1) / 2.0), 2.0) *
                       std::clamp((1.0 - u) / 0.08, 0.0, 1.0);
      out[i] = filter.tick(noise.next()).band * e * 0.45 * n.vel;
    }
    // The two noise sides are panned ±0.5 around the note's pan.
    b.addMono(startFrame(n), out, n.pan + (side ? 0.5 : -0.5));
  }
}

void boom(Buffer& b, const Note& n) {
  // Decay comes from n.len (at least 0.2 s), and the sound lasts three decays.
  auto out = thump(90.0, 36.0, 0.12, std::max(0.2, n.len), std::max(0.2, n.len) * 3.0);
  b.addMono(startFrame(n), out, n.pan, 0.7 * n.vel);
}

}  // namespace synth
