// Small drawing helpers over an SDL_Renderer: filled and rounded boxes and
// single lines of text. Text textures are kept, since the same captions are
// drawn frame after frame.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/controls.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/handles.h"

namespace lestvomat::sdl {

// Drawing rounds fractional positions to whole pixels.
int Px(double v);

class Painter {
 public:
  Painter(SDL_Renderer* renderer, Fonts& fonts);
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  Fonts& fonts() const { return fonts_; }

  int TextWidth(TTF_Font* font, const std::string& utf8);
  static int LineHeight(TTF_Font* font) { return TTF_FontLineSkip(font); }
  // One line with its top left at (x, y); `clip` limits it when given.
  void Text(TTF_Font* font, const std::string& utf8, Rgb color, int x, int y,
            const SDL_Rect* clip = nullptr);

  void Fill(const SDL_Rect& r, Rgb color, std::uint8_t alpha = 255);
  void Frame(const SDL_Rect& r, Rgb color, int thickness = 1);
  // A box with round corners, `border` pixels of `edge` around a vertical
  // gradient from `top` to `bottom`.
  void RoundedBox(const SDL_Rect& r, int radius, Rgb top, Rgb bottom, Rgb edge, int border = 1);

 private:
  struct Cached {
    TexturePtr texture;
    int w, h;
  };
  const Cached* Render(TTF_Font* font, const std::string& utf8, Rgb color);

  SDL_Renderer* renderer_;
  Fonts& fonts_;
  std::unordered_map<std::string, Cached> cache_;
};

}  // namespace lestvomat::sdl
