#include "platform/sdl/pictures.h"

#include <string>

#include <SDL_image.h>

#include "embedded_pictures.h"
#include "platform/sdl/process.h"

namespace lestvomat::sdl {

namespace {
// A picture whose bytes are a file of the page's that has not arrived yet
// is no error: it is decoded once its set is in (PicturesArrived).
SDL_RWops* Bytes(const EmbeddedPicture& p) {
  if (!p.file.empty()) return SDL_RWFromFile(std::string(p.file).c_str(), "rb");
  return SDL_RWFromConstMem(p.png.data(), static_cast<int>(p.png.size()));
}
}  // namespace

DecodedPictures DecodePictures(const std::function<bool(std::string_view)>& skip) {
  DecodedPictures decoded;
  for (const EmbeddedPicture& p : EmbeddedPictures()) {
    if (skip && skip(p.name)) continue;
    SDL_RWops* rw = Bytes(p);
    if (rw == nullptr) continue;
    SurfacePtr s(IMG_LoadTyped_RW(rw, 1, "PNG"));
    if (s == nullptr) {
      PrintError("Lestvomat", "slike " + std::string(p.name) + " ni mogoče prebrati.", IMG_GetError());
      continue;
    }
    decoded.push_back({std::string(p.name), std::move(s), p.density});
  }
  return decoded;
}

int AddPictures(Scene& scene, DecodedPictures pictures) {
  int count = 0;
  for (DecodedPicture& p : pictures) {
    count += scene.AddPicture(p.name, p.surface.get(), p.density);
    p.surface.reset();
  }
  return count;
}

int LoadPictures(Scene& scene) { return AddPictures(scene, DecodePictures()); }

int LoadNewPictures(Scene& scene) {
  return AddPictures(scene, DecodePictures([&](std::string_view name) { return scene.HasPicture(name); }));
}

}  // namespace lestvomat::sdl
