#include "platform/sdl/pictures.h"

#include <string>

#include <SDL_image.h>

#ifdef LESTVOMAT_HAVE_PICTURES
#include "embedded_pictures.h"
#endif

namespace lestvomat::sdl {

#ifdef LESTVOMAT_HAVE_PICTURES

namespace {
SDL_Surface* Decode(const EmbeddedPicture& p) {
  SDL_RWops* rw = SDL_RWFromConstMem(p.png.data(), static_cast<int>(p.png.size()));
  return rw == nullptr ? nullptr : IMG_LoadTyped_RW(rw, 1, "PNG");
}
}  // namespace

int LoadPictures(Scene& scene) {
  int count = 0;
  for (const EmbeddedPicture& p : EmbeddedPictures()) {
    SDL_Surface* s = Decode(p);
    if (s == nullptr) {
      SDL_Log("Picture %.*s cannot be decoded: %s", static_cast<int>(p.name.size()), p.name.data(),
              IMG_GetError());
      continue;
    }
    if (scene.AddPicture(std::string(p.name), s)) ++count;
    SDL_FreeSurface(s);
  }
  return count;
}

SDL_Surface* DecodePicture(std::string_view name) {
  const EmbeddedPicture* p = FindEmbeddedPicture(name);
  return p == nullptr ? nullptr : Decode(*p);
}

#else

int LoadPictures(Scene&) { return 0; }
SDL_Surface* DecodePicture(std::string_view) { return nullptr; }

#endif

}  // namespace lestvomat::sdl
