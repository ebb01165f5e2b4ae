// Thinking music for the five stages of the ladder. Each stage is a minor
// key a semitone higher and faster than the one before, and adds a layer:
// 1 pad, slow heartbeat, bells; 2 eighth-note ostinato; 3 heartbeat on every
// beat, ticking clock, flat-nine dominant; 4 sixteenths, Phrygian bII,
// bowed tremolo, timpani; 5 minor-second clusters and hats.
#include <vector>

#include "recipes.h"

namespace synth {

namespace {

struct Stage {
  int tonic;  // MIDI of the bass tonic
  double bpm; // a beat is a whole number of samples at each
};

constexpr Stage kStages[] = {{n("A1"), 84}, {n("Bb1"), 90}, {n("B1"), 100}, {n("C2"), 112}, {n("C#2"), 126}};

struct Harmony {
  int root;              // bass, from the tonic
  std::vector<int> pad;  // voicing, from the tonic
};

// i - VI - iv - V, darkened stage by stage.
std::vector<Harmony> progression(int level) {
  const Harmony i{0, {12, 15, 19}};
  const Harmony six{-4, {12, 15, 20}};
  const Harmony four{5, {12, 17, 20}};
  const Harmony five{-5, {11, 14, 19}};
  const Harmony fiveFlatNine{-5, {11, 14, 17, 20}};
  const Harmony flatTwo{1, {13, 17, 20}};
  const Harmony iCluster{0, {12, 13, 15, 19}};
  switch (level) {
    case 1:
    case 2:
      return {i, six, four, five};
    case 3:
      return {i, six, four, fiveFlatNine};
    case 4:
      return {i, flatTwo, four, fiveFlatNine};
    default:
      return {iCluster, flatTwo, four, fiveFlatNine};
  }
}

}  // namespace

Buffer thinking(int level) {
  const Stage stage = kStages[level - 1];
  const Tempo t{stage.bpm};
  const auto harmony = progression(level);
  const int bars = static_cast<int>(harmony.size());
  Score score = [=](Mix& m, double t0) {
    const double beat = t.beat();
    const PadTone padTone{.attack = 0.9 - 0.1 * level, .release = 1.0, .cutoff = 700.0 + 250.0 * level};
    for (int bar = 0; bar < bars; ++bar) {
      const Harmony& h = harmony[bar];
      const double at = t0 + t.at(bar);
      const int root = stage.tonic + h.root;
      std::vector<int> chordNotes;
      for (int p : h.pad) chordNotes.push_back(stage.tonic + p + 12);
      padChord(m.hall, at, t.bar() - 0.15, chordNotes, 0.42, padTone);

      // Bass: held at first, then pulsing in halves, quarters, eighths.
      const int perBar = level == 1 ? 1 : level == 2 ? 2 : level == 3 ? 4 : 8;
      for (int k = 0; k < perBar; ++k) {
        const double len = t.bar() / perBar;
        const int octave = level == 5 && k % 2 ? 12 : 0;
        bass(m.dry, {at + k * len, len * (perBar == 1 ? 0.95 : 0.7), double(root + 12 + octave),
                     perBar == 1 ? 0.6 : 0.5 + 0.05 * level});
      }

      // The heartbeat quickens: every other beat, then every beat.
      for (int b = 0; b < 4; b += level < 3 ? 2 : 1)
        heartbeat(m.dry, at + b * beat, 0.55 + 0.08 * level);

      // Ostinato through the chord.
      if (level >= 2) {
        const int steps = level <= 3 ? 8 : 16;
        static constexpr int kShape[] = {0, 2, 1, 2, 0, 2, 1, 3};
        for (int k = 0; k < steps; ++k) {
          const std::size_t idx = kShape[k % 8] % chordNotes.size();
          const int note = chordNotes[idx] + (kShape[k % 8] == 3 ? 12 : 0) + (level == 5 ? 12 : 0);
          const double vel = (k % (steps / 4) == 0 ? 0.34 : 0.24) * (level >= 4 ? 0.8 : 1.0);
          pluck(m.echo, {at + k * t.bar() / steps, t.bar() / steps, double(note), vel, k % 2 ? 0.4 : -0.4,
                         std::uint64_t(bar * 32 + k)},
                0.7, 0.3);
        }
      }

      // A clock in the background from the third stage on.
      if (level >= 3)
        for (int k = 0; k < 8; ++k)
          tick(m.hall, {at + k * beat / 2, 0.1, double(k % 2 ? n("B5") : n("E6")), k % 2 ? 0.25 : 0.35,
                        k % 2 ? 0.3 : -0.3, std::uint64_t(bar * 8 + k)});

      if (level >= 4) {
        timpani(m.hall, {at, 0.9, double(root + 12), 0.55, 0, std::uint64_t(700 + bar)});
        if (level == 5) timpani(m.hall, {at + 2 * beat, 0.7, double(root + 12), 0.4, 0, std::uint64_t(800 + bar)});
        // High bowed tremolo; in the last stage with a minor second that rubs.
        std::vector<int> high = {stage.tonic + 36, stage.tonic + 43};
        if (level == 5) high.push_back(stage.tonic + 44);
        padChord(m.hall, at, t.bar() - 0.1, high, 0.22,
                 {.attack = 0.3, .release = 0.5, .cutoff = 3500, .tremoloHz = 4.0 / beat, .tremoloDepth = 0.7});
      }
      if (level == 5)
        for (int k = 0; k < 16; ++k)
          hat(m.hall, {at + k * beat / 4, 0.1, 0, k % 4 == 2 ? 0.5 : 0.22, 0.2, std::uint64_t(900 + bar * 16 + k)});
    }

    // Bells: a slow falling line early on, sparse once the rhythm takes over.
    if (level <= 3) {
      const int line[] = {19, 15, 17, 14};
      for (int bar = 0; bar < bars; ++bar) {
        const double at = t0 + t.at(bar);
        bell(m.echo, {at, 1, double(stage.tonic + 24 + line[bar]), 0.45, 0.25, std::uint64_t(60 + bar)}, 1.6);
        if (level >= 2)
          bell(m.echo, {at + 2.5 * beat, 1, double(stage.tonic + 24 + line[bar] - 2), 0.3, -0.25,
                        std::uint64_t(70 + bar)},
               1.2);
      }
    }
  };
  return renderLoop(t.at(bars), score,
                    {.room = {.size = 0.7, .wet = 0.28}, .echoSeconds = 0.75 * t.beat(), .echoFeedback = 0.3,
                     .echoWet = 0.35});
}

}  // namespace synth
