// SDL's resources as owners: each frees itself, once, in the right order
// given by where it is declared. A null handle frees nothing.
#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_ttf.h>

namespace lestvomat::sdl {

template <auto Free>
struct FreeWith {
  template <typename T>
  void operator()(T* p) const {
    if (p != nullptr) Free(p);
  }
};

using WindowPtr = std::unique_ptr<SDL_Window, FreeWith<&SDL_DestroyWindow>>;
using RendererPtr = std::unique_ptr<SDL_Renderer, FreeWith<&SDL_DestroyRenderer>>;
using TexturePtr = std::unique_ptr<SDL_Texture, FreeWith<&SDL_DestroyTexture>>;
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeWith<&SDL_FreeSurface>>;
using FontPtr = std::unique_ptr<TTF_Font, FreeWith<&TTF_CloseFont>>;

}  // namespace lestvomat::sdl
