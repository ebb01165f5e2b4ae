// One function per sound, and the two ways a recipe is rendered.
#pragma once

#include <functional>
#include <vector>

#include "instruments.h"
#include "mixer.h"
#include "music.h"

namespace synth {

// Every sound is mastered to the same RMS so none jumps out when the game
// switches from one to the next; the ceiling leaves room for rounding.
inline constexpr double kLoudnessDb = -18.0;
inline constexpr double kCeilingDb = -1.3;

// Three buses: low end and drums stay dry, the rest goes through the room,
// and the echo bus is echoed before it joins the room.
struct Mix {
  explicit Mix(long frames) : dry(frames), hall(frames), echo(frames) {}
  Buffer dry, hall, echo;
};

struct Effects {
  Room room;
  double echoSeconds = 0.3;
  double echoFeedback = 0.35;
  double echoWet = 0.45;
  double fadeOut = 0.03;  // seconds faded at the end of a one-shot
};

// Writes the notes of one pass, shifted by t0 seconds.
using Score = std::function<void(Mix&, double t0)>;

Buffer renderOnce(double seconds, const Score& score, const Effects& fx);
// The score is played three times back to back and the middle pass is kept:
// the first pass's tails ring into its start exactly as its own tails ring
// into the next repeat, so the file wraps without a seam.
Buffer renderLoop(double period, const Score& score, const Effects& fx);

// Every note of a chord on one instrument, fanned out across the stereo field.
void padChord(Buffer& b, double start, double len, const std::vector<int>& notes, double vel,
              const PadTone& tone = {});
void brassChord(Buffer& b, double start, double len, const std::vector<int>& notes, double vel,
                double brightness = 1.0);

Buffer intro();
Buffer groove();
Buffer newGame();
Buffer newQuestion();
Buffer thinking(int level);  // 1..5: while.wav .. while5.wav
Buffer waiting();
Buffer right();
Buffer winner();
Buffer wrong();
Buffer fiftyFifty();
Buffer audience();
Buffer inversion();
Buffer nothing();

}  // namespace synth
