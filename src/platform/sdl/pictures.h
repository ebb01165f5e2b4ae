// The game's pictures, decoded with SDL2_image: built into the executable,
// or in the browser the files of the sets the page has fetched.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdl/handles.h"
#include "platform/sdl/scene.h"

namespace lestvomat::sdl {

struct DecodedPicture {
  std::string name;
  SurfacePtr surface;
  int density = 1;  // its pixels to a unit of the scene
};
using DecodedPictures = std::vector<DecodedPicture>;

// Every built-in picture that decodes and that `skip` does not name (the
// browser's: that is in the page's files by now). Needs no window or
// renderer, so the platform runs it on a second thread while the renderer
// is being made.
DecodedPictures DecodePictures(const std::function<bool(std::string_view)>& skip = {});

// Makes the textures of decoded pictures in `scene`, freeing each surface
// once it is a texture; the number added.
int AddPictures(Scene& scene, DecodedPictures pictures);

// Decodes every built-in picture into `scene`; the number decoded.
int LoadPictures(Scene& scene);
// Decodes the pictures `scene` lacks that have come since (the browser's
// sets fetched after the start); the number added.
int LoadNewPictures(Scene& scene);

}  // namespace lestvomat::sdl
