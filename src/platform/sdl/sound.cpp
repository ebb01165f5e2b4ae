#include "platform/sdl/sound.h"

#include <utility>

#include <SDL.h>
#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include "platform/sdl/host.h"

namespace lestvomat::sdl {

std::filesystem::path SoundPath(const std::string& gameName, const std::filesystem::path& folder) {
  return folder / gameName.substr(gameName.find_last_of('\\') + 1);
}

// The few calls of SDL2_mixer the game makes, from the library loaded at
// run time.
struct Sound::Mixer {
  void* library = nullptr;
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;

  // The library stays loaded until the process ends, as a linked one would:
  // what its own dependencies keep must stay attributable to them.
  template <typename F>
  bool Find(F& f, const char* name) {
    f = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return f != nullptr;
  }
  bool Load() {
    library = SDL_LoadObject(MixerLibraryName());
    return library != nullptr && Find(OpenAudio, "Mix_OpenAudio") &&
           Find(CloseAudio, "Mix_CloseAudio") && Find(AllocateChannels, "Mix_AllocateChannels") &&
           Find(LoadWAV, "Mix_LoadWAV") && Find(FreeChunk, "Mix_FreeChunk") &&
           Find(PlayChannel, "Mix_PlayChannel") && Find(HaltChannel, "Mix_HaltChannel");
  }
};

Sound::Sound(std::filesystem::path folder) : folder_(std::move(folder)) {}

Sound::~Sound() {
  if (!mixer_) return;
  mixer_->HaltChannel(-1);
  for (auto& [path, chunk] : chunks_) {
    if (chunk != nullptr) mixer_->FreeChunk(chunk);
  }
  mixer_->CloseAudio();
}

bool Sound::Open() {
  if (tried_) return mixer_ != nullptr;
  tried_ = true;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) return false;
  auto mixer = std::make_unique<Mixer>();
  if (!mixer->Load()) {
    SDL_Log("No sound: SDL2_mixer cannot be loaded: %s", SDL_GetError());
    return false;
  }
  if (mixer->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
    SDL_Log("No sound: %s", SDL_GetError());
    return false;
  }
  mixer->AllocateChannels(1);
  mixer_ = std::move(mixer);
  return true;
}

bool Sound::HasDevice() { return Open(); }

void Sound::Play(const std::string& gameName, bool loop) {
  if (!Open()) return;
  mixer_->HaltChannel(-1);
  const std::string path = SoundPath(gameName, folder_).string();
  auto it = chunks_.find(path);
  if (it == chunks_.end()) it = chunks_.emplace(path, mixer_->LoadWAV(path.c_str())).first;
  if (it->second == nullptr) return;
  mixer_->PlayChannel(0, it->second, loop ? -1 : 0);
}

}  // namespace lestvomat::sdl
