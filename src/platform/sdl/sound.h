// WAV playback with SDL2_mixer: one sound at a time, never blocking, and
// silent rather than failing when a file or the audio device is missing.
#pragma once

#include <map>
#include <string>

struct Mix_Chunk;

namespace lestvomat::sdl {

// The game names its files the Windows way ("sounds\\intro.wav"); the path
// relative to the working directory on this system.
std::string SoundPath(const std::string& gameName);

class Sound {
 public:
  // Opens the audio device when SDL's audio is up; without one the game
  // runs on silently.
  Sound();
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  bool HasDevice() const { return open_; }
  // Halts whatever plays and starts `gameName`, looped if asked. Each file is
  // decoded on its first play and kept.
  void Play(const std::string& gameName, bool loop);

 private:
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // nullptr: missing or broken
};

}  // namespace lestvomat::sdl
