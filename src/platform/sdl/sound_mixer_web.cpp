// In the browser SDL2_mixer is linked in, and the sounds ship as OGG Vorbis
// (its bundled decoder plays them): a tenth of the WAVs' download.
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

std::string ShippedSoundFile(const std::string& name) {
  const std::string wav = ".wav";
  if (name.size() >= wav.size() && name.compare(name.size() - wav.size(), wav.size(), wav) == 0) {
    return name.substr(0, name.size() - wav.size()) + ".ogg";
  }
  return name;
}

}  // namespace lestvomat::sdl
