// The font lookup of the builds that ship their fonts (Windows, the
// browser): no fontconfig, but known file names in known folders. The
// game's own fonts/ folder beside it comes first, so it looks the same
// everywhere; then the system's font folder (%WINDIR%\Fonts), where a
// Windows PC has the Lucida Console the labels were made for.
#include <SDL.h>

#include <array>
#include <vector>

#include "platform/sdl/fonts.h"

namespace lestvomat::sdl {
namespace {

struct FamilyFiles {
  const char* family;
  const char* regular;
  const char* bold;  // null: only the regular face exists, made bold by SDL_ttf
};

constexpr std::array kFamilies = {
// The fonts shipped beside the game, from the build's one list of them.
#include "shipped_fonts.inc"
    FamilyFiles{"Lucida Console", "lucon.ttf", nullptr},
};

// Folders in the order they are searched, each ending in a separator.
std::vector<std::string> FontFolders() {
  std::vector<std::string> folders;
  if (char* base = SDL_GetBasePath()) {  // UTF-8, with its separator
    folders.push_back(std::string(base) + "fonts/");
    SDL_free(base);
  }
  if (const char* windows = SDL_getenv("WINDIR"); windows != nullptr && *windows != '\0') {
    folders.push_back(std::string(windows) + "/Fonts/");
  }
  return folders;
}

// Whether the file opens as a font with every letter the game needs.
bool Usable(const std::string& path) {
  const FontPtr font(TTF_OpenFont(path.c_str(), 12));
  return font != nullptr && HasNeededLetters(font.get());
}

}  // namespace

std::optional<FontFile> FindFont(const std::string& family, bool bold) {
  for (const FamilyFiles& f : kFamilies) {
    if (family != f.family) continue;
    const bool synthetic = bold && f.bold == nullptr;
    const char* name = bold && !synthetic ? f.bold : f.regular;
    for (const std::string& folder : FontFolders()) {
      const std::string path = folder + name;
      if (Usable(path)) return FontFile{path, 0, synthetic};
    }
  }
  return std::nullopt;
}

std::string FontAdvice() {
  return "Manjka mapa s pisavami igre (DejaVu Sans, DejaVu Sans Mono);\n"
         "igro znova razpakirajte ali namestite.";
}

void EndFontLookup() {}

}  // namespace lestvomat::sdl
