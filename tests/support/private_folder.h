// Whether a folder the game made for a player's files is private to the
// player: mode 0700 on POSIX, as the XDG rules ask. On Windows the mode bits
// say nothing; the folder's place (%APPDATA%, the player's own) makes it so.
#pragma once

#include <filesystem>

namespace lestvomat::support {

inline bool IsPrivateFolder(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
#ifdef _WIN32
  return fs::is_directory(folder);
#else
  return fs::is_directory(folder) &&
         (fs::status(folder).permissions() & fs::perms::all) == fs::perms::owner_all;
#endif
}

}  // namespace lestvomat::support
