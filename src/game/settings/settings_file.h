// The player's settings, kept beside the list of the best in a small text
// file of `key=value` lines under a version line:
//
//   # Lestvomat: nastavitve
//   version=1
//   sound=on            (on | off)
//   display=fullscreen  (fullscreen | window)
//
// A file that is missing, damaged in any line, or of another version gives
// the defaults, never an error; it is written only when the player changes
// a setting.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "game/launch/game_files.h"

namespace lestvomat {

struct Settings {
  bool soundOn = true;
  bool fullScreen = true;
  bool operator==(const Settings&) const = default;
};

// The file's contents as settings: the defaults unless every line is good.
Settings ParseSettings(std::string_view text);
std::string FormatSettings(const Settings& settings);

// Where the settings are kept: beside the list; empty where the list has no place.
std::filesystem::path SettingsFile(const GameFiles& files);

// The stored settings, or the defaults (at start-up: the temporary files a
// crash left beside the file go).
Settings LoadSettings(const std::filesystem::path& file);
// Replaces the file whole, never half written; false when it could not be.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace lestvomat
