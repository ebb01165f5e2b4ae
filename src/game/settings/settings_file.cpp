#include "game/settings/settings_file.h"

#include "game/files/atomic_file.h"
#include "game/text/lines.h"

namespace lestvomat {
namespace {

constexpr std::string_view kVersionLine = "version=1";
// Far more than any good file holds; a longer one is damaged.
constexpr std::size_t kLimit = 4096;

bool Switch(std::string_view value, std::string_view on, std::string_view off, bool& out) {
  if (value == on) {
    out = true;
  } else if (value == off) {
    out = false;
  } else {
    return false;
  }
  return true;
}

}  // namespace

Settings ParseSettings(std::string_view text) {
  Settings read;
  bool versioned = false, sound = false, display = false;
  for (std::string_view line : SplitLines(text)) {
    if (line.ends_with('\r')) line.remove_suffix(1);  // written on Windows
    if (line.empty() || line.front() == '#') continue;
    // The version comes first: a file of another version is not read at all.
    if (!versioned) {
      if (line != kVersionLine) return {};
      versioned = true;
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return {};
    const std::string_view key = line.substr(0, eq), value = line.substr(eq + 1);
    bool ok = false;
    if (key == "sound" && !sound) {
      ok = sound = Switch(value, "on", "off", read.soundOn);
    } else if (key == "display" && !display) {
      ok = display = Switch(value, "fullscreen", "window", read.fullScreen);
    }
    if (!ok) return {};
  }
  return versioned ? read : Settings{};
}

std::string FormatSettings(const Settings& settings) {
  std::string text = "# Lestvomat: nastavitve\n";
  text += kVersionLine;
  text += settings.soundOn ? "\nsound=on\n" : "\nsound=off\n";
  text += settings.fullScreen ? "display=fullscreen\n" : "display=window\n";
  return text;
}

std::filesystem::path SettingsFile(const GameFiles& files) {
  if (files.highScores.empty()) return {};
  return files.highScores.parent_path() / "settings.txt";
}

Settings LoadSettings(const std::filesystem::path& file) {
  if (file.empty()) return {};
  RemoveLeftoverTemporaries(file);
  const std::optional<std::string> text = ReadSmallFile(file, kLimit);
  if (!text || text->size() > kLimit) return {};
  return ParseSettings(*text);
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings) {
  if (file.empty()) return false;
  MakePrivateFolders(file.parent_path());
  return ReplaceFile(file, FormatSettings(settings));
}

}  // namespace lestvomat
