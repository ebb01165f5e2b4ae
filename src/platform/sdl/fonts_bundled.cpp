// The font lookup of the builds that ship their fonts (the browser): no
// fontconfig, but known file names in the game's own fonts/ folder beside
// it (SDL's base path; "/" in the browser).
#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "platform/sdl/fonts.h"

namespace lestvomat::sdl {
namespace {

struct Shipped {
  const char* family;
  bool bold;
  const char* file;
};

// DejaVu from Debian's fonts-dejavu-core, the files the build copies.
constexpr Shipped kShipped[] = {
    {"DejaVu Sans Mono", false, "DejaVuSansMono.ttf"},
    {"DejaVu Sans Mono", true, "DejaVuSansMono-Bold.ttf"},
    {"DejaVu Sans", false, "DejaVuSans.ttf"},
    {"DejaVu Sans", true, "DejaVuSans-Bold.ttf"},
};

std::string FontFolder() {
  std::string folder;
  if (char* base = SDL_GetBasePath()) {  // with its separator
    folder = base;
    SDL_free(base);
  }
  return folder + "fonts/";
}

}  // namespace

std::optional<FontFile> FindFont(const std::string& family, bool bold) {
  for (const Shipped& s : kShipped) {
    if (family != s.family || bold != s.bold) continue;
    FontFile f;
    f.path = FontFolder() + s.file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(f.path, ec)) return std::nullopt;
    return f;
  }
  return std::nullopt;
}

void EndFontLookup() {}

}  // namespace lestvomat::sdl
