// Sounds of a question's life: presented, waited on, judged, and the lifelines.
#include <algorithm>
#include <vector>

#include "recipes.h"

namespace synth {

namespace {

void hit(Mix& m, double at, const char* timpaniNote, double vel, std::uint64_t seed) {
  boom(m.dry, {at, 0.6, 0, vel});
  timpani(m.hall, {at, 1.2, double(n(timpaniNote)), vel, 0, seed});
  cymbal(m.hall, {at, 1.6, 0, 0.6 * vel, 0, seed});
}

void bells(Buffer& b, double start, double step, const std::vector<int>& notes, double vel, double ring,
           std::uint64_t seed) {
  for (std::size_t i = 0; i < notes.size(); ++i)
    bell(b, {start + i * step, 1, double(notes[i]), vel, i % 2 ? 0.3 : -0.3, seed + i}, ring);
}

}  // namespace

Buffer newQuestion() {
  // A sweep and a hit, then a minor line over i - iv - V; the question
  // appears at 6.5 s as the dominant resolves into the thinking music.
  Score score = [](Mix& m, double) {
    whoosh(m.hall, {0.0, 0.42, 0, 0.6, 0, 1}, 300, 5000);
    cymbal(m.hall, {0.0, 0.4, 0, 0.4, 0, 2}, true);
    hit(m, 0.4, "A1", 0.9, 3);
    brassChord(m.hall, 0.4, 0.5, {n("A2"), n("E3"), n("A3"), n("C4")}, 0.6, 0.6);
    bells(m.echo, 0.4, 0.05, {n("A5"), n("E6")}, 0.55, 2.2, 4);
    const PadTone tone{.attack = 0.7, .release = 1.0, .cutoff = 1300};
    padChord(m.hall, 0.4, 3.1, {n("A2"), n("E3"), n("A3"), n("C4"), n("E4")}, 0.45, tone);
    padChord(m.hall, 3.5, 0.75, {n("F2"), n("A3"), n("D4"), n("F4")}, 0.45, tone);
    padChord(m.hall, 4.25, 1.95, {n("E2"), n("B3"), n("E4"), n("G#4")}, 0.45, tone);
    for (int k = 1; k <= 7; ++k) heartbeat(m.dry, 0.4 + k * 0.75, 0.45 + 0.05 * k);
    const struct {
      double at;
      const char* note;
    } kLine[] = {{2.0, "A4"}, {2.375, "C5"}, {2.75, "E5"}, {3.125, "D5"},
                 {3.5, "C5"}, {3.875, "B4"}, {4.25, "G#4"}, {5.0, "E5"}};
    std::uint64_t seed = 20;
    for (const auto& s : kLine) pluck(m.echo, {s.at, 0.35, double(n(s.note)), 0.5, 0.15, seed++}, 1.0, 0.6);
    timpaniRoll(m.hall, 5.3, 1.1, n("E2"), 0.1, 0.6, 5);
    whoosh(m.hall, {5.0, 1.4, 0, 0.35, 0, 6}, 200, 4000);
    bell(m.echo, {6.2, 1, double(n("B5")), 0.3, 0.2, 7}, 0.5);
  };
  return renderOnce(6.5, score, {.room = {.size = 0.75, .wet = 0.3}, .echoSeconds = 0.375, .fadeOut = 0.25});
}

Buffer waiting() {
  // The answer is locked in: the heart races, bowed strings stack up into
  // a diminished cluster over D, a drum roll swells. The judgement may come
  // at any moment from 0.4 s to 6 s, so it only ever builds.
  Score score = [](Mix& m, double) {
    const double len = 6.6;
    padChord(m.hall, 0.0, len, {n("D2"), n("A2")}, 0.3, {.attack = 0.25, .release = 0.3, .cutoff = 600});
    const struct {
      double at;
      const char* note;
    } kStack[] = {{0.0, "A3"}, {0.0, "D4"}, {1.5, "F4"}, {3.0, "A4"}, {4.2, "Bb4"}, {5.2, "C#5"}};
    std::uint64_t seed = 1;
    for (const auto& s : kStack) {
      pad(m.hall, {s.at, len - s.at, double(n(s.note)), 0.4, seed % 2 ? 0.35 : -0.35, seed},
          {.attack = 0.3, .release = 0.3, .cutoff = 2600, .tremoloHz = 9.0, .tremoloDepth = 0.6});
      ++seed;
    }
    // Beats come ever closer together, down to a racing 160 a minute.
    double t = 0.05, gap = 0.85;
    while (t < len - 0.2) {
      heartbeat(m.dry, t, 0.6 + 0.4 * t / len);
      t += gap;
      gap = std::max(0.38, gap * 0.9);
    }
    timpaniRoll(m.hall, 3.5, len - 3.5, n("D2"), 0.1, 0.7, 9);
    whoosh(m.hall, {0.5, len - 0.5, 0, 0.3, 0, 10}, 150, 2500);
  };
  return renderOnce(6.6, score, {.room = {.size = 0.7, .wet = 0.28}, .fadeOut = 0.3});
}

Buffer right() {
  // D major: a stab, a rising brass arpeggio to a held A, sparkling bells.
  Score score = [](Mix& m, double) {
    hit(m, 0.0, "D2", 0.9, 1);
    brassChord(m.hall, 0.0, 0.22, {n("D3"), n("A3"), n("D4"), n("F#4")}, 0.8);
    const struct {
      double at, len;
      const char* note;
    } kCall[] = {{0.3, 0.13, "A4"}, {0.45, 0.13, "D5"}, {0.6, 0.13, "F#5"}, {0.75, 1.5, "A5"}};
    std::uint64_t seed = 10;
    for (const auto& s : kCall) brass(m.hall, {s.at, s.len, double(n(s.note)), 0.85, 0.1, seed++});
    brassChord(m.hall, 0.75, 1.5, {n("D4"), n("F#4"), n("A4")}, 0.6, 0.8);
    timpani(m.hall, {0.75, 1.2, double(n("D2")), 0.8, 0, 20});
    padChord(m.hall, 0.0, 2.6, {n("D3"), n("A3"), n("D4"), n("F#4"), n("A4")}, 0.45,
             {.attack = 0.3, .release = 2.0, .cutoff = 2000});
    bells(m.echo, 0.75, 0.09, {n("D6"), n("F#6"), n("A6"), n("D7")}, 0.4, 1.5, 30);
    bells(m.echo, 2.3, 0.12, {n("A6"), n("D7")}, 0.25, 1.2, 40);
  };
  return renderOnce(5.3, score, {.room = {.size = 0.8, .wet = 0.32}, .echoSeconds = 0.3, .fadeOut = 0.6});
}

Buffer winner() {
  // The top prize: a roll, then D major - Bb - C - D, the whole band, a
  // trumpet line to the high D, a bell cascade and a last double hit.
  Score score = [](Mix& m, double) {
    timpaniRoll(m.hall, 0.0, 0.58, n("D2"), 0.2, 1.0, 1);
    cymbal(m.hall, {0.0, 0.6, 0, 0.5, 0, 2}, true);
    whoosh(m.hall, {0.0, 0.6, 0, 0.4, 0, 3}, 300, 6000);
    const struct {
      double at, len;
      std::vector<int> chord;
      const char* drum;
      const char* top;
    } kCadence[] = {
        {0.6, 0.55, {n("D3"), n("A3"), n("D4"), n("F#4"), n("A4")}, "D2", "A5"},
        {1.25, 0.3, {n("Bb2"), n("F3"), n("Bb3"), n("D4"), n("F4")}, "Bb1", "Bb5"},
        {1.6, 0.3, {n("C3"), n("G3"), n("C4"), n("E4"), n("G4")}, "C2", "C6"},
        {1.95, 1.9, {n("D3"), n("A3"), n("D4"), n("F#4"), n("A4"), n("D5")}, "D2", "D6"},
    };
    std::uint64_t seed = 10;
    for (const auto& c : kCadence) {
      hit(m, c.at, c.drum, c.len > 1 ? 1.0 : 0.8, seed++);
      brassChord(m.hall, c.at, c.len, c.chord, 1.0);
      brass(m.hall, {c.at, c.len, double(n(c.top)), 0.8, 0, seed++}, 1.1);
      padChord(m.hall, c.at, c.len, c.chord, 0.35, {.attack = 0.05, .release = 0.5, .cutoff = 2500});
    }
    padChord(m.hall, 1.95, 2.0, {n("D2"), n("D3"), n("F#3"), n("A3")}, 0.4, {.attack = 0.1, .release = 1.5});
    bells(m.echo, 2.0, 0.08, {n("D6"), n("F#6"), n("A6"), n("D7"), n("F#7"), n("A7")}, 0.3, 1.4, 50);
    bells(m.echo, 2.7, 0.08, {n("A6"), n("F#6"), n("D6"), n("A5")}, 0.25, 1.4, 60);
    timpaniRoll(m.hall, 2.9, 1.05, n("A1"), 0.15, 0.8, 70);
    const double last = 3.95;
    hit(m, last, "D2", 1.0, 80);
    timpani(m.hall, {last, 1.2, double(n("A2")), 0.7, 0.2, 81});
    brassChord(m.hall, last, 0.5, {n("D3"), n("D4"), n("F#4"), n("A4"), n("D5")}, 1.0);
    bell(m.echo, {last, 1, double(n("D7")), 0.35, 0, 82}, 1.2);
  };
  return renderOnce(5.3, score, {.room = {.size = 0.85, .wet = 0.34}, .echoSeconds = 0.25, .fadeOut = 0.4});
}

Buffer wrong() {
  // A dark diminished hit, then the brass sinks F - E - D onto D minor.
  Score score = [](Mix& m, double) {
    hit(m, 0.0, "D2", 0.8, 1);
    brassChord(m.hall, 0.0, 0.55, {n("D3"), n("F3"), n("Ab3"), n("B3")}, 0.8, 0.5);
    padChord(m.hall, 0.0, 2.0, {n("D2"), n("A2"), n("D3")}, 0.5, {.attack = 0.05, .release = 0.8, .cutoff = 700});
    const struct {
      double at, len;
      const char* note;
    } kFall[] = {{0.6, 0.32, "F4"}, {0.95, 0.32, "E4"}, {1.3, 1.0, "D4"}};
    std::uint64_t seed = 10;
    for (const auto& s : kFall) brass(m.hall, {s.at, s.len, double(n(s.note)), 0.75, 0, seed++}, 0.6);
    padChord(m.hall, 1.3, 1.0, {n("D3"), n("F3"), n("A3")}, 0.4, {.attack = 0.1, .release = 0.8, .cutoff = 1000});
    timpani(m.hall, {1.3, 1.0, double(n("D2")), 0.55, 0, 20});
  };
  return renderOnce(3.0, score, {.room = {.size = 0.75, .wet = 0.3}, .fadeOut = 0.3});
}

Buffer fiftyFifty() {
  // Two answers swept away: two falling swooshes with a chime each, then a
  // quiet chord.
  Score score = [](Mix& m, double) {
    for (int k = 0; k < 2; ++k) {
      const double at = 0.35 * k;
      whoosh(m.hall, {at, 0.35, 0, 0.6, 0, std::uint64_t(1 + k)}, 5000, 400);
      boom(m.dry, {at + 0.05, 0.25, 0, 0.5});
      bell(m.echo, {at + 0.05, 1, double(k ? n("E5") : n("A5")), 0.55, k ? 0.3 : -0.3, std::uint64_t(5 + k)}, 1.0);
    }
    padChord(m.hall, 0.75, 0.4, {n("A3"), n("C4"), n("E4"), n("B4")}, 0.45,
             {.attack = 0.08, .release = 0.5, .cutoff = 1800});
    pluck(m.echo, {0.75, 0.5, double(n("A4")), 0.45, -0.1, 8}, 1.0, 0.5);
    pluck(m.echo, {0.75, 0.5, double(n("E5")), 0.35, 0.1, 9}, 1.0, 0.5);
  };
  return renderOnce(1.7, score, {.room = {.size = 0.6, .wet = 0.28}, .echoSeconds = 0.2, .fadeOut = 0.25});
}

Buffer audience() {
  // The audience votes: a clock ticks over i - VI - iv - V at 120 BPM,
  // an arpeggio climbs, and A major lands as the result shows at 9.4 s.
  Score score = [](Mix& m, double) {
    const Tempo t{120};
    const double land = 8.75;
    for (int k = 0; k * 0.25 < land - 0.1; ++k)
      tick(m.hall, {k * 0.25, 0.1, double(k % 2 ? n("B5") : n("E6")), 0.3 + 0.4 * k * 0.25 / land,
                    k % 2 ? 0.25 : -0.25, std::uint64_t(k)});
    const struct {
      double at, len;
      std::vector<int> chord;
      int root;
    } kChords[] = {{0.0, 2.0, {n("A3"), n("C4"), n("E4")}, n("A1")},
                   {2.0, 2.0, {n("A3"), n("C4"), n("F4")}, n("F1")},
                   {4.0, 2.0, {n("A3"), n("D4"), n("F4")}, n("D2")},
                   {6.0, 2.75, {n("G#3"), n("B3"), n("E4")}, n("E2")}};
    for (int c = 0; c < 4; ++c) {
      const auto& ch = kChords[c];
      padChord(m.hall, ch.at, ch.len - 0.1, ch.chord, 0.4, {.attack = 0.4, .release = 0.6, .cutoff = 1400});
      for (double b = 0; b < ch.len - 0.01; b += 1.0) bass(m.dry, {ch.at + b, 0.8, double(ch.root + 12), 0.55});
      if (c == 0) continue;
      // The arpeggio climbs through the three chords after the first: one
      // inversion higher, then an octave higher.
      std::vector<int> tones = ch.chord;
      for (int i = 0; i < 3; ++i) tones.push_back(ch.chord[i] + 12);
      const int lowest = c == 2 ? 1 : 0;
      const int octave = c == 3 ? 24 : 12;
      for (int k = 0; k * t.beat() / 4 < ch.len - 0.05; ++k) {
        const int note = tones.at(lowest + k % 4) + octave;
        pluck(m.echo, {ch.at + k * t.beat() / 4, t.beat() / 4, double(note), 0.22 + 0.04 * c, k % 2 ? 0.35 : -0.35,
                       std::uint64_t(100 * c + k)},
              0.8, 0.25);
      }
    }
    for (double b = 2.0; b < land - 0.1; b += t.beat()) kick(m.dry, {b, 0.3, 0, 0.35 + 0.06 * b});
    whoosh(m.hall, {6.0, land - 6.0, 0, 0.4, 0, 500}, 200, 5000);
    cymbal(m.hall, {land - 1.0, 1.0, 0, 0.45, 0, 501}, true);
    hit(m, land, "A1", 0.9, 502);
    brassChord(m.hall, land, 0.45, {n("A3"), n("C#4"), n("E4"), n("A4")}, 0.75);
    bells(m.echo, land, 0.05, {n("A5"), n("E6")}, 0.45, 0.8, 503);
  };
  return renderOnce(9.4, score, {.room = {.size = 0.7, .wet = 0.28}, .echoSeconds = 0.375, .fadeOut = 0.2});
}

Buffer inversion() {
  // Turned upside down: A minor runs up, the swoosh turns, E major runs down.
  Score score = [](Mix& m, double) {
    whoosh(m.hall, {0.0, 0.35, 0, 0.5, 0, 1}, 400, 6000);
    whoosh(m.hall, {0.3, 0.4, 0, 0.5, 0, 2}, 6000, 400);
    bells(m.echo, 0.0, 0.05, {n("A5"), n("C6"), n("E6"), n("A6")}, 0.45, 0.5, 10);
    bells(m.echo, 0.35, 0.05, {n("G#6"), n("E6"), n("B5"), n("G#5")}, 0.42, 0.5, 20);
    boom(m.dry, {0.35, 0.2, 0, 0.4});
    padChord(m.hall, 0.3, 0.3, {n("E4"), n("G#4"), n("B4")}, 0.35, {.attack = 0.08, .release = 0.3, .cutoff = 2000});
  };
  return renderOnce(1.0, score, {.room = {.size = 0.55, .wet = 0.25}, .echoSeconds = 0.15, .fadeOut = 0.2});
}

}  // namespace synth
