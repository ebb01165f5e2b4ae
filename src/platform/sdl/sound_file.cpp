#include "platform/sdl/sound.h"

namespace lestvomat::sdl {

std::string ShippedSoundFile(const std::string& name) {
  // The build names the form its sounds ship in (LESTVOMAT_SOUND_FORMAT):
  // the synthesizer's WAVs on the desktop, Vorbis where the game carries
  // its own files (OGG on Windows, WebM in the browser).
  const std::string wav = ".wav";
  if (!name.ends_with(wav)) return name;
  return name.substr(0, name.size() - wav.size()) + "." LESTVOMAT_SOUND_FORMAT;
}

std::filesystem::path SoundPath(const std::string& name, const std::filesystem::path& folder) {
  return folder / ShippedSoundFile(name);
}

}  // namespace lestvomat::sdl
