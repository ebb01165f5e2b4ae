// The font lookup of the Linux build: the system's fonts through fontconfig.
#include <fontconfig/fontconfig.h>

#include <strings.h>

#include "platform/sdl/fonts.h"

namespace lestvomat::sdl {
namespace {

bool HasFamily(FcPattern* match, const std::string& family) {
  FcChar8* name = nullptr;
  for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
    if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) return true;
  }
  return false;
}

bool HasLetters(FcPattern* match) {
  FcCharSet* chars = nullptr;
  if (FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
  for (char32_t c : kNeededLetters) {
    if (!FcCharSetHasChar(chars, c)) return false;
  }
  return true;
}

}  // namespace

std::optional<FontFile> FindFont(const std::string& family, bool bold) {
  if (!FcInit()) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (match == nullptr) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  // fontconfig always answers with something; only the family asked for counts.
  if (HasFamily(match, family) && HasLetters(match) &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    FontFile f;
    f.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &f.index);
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    f.syntheticBold = bold && weight < FC_WEIGHT_DEMIBOLD;
    found = f;
  }
  FcPatternDestroy(match);
  return found;
}

std::string FontAdvice() { return "Namestite Debianov paket fonts-dejavu-core."; }

// The faces are open by path now; fontconfig's caches are not needed.
void EndFontLookup() { FcFini(); }

}  // namespace lestvomat::sdl
