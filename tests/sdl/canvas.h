// A software-rendered 800 x 600 canvas with the game's fonts, for drawing a
// scene or a box and reading its pixels back. Needs no display.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include <SDL.h>

#include "platform/controls.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/painter.h"

namespace lestvomat::sdl::test {

class Canvas {
 public:
  Canvas()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        fonts_(std::make_unique<Fonts>()),
        painter_(std::make_unique<Painter>(renderer_.get(), *fonts_)) {}

  Painter& painter() { return *painter_; }

  Rgb At(int x, int y) const {
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
  }

  // Pixels of the rectangle that are not `background`.
  int CountOtherThan(Rgb background, const SDL_Rect& r) const {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y) {
      for (int x = r.x; x < r.x + r.w; ++x) n += At(x, y) != background;
    }
    return n;
  }

  // The leftmost and rightmost columns of the rectangle holding a pixel
  // other than `background`; {-1, -1} when there is none.
  std::pair<int, int> InkColumns(Rgb background, const SDL_Rect& r) const {
    int first = -1, last = -1;
    for (int x = r.x; x < r.x + r.w; ++x) {
      for (int y = r.y; y < r.y + r.h; ++y) {
        if (At(x, y) != background) {
          if (first < 0) first = x;
          last = x;
          break;
        }
      }
    }
    return {first, last};
  }

 private:
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Painter> painter_;
};

}  // namespace lestvomat::sdl::test
