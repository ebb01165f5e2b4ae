// Music around the game: the studio intro, the menu loop, the start of a game.
// All three are in D minor, the game's home key.
#include <vector>

#include "recipes.h"

namespace synth {

namespace {

struct Step {
  double beat;   // position in beats
  double len;    // beats
  const char* note;
};

// A chord progression played by the whole rhythm section for one span:
// pad, bass figure, 16th arpeggio on the echo bus, soft kick and hats.
struct Groove {
  Tempo tempo;
  double vel = 1.0;
  double arpVel = 0.3;
};

void rhythmSection(Mix& m, const Groove& g, double start, double beats, const std::vector<int>& chordNotes,
                   int root, std::uint64_t seed) {
  const double beat = g.tempo.beat();
  padChord(m.hall, start, beats * beat, chordNotes, 0.34 * g.vel, {.attack = 0.12, .release = 0.5, .cutoff = 2200});
  // Bass: a syncopated figure, octave leap on the last eighth of each bar.
  static constexpr struct {
    double at, len;
    int octave;
  } kBass[] = {{0, 0.45, 0}, {0.75, 0.2, 0}, {1.5, 0.4, 0}, {2.5, 0.3, 0}, {3.0, 0.4, 0}, {3.5, 0.3, 12}};
  for (double bar = 0; bar < beats; bar += 4)
    for (const auto& s : kBass)
      if (bar + s.at < beats)
        bass(m.dry, {start + (bar + s.at) * beat, s.len * beat, double(root + s.octave), 0.75 * g.vel});
  // Arpeggio: up and down through the chord and its octave, every 16th.
  std::vector<int> tones = chordNotes;
  tones.push_back(chordNotes.front() + 12);
  static constexpr int kShape[] = {0, 1, 2, 3, 2, 1, 2, 3};
  for (int k = 0; k < int(beats * 4); ++k) {
    const int tone = tones[kShape[k % 8] % tones.size()] + 12;
    const double accent = k % 4 == 0 ? 1.0 : 0.7;
    pluck(m.echo, {start + k * beat / 4, beat / 4, double(tone), g.arpVel * accent * g.vel, k % 2 ? 0.35 : -0.35,
                   seed + k},
          0.8, 0.25);
  }
  for (int k = 0; k < int(beats); ++k) {
    if (k % 2 == 0) kick(m.dry, {start + k * beat, 0.3, 0, 0.8 * g.vel});
    hat(m.hall, {start + (k + 0.5) * beat, 0.1, 0, 0.55 * g.vel, 0.25, seed + 100 + k});
    hat(m.hall, {start + (k + 0.75) * beat, 0.1, 0, 0.2 * g.vel, -0.25, seed + 200 + k});
  }
}

void melody(Buffer& b, double start, const Tempo& t, const std::vector<Step>& steps, double vel, bool brassy) {
  std::uint64_t seed = 3;
  for (const Step& s : steps) {
    const Note note{start + s.beat * t.beat(), s.len * t.beat(), double(n(s.note)), vel, 0.1, seed++};
    if (brassy)
      brass(b, note, 0.8);
    else
      pluck(b, note, 1.1, 0.9);
  }
}

// Impact: sub boom, timpani and a crash.
void hit(Mix& m, double at, const char* timpaniNote, double vel, std::uint64_t seed) {
  boom(m.dry, {at, 0.6, 0, vel});
  timpani(m.hall, {at, 1.2, double(n(timpaniNote)), vel, 0, seed});
  cymbal(m.hall, {at, 1.6, 0, 0.6 * vel, 0, seed});
}

}  // namespace

Buffer intro() {
  // Each splash picture gets its own hit: 1.2 s, 4.3 s, 7.5 s; the menu
  // background at 13.5 s starts the theme; the menu comes at 24 s.
  Score score = [](Mix& m, double) {
    const PadTone slow{.attack = 1.1, .release = 1.6, .cutoff = 900};
    const PadTone warm{.attack = 0.25, .release = 1.4, .cutoff = 1600};
    padChord(m.hall, 0.0, 1.3, {n("D2"), n("A2"), n("D3")}, 0.5, slow);
    cymbal(m.hall, {0.2, 1.0, 0, 0.5, 0, 21}, true);
    whoosh(m.hall, {0.3, 0.9, 0, 0.35, 0, 22}, 300, 3500);

    hit(m, 1.2, "D2", 0.8, 1);
    bell(m.echo, {1.2, 1, double(n("D5")), 0.7, -0.2, 1}, 2.5);
    bell(m.echo, {1.25, 1, double(n("A5")), 0.45, 0.2, 2}, 2.5);
    padChord(m.hall, 1.2, 3.0, {n("D3"), n("F3"), n("A3"), n("D4")}, 0.5, warm);

    cymbal(m.hall, {3.3, 1.0, 0, 0.45, 0, 23}, true);
    hit(m, 4.3, "Bb1", 0.8, 2);
    bell(m.echo, {4.3, 1, double(n("F5")), 0.7, -0.2, 3}, 2.5);
    bell(m.echo, {4.35, 1, double(n("D6")), 0.4, 0.2, 4}, 2.5);
    padChord(m.hall, 4.3, 3.1, {n("Bb2"), n("D3"), n("F3"), n("Bb3")}, 0.5, warm);

    // The studio's own logo: the biggest hit of the three, then a brass call.
    cymbal(m.hall, {6.3, 1.2, 0, 0.55, 0, 24}, true);
    whoosh(m.hall, {6.4, 1.1, 0, 0.4, 0, 25}, 250, 5000);
    hit(m, 7.5, "F2", 1.0, 3);
    brassChord(m.hall, 7.5, 0.9, {n("F3"), n("A3"), n("C4"), n("F4")}, 0.9);
    padChord(m.hall, 7.5, 2.0, {n("F2"), n("C3"), n("F3"), n("A3")}, 0.45, warm);
    const Tempo call{120};
    melody(m.hall, 8.5, call,
           {{0, 0.45, "A4"}, {0.5, 0.45, "C5"}, {1, 0.9, "D5"}, {2, 3.6, "E5"}, {6, 1.8, "C#5"}, {8, 2.0, "E5"}},
           0.75, true);
    padChord(m.hall, 9.5, 2.0, {n("C3"), n("G3"), n("C4"), n("E4")}, 0.45, warm);
    brassChord(m.hall, 9.5, 1.8, {n("C3"), n("G3"), n("C4")}, 0.45, 0.6);
    padChord(m.hall, 11.5, 1.9, {n("A2"), n("E3"), n("A3"), n("C#4")}, 0.5, warm);
    brassChord(m.hall, 11.5, 1.9, {n("A2"), n("E3"), n("A3")}, 0.5, 0.7);
    timpaniRoll(m.hall, 12.2, 1.25, n("A1"), 0.1, 0.9, 26);
    whoosh(m.hall, {11.6, 1.9, 0, 0.4, 0, 27}, 200, 6000);
    cymbal(m.hall, {12.3, 1.2, 0, 0.5, 0, 28}, true);

    // The theme under the menu background: four bars, a chord every half bar.
    const Tempo theme{800.0 / 7.0};  // a 2.1 s bar
    const double start = 13.5;
    hit(m, start, "D2", 0.9, 4);
    const std::vector<std::vector<int>> chords = {
        {n("A3"), n("D4"), n("F4")},  {n("Bb3"), n("D4"), n("F4")}, {n("A3"), n("C4"), n("F4")},
        {n("G3"), n("C4"), n("E4")},  {n("A3"), n("D4"), n("F4")},  {n("Bb3"), n("D4"), n("F4")},
        {n("G3"), n("Bb3"), n("D4")}, {n("A3"), n("C#4"), n("E4")}};
    const int roots[] = {n("D2"), n("Bb1"), n("F2"), n("C2"), n("D2"), n("Bb1"), n("G1"), n("A1")};
    for (int h = 0; h < 8; ++h)
      rhythmSection(m, {theme, 0.9, 0.28}, start + h * 2 * theme.beat(), 2, chords[h], roots[h], 300 + 20 * h);
    melody(m.hall, start, theme,
           {{0, 1.5, "A4"},  {1.5, 0.5, "D5"}, {2, 2, "F5"},   {4, 1, "E5"},   {5, 1, "C5"},
            {6, 2, "G5"},    {8, 1.5, "F5"},   {9.5, 0.5, "E5"}, {10, 2, "D5"}, {12, 1, "Bb4"},
            {13, 1, "D5"},   {14, 2, "C#5"}},
           0.7, true);

    // Final chord as the menu slides in; it rings out by 24 s.
    const double end = start + 16 * theme.beat();
    hit(m, end, "D2", 1.0, 5);
    brassChord(m.hall, end, 1.1, {n("D3"), n("A3"), n("D4"), n("F4"), n("A4")}, 0.9);
    padChord(m.hall, end, 1.2, {n("D3"), n("A3"), n("D4"), n("F4")}, 0.5, {.attack = 0.05, .release = 0.9});
    bell(m.echo, {end, 1, double(n("D6")), 0.5, 0.1, 9}, 1.5);
  };
  return renderOnce(24.0, score, {.room = {.size = 0.8, .wet = 0.32}, .echoSeconds = 0.39, .fadeOut = 0.9});
}

Buffer groove() {
  // 126 BPM, eight bars (15.24 s): i VI III VII i VI iv V.
  const Tempo t{126};
  Score score = [t](Mix& m, double t0) {
    const std::vector<std::vector<int>> chords = {
        {n("A3"), n("D4"), n("F4")},  {n("Bb3"), n("D4"), n("F4")}, {n("A3"), n("C4"), n("F4")},
        {n("G3"), n("C4"), n("E4")},  {n("A3"), n("D4"), n("F4")},  {n("Bb3"), n("D4"), n("F4")},
        {n("G3"), n("Bb3"), n("D4")}, {n("A3"), n("C#4"), n("E4")}};
    const int roots[] = {n("D2"), n("Bb1"), n("F2"), n("C2"), n("D2"), n("Bb1"), n("G1"), n("A1")};
    for (int bar = 0; bar < 8; ++bar)
      rhythmSection(m, {t}, t0 + t.at(bar), 4, chords[bar], roots[bar], 40 * bar + 1);
    // The tune: a question in bars 1-4, its answer in 5-8.
    const std::vector<Step> tune = {
        {0, 1, "D5"},    {1.5, 0.5, "F5"}, {2, 1.5, "A5"},  {3.5, 0.5, "G5"}, {4, 2, "F5"},   {6, 2, "D5"},
        {8, 1, "C5"},    {9, 1, "F5"},     {10, 2, "A5"},   {12, 3, "G5"},    {15, 1, "E5"},  {16, 1, "F5"},
        {17, 0.5, "E5"}, {17.5, 1.5, "D5"}, {19, 1, "A4"},  {20, 1, "Bb4"},   {21, 1, "D5"},  {22, 2, "F5"},
        {24, 1.5, "G5"}, {25.5, 0.5, "F5"}, {26, 2, "D5"},  {28, 2, "C#5"},   {30, 1, "E5"},  {31, 1, "A5"}};
    melody(m.echo, t0, t, tune, 0.55, false);
    std::uint64_t seed = 500;
    for (const Step& s : tune)
      bell(m.hall, {t0 + s.beat * t.beat(), 1, double(n(s.note) + 12), 0.18, 0.3, seed++}, 0.8);
  };
  return renderLoop(t.at(8), score, {.room = {.size = 0.6, .wet = 0.22}, .echoSeconds = 0.75 * t.beat(),
                                     .echoFeedback = 0.3, .echoWet = 0.35});
}

Buffer newGame() {
  // The menu slides away: a drum roll, a hit at 1.6 s, a driving bar, then
  // VI - VII - V hits; the dominant rings into the first question at 8.8 s.
  Score score = [](Mix& m, double) {
    const Tempo t{120};
    timpaniRoll(m.hall, 0.0, 1.55, n("D2"), 0.15, 1.0, 1);
    cymbal(m.hall, {0.3, 1.3, 0, 0.5, 0, 2}, true);
    whoosh(m.hall, {0.0, 1.6, 0, 0.4, 0, 3}, 200, 6000);

    const double go = 1.6;
    hit(m, go, "D2", 1.0, 4);
    brassChord(m.hall, go, 0.7, {n("D3"), n("A3"), n("D4"), n("F4")}, 0.9);
    const std::vector<int> dm = {n("D4"), n("F4"), n("A4")};
    for (int beat = 0; beat < 8; beat += 2)
      rhythmSection(m, {t, 0.9, 0.3}, go + beat * t.beat(), 2, beat < 4 ? dm : std::vector<int>{n("D4"), n("G4"), n("Bb4")},
                    n("D2"), 10 + beat);
    melody(m.hall, go, t, {{2, 0.9, "A4"}, {3, 0.9, "D5"}, {4, 1.9, "F5"}, {6, 0.9, "D5"}, {7, 0.9, "C5"}}, 0.7,
           true);

    const struct {
      double at;
      std::vector<int> chord;
      const char* drum;
    } kHits[] = {{5.6, {n("Bb2"), n("F3"), n("Bb3"), n("D4")}, "Bb1"},
                 {6.6, {n("C3"), n("G3"), n("C4"), n("E4")}, "C2"},
                 {7.6, {n("A2"), n("E3"), n("A3"), n("C#4"), n("E4")}, "A1"}};
    std::uint64_t seed = 30;
    for (const auto& h : kHits) {
      const bool last = &h == &kHits[2];
      hit(m, h.at, h.drum, last ? 1.0 : 0.8, seed++);
      brassChord(m.hall, h.at, last ? 0.9 : 0.5, h.chord, last ? 1.0 : 0.8);
      padChord(m.hall, h.at, last ? 0.9 : 1.0, h.chord, 0.4, {.attack = 0.05, .release = 0.8});
    }
    bell(m.echo, {7.6, 1, double(n("E6")), 0.4, 0.2, 40}, 1.2);
  };
  return renderOnce(8.8, score, {.room = {.size = 0.75, .wet = 0.3}, .echoSeconds = 0.375, .fadeOut = 0.5});
}

}  // namespace synth
