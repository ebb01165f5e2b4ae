// highscor.dat: the ten best games, 204 bytes: "LHS!" and ten rows of a
// 16-byte name (each byte = Windows-1250 code - NameShift) and two MKI
// numbers, Seconds and Level. Opened, used and closed within each call.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lestvomat {

struct HighScoreEntry {
  std::string Name;  // 16 Windows-1250 characters, space-padded
  std::int16_t Seconds = 0;
  std::int16_t Level = 0;
  bool operator==(const HighScoreEntry&) const = default;
};

using HighScoreList = std::array<HighScoreEntry, 10>;  // place 1 first

inline constexpr std::size_t kHighScoreFileSize = 204;
inline constexpr std::size_t kHighScoreNameLength = 16;

// 32, so that a space, the lowest character a name holds, is byte 0 and a
// name byte of 224 or more cannot come from any character: such a file has
// been damaged.
inline constexpr int NameShift = 32;

// "(nihče...)" and six spaces, Windows-1250.
extern const std::string DefaultHighScoreName;

HighScoreList DefaultHighScores();

// The file's bytes for a list. Names are cut or space-padded to 16
// characters; a character below NameShift (a control character) has no
// byte and is stored as a space.
std::string HighScoreBytes(const HighScoreList& list);

// The list in `bytes`, or nothing when they are not a 204-byte file or a
// name byte + NameShift exceeds 255. The magic is not compared.
std::optional<HighScoreList> ParseHighScores(std::string_view bytes);

// At start-up: makes the file's folder if it is missing (0700), removes the
// temporary files a crash left beside it, leaves a readable 204-byte file
// alone and replaces anything else (missing, another length, damaged names)
// by the default list. A replaced file that held anything is first set
// aside as "highscor.dat.bad" (over an older one), for its rows may still
// be worth something; its new name is returned then. Never fails: a
// directory in the way or a read-only folder leaves things as they are.
std::optional<std::filesystem::path> EnsureHighScoreFile(const std::filesystem::path& path);

// The ten rows; a file that is missing, unreadable or damaged reads as the
// default list.
HighScoreList ReadHighScores(const std::filesystem::path& path);

// The ten rows as the file holds them, the default list when there is no
// file, or nothing when a file is there but cannot be read or is damaged:
// such a file must not be replaced by a list that holds none of its rows.
std::optional<HighScoreList> ReadStoredHighScores(const std::filesystem::path& path);

// Replaces the file whole. A new file is written beside the old one, synced
// and renamed over it only when complete, so a failure leaves the old list
// intact. False on any failure (the caller tells the player), and for an
// empty path: a list with nowhere to be kept.
bool WriteHighScores(const std::filesystem::path& path, const HighScoreList& list);

// What became of a new entry.
enum class EntryOutcome {
  Written,  // in the list at `place`
  NoPlace,  // other games took every place above it meanwhile; the list is unchanged
  Failed,   // the list could not be read or written; it is unchanged
};
struct EntryResult {
  EntryOutcome outcome = EntryOutcome::Failed;
  int place = 0;  // 1..10 when written
};

// Adds one finished game to the list as it is stored now, under the list's
// lock: another game sharing the file may have written since this one read
// it, so the list is read again, the entry placed where it now belongs and
// the list written, with no other game in between.
EntryResult AddHighScore(const std::filesystem::path& path, const HighScoreEntry& entry);

}  // namespace lestvomat
