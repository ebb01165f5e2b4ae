// Note names, tempo grids and chord shapes for writing recipes readably.
#pragma once

#include <string_view>
#include <vector>

namespace synth {

// "C4" = 60, "A4" = 69; '#' sharpens, 'b' flattens: n("Bb2") = 46.
constexpr int n(std::string_view name) {
  constexpr int kClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  int pc = kClass[name[0] - 'A'];
  std::size_t i = 1;
  if (i < name.size() && name[i] == '#') ++pc, ++i;
  else if (i < name.size() && name[i] == 'b') --pc, ++i;
  int octave = 0;
  for (; i < name.size(); ++i) octave = octave * 10 + (name[i] - '0');
  return 12 * (octave + 1) + pc;
}

static_assert(n("A4") == 69 && n("C4") == 60 && n("Bb2") == 46 && n("C#5") == 73);

// Tempos are picked so a beat is a whole number of samples (44100 * 60 / bpm),
// which keeps loop lengths exact.
struct Tempo {
  double bpm;
  int beatsPerBar = 4;

  double beat() const { return 60.0 / bpm; }
  double bar() const { return beat() * beatsPerBar; }
  // Time of a position counted in bars and beats from zero.
  double at(double bars, double beats = 0) const { return bars * bar() + beats * beat(); }
};

// A chord as MIDI numbers: root plus intervals.
inline std::vector<int> chord(int root, std::initializer_list<int> intervals) {
  std::vector<int> out;
  for (int i : intervals) out.push_back(root + i);
  return out;
}

}  // namespace synth
