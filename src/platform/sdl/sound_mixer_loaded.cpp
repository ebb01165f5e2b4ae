// SDL2_mixer loaded with the first sound, so that its many libraries do not
// slow the start.
#include <SDL_loadso.h>

#include "platform/sdl/host.h"
#include "platform/sdl/sound_mixer.h"

namespace lestvomat::sdl {
namespace {

template <typename F>
bool Find(void* library, F& f, const char* name) {
  f = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return f != nullptr;
}

}  // namespace

// The library stays loaded until the process ends, as a linked one would:
// what its own dependencies keep must stay attributable to them.
bool Sound::Mixer::Load() {
  library = SDL_LoadObject(MixerLibraryName());
  return library != nullptr && Find(library, OpenAudio, "Mix_OpenAudio") &&
         Find(library, CloseAudio, "Mix_CloseAudio") &&
         Find(library, AllocateChannels, "Mix_AllocateChannels") &&
         Find(library, LoadWAV, "Mix_LoadWAV") && Find(library, FreeChunk, "Mix_FreeChunk") &&
         Find(library, PlayChannel, "Mix_PlayChannel") &&
         Find(library, HaltChannel, "Mix_HaltChannel");
}

}  // namespace lestvomat::sdl
