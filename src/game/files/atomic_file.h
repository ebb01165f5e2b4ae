// The small files the game keeps for a player (the list of the best and what
// sits beside it): read whole, replaced whole, never left half written.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lestvomat {

// The whole file when it is a regular file that can be read and holds at
// most `limit` bytes; otherwise its first limit + 1 bytes, so that the
// caller sees it is too long. Nothing when it cannot be read at all.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t limit);

// Replaces the file with `bytes`. A new file is written beside the old one,
// synced and renamed over it only when complete, so a failure or a crash
// leaves the old file intact. A symbolic link stays: the file it points at
// is the one replaced. False on any failure and for a path that names no
// file.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Moves the file (a link's target, not the link) to its name + `suffix`,
// over an older one of that name. The new name, or nothing on failure.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                              std::string_view suffix);

// A crash between writing and renaming leaves ReplaceFile's temporary file
// (".highscor.dat.XXXXXX") behind. Removes those of `path` older than ten
// minutes: a younger one may be another game's write in progress.
void RemoveLeftoverTemporaries(const std::filesystem::path& path);

// `folder` and any missing folder above it, private to the player (0700) as
// the XDG rules ask. A failure shows when a file in it is written.
void MakePrivateFolders(const std::filesystem::path& folder);

}  // namespace lestvomat
