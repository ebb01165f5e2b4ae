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
// leaves the old file intact. False on any failure and for a path that
// names no file.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// `folder` and any missing folder above it, private to the player (0700) as
// the XDG rules ask. A failure shows when a file in it is written.
void MakePrivateFolders(const std::filesystem::path& folder);

}  // namespace lestvomat
