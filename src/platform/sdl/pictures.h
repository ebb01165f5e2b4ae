// The pictures built into the executable, decoded with SDL2_image. A build
// without them (the pictures' library not made yet) has none, and every
// picture control draws as a placeholder.
#pragma once

#include <string_view>

#include <SDL.h>

#include "platform/sdl/scene.h"

namespace lestvomat::sdl {

// Decodes every built-in picture into `scene`; the number decoded.
int LoadPictures(Scene& scene);

// One built-in picture as a new surface (the caller frees it), or nullptr.
SDL_Surface* DecodePicture(std::string_view name);

}  // namespace lestvomat::sdl
