// In the browser SDL2_mixer is linked in; its bundled decoder plays the
// sounds, which ship as OGG Vorbis.
#include "platform/sdl/sound_mixer.h"

namespace lestvomat::sdl {

bool Sound::Mixer::Load() {
  OpenAudio = &Mix_OpenAudio;
  CloseAudio = &Mix_CloseAudio;
  AllocateChannels = &Mix_AllocateChannels;
  LoadWAV = &Mix_LoadWAV;
  FreeChunk = &Mix_FreeChunk;
  PlayChannel = &Mix_PlayChannel;
  HaltChannel = &Mix_HaltChannel;
  return true;
}

}  // namespace lestvomat::sdl
