// How a recipe's score becomes a finished, mastered buffer.
#include <algorithm>
#include <cmath>

#include "recipes.h"

namespace synth {

namespace {

// The echo bus is mixed into the hall before the reverb, so echoes are reverberated too. The dry
// bus is added after the reverb, so bass, kicks and booms stay dry. The 28 Hz low cut applies to
// the whole mix, and the hall buffer is moved out of the mix.
Buffer mixDown(Mix& m, const Effects& fx) {
  echo(m.echo, fx.echoSeconds, fx.echoFeedback, fx.echoWet);
  m.hall.mix(m.echo);
  reverb(m.hall, fx.room);
  m.hall.mix(m.dry);
  lowCut(m.hall, 28.0);
  return std::move(m.hall);
}

}  // namespace

Buffer renderOnce(double seconds, const Score& score, const Effects& fx) {
  Mix m(toFrames(seconds));
  score(m, 0.0);
  Buffer b = mixDown(m, fx);
  // The fade covers only the last fadeOut seconds. For example, the intro's 24 s with 0.9 s fades
  // from 23.1 s.
  fade(b, seconds - fx.fadeOut, seconds, false);
  master(b, kLoudnessDb, kCeilingDb, 0, b.frames());
  return b;
}

Buffer renderLoop(double period, const Score& score, const Effects& fx) {
  const long p = toFrames(period);
  Mix m(3 * p);
  // Three passes start one rounded period apart. The middle period then carries the reverb, echo
  // and release tails of the pass before it, just as it will when it wraps around to itself.
  for (int pass = 0; pass < 3; ++pass) score(m, pass * double(p) / kRate);
  Buffer b = mixDown(m, fx);
  master(b, kLoudnessDb, kCeilingDb, p, 2 * p);
  // Only the middle period is mastered and kept, so its end flows into its own start without a
  // seam.
  return b.slice(p, 2 * p);
}

void padChord(Buffer& b, double start, double len, const std::vector<int>& notes, double vel,
              const PadTone& tone) {
  const double count = double(notes.size());
  // Equal-power scaling keeps chords of different sizes at a similar level. A triad is unchanged,
  // while each note of a four-note chord gets sqrt(3/4), about 0.87.
  vel *= std::sqrt(3.0 / std::max(1.0, count));  // a triad is the reference level
  for (std::size_t i = 0; i < notes.size(); ++i) {
    // The notes spread evenly from -0.5 to +0.5. Four notes land at -0.5, -0.17, 0.17 and 0.5, and
    // a single note sits in the centre, which also avoids dividing by zero.
    const double pan = count > 1 ? 0.5 * (2.0 * i / (count - 1) - 1.0) : 0.0;
    pad(b, {start, len, double(notes[i]), vel, pan, 11 + i * 7 + std::uint64_t(notes[i])}, tone);
  }
}

void brassChord(Buffer& b, double start, double len, const std::vector<int>& notes, double vel,
                double brightness) {
  const double count = double(notes.size());
  vel *= std::sqrt(3.0 / std::max(1.0, count));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const double pan = count > 1 ? 0.4 * (2.0 * i / (count - 1) - 1.0) : 0.0;
    brass(b, {start, len, double(notes[i]), vel, pan, 5 + i * 3 + std::uint64_t(notes[i])}, brightness);
  }
}

}  // namespace synth
