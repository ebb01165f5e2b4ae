// The band: each instrument renders one note into a buffer. Levels are
// roughly matched (a full-velocity note peaks near 0.5) so recipes balance
// with velocities alone.
#pragma once

#include <cstdint>

#include "dsp.h"
#include "mixer.h"

namespace synth {

struct Note {
  double start = 0;  // seconds
  double len = 1;    // seconds the key is held
  double pitch = 69; // MIDI number, fractions allowed
  double vel = 1;
  double pan = 0;    // -1 left .. +1 right
  std::uint64_t seed = 1;  // varies the noise and phases of otherwise equal notes
};

struct PadTone {
  Shape shape = Shape::Saw;
  double attack = 0.6;
  double release = 1.2;
  double cutoff = 1800;    // low-pass, opens with the attack
  int voices = 3;          // detuned copies spread across the stereo field
  double detune = 9;       // cents, outermost voice
  double spread = 0.7;
  double vibratoCents = 3;
  double tremoloHz = 0;    // > 0: bowed tremolo, amplitude pulsing
  double tremoloDepth = 0.6;
};

void pad(Buffer& b, const Note& n, const PadTone& tone = {});
// Soft brass section: filter opens on the attack ("bwah"), late vibrato.
void brass(Buffer& b, const Note& n, double brightness = 1.0);
// Struck metal: inharmonic partials, the high ones dying first.
void bell(Buffer& b, const Note& n, double ring = 2.0);
// FM electric-piano / mallet: bright strike that mellows.
void pluck(Buffer& b, const Note& n, double brightness = 1.0, double ring = 0.7);
void bass(Buffer& b, const Note& n);
// Low, soft kick; no click on top.
void kick(Buffer& b, const Note& n);
// "lub-dub": two muffled low thumps.
void heartbeat(Buffer& b, double start, double vel, double pan = 0);
void timpani(Buffer& b, const Note& n);
void timpaniRoll(Buffer& b, double start, double len, double pitch, double fromVel, double toVel,
                 std::uint64_t seed);
// Crash with a long shimmer, or (swell) the same played backwards into a hit.
void cymbal(Buffer& b, const Note& n, bool swell = false);
void hat(Buffer& b, const Note& n);
// Wooden clock tick.
void tick(Buffer& b, const Note& n);
// Band-passed noise sweeping from one frequency to another.
void whoosh(Buffer& b, const Note& n, double fromHz, double toHz);
// Sub-bass impact under big hits.
void boom(Buffer& b, const Note& n);

}  // namespace synth
