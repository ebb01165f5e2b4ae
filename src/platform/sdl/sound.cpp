#include "platform/sdl/sound.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

namespace lestvomat::sdl {

std::string SoundPath(const std::string& gameName) {
  std::string path = gameName;
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

Sound::Sound() {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    SDL_Log("No sound: %s", Mix_GetError());
    return;
  }
  Mix_AllocateChannels(1);
  open_ = true;
}

Sound::~Sound() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) {
    if (chunk != nullptr) Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
}

void Sound::Play(const std::string& gameName, bool loop) {
  if (!open_) return;
  Mix_HaltChannel(-1);
  const std::string path = SoundPath(gameName);
  auto it = chunks_.find(path);
  if (it == chunks_.end()) it = chunks_.emplace(path, Mix_LoadWAV(path.c_str())).first;
  if (it->second == nullptr) return;
  Mix_PlayChannel(0, it->second, loop ? -1 : 0);
}

}  // namespace lestvomat::sdl
