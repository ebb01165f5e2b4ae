#include "game/scores/highscore_file.h"

#include <climits>

#include <system_error>

#include "game/bank/cvi_mki.h"
#include "game/files/atomic_file.h"
#include "game/files/file_lock.h"
#include "game/scores/ranking.h"
#include "game/text/cp1250.h"

namespace lestvomat {
namespace {

constexpr std::string_view kMagic = "LHS!";

}  // namespace

const std::string DefaultHighScoreName = "(nihče...)      "_w;

HighScoreList DefaultHighScores() {
  HighScoreList list;
  for (HighScoreEntry& entry : list) entry = {DefaultHighScoreName, 0, 0};
  return list;
}

std::string HighScoreBytes(const HighScoreList& list) {
  std::string bytes(kMagic);
  for (const HighScoreEntry& entry : list) {
    for (std::size_t i = 0; i < kHighScoreNameLength; ++i) {
      int code = i < entry.Name.size() ? static_cast<unsigned char>(entry.Name[i]) : ' ';
      if (code < NameShift) code = ' ';
      bytes += static_cast<char>(code - NameShift);
    }
    bytes += MKI(entry.Seconds);
    bytes += MKI(entry.Level);
  }
  return bytes;
}

std::optional<HighScoreList> ParseHighScores(std::string_view bytes) {
  if (bytes.size() != kHighScoreFileSize) return std::nullopt;
  HighScoreList list;
  std::size_t at = kMagic.size();
  for (HighScoreEntry& entry : list) {
    entry.Name.clear();
    for (std::size_t i = 0; i < kHighScoreNameLength; ++i, ++at) {
      const int code = static_cast<unsigned char>(bytes[at]) + NameShift;
      if (code > 255) return std::nullopt;
      entry.Name += static_cast<char>(code);
    }
    entry.Seconds = CVI(bytes.substr(at, 2));
    entry.Level = CVI(bytes.substr(at + 2, 2));
    at += 4;
  }
  return list;
}

std::optional<std::filesystem::path> EnsureHighScoreFile(const std::filesystem::path& path) {
  if (!path.has_filename()) return std::nullopt;
  // A name the system cannot take whole: nothing to make folders for.
  if (path.native().size() >= PATH_MAX) return std::nullopt;
  MakePrivateFolders(path.parent_path());
  RemoveLeftoverTemporaries(path);
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::optional<std::filesystem::path> aside;
  if (std::filesystem::exists(path, ec)) {
    const auto bytes = ReadSmallFile(path, kHighScoreFileSize);
    if (!bytes) return std::nullopt;  // there but unreadable: not ours to replace
    if (ParseHighScores(*bytes)) return std::nullopt;
    if (!bytes->empty()) {
      aside = SetAside(path, ".bad");
      if (!aside) return std::nullopt;  // never replaced without a copy
    }
  }
  WriteHighScores(path, DefaultHighScores());  // a failure leaves things as they are
  return aside;
}

HighScoreList ReadHighScores(const std::filesystem::path& path) {
  return ReadStoredHighScores(path).value_or(DefaultHighScores());
}

std::optional<HighScoreList> ReadStoredHighScores(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return DefaultHighScores();
  if (ec) return std::nullopt;
  if (const auto bytes = ReadSmallFile(path, kHighScoreFileSize)) return ParseHighScores(*bytes);
  return std::nullopt;
}

bool WriteHighScores(const std::filesystem::path& path, const HighScoreList& list) {
  return ReplaceFile(path, HighScoreBytes(list));
}

EntryResult AddHighScore(const std::filesystem::path& path, const HighScoreEntry& entry) {
  if (!path.has_filename()) return {};
  const FileLock lock(path);
  std::optional<HighScoreList> list = ReadStoredHighScores(path);
  if (!list) return {};
  const int place = FindPlace(*list, entry.Level, entry.Seconds);
  if (place == 0) return {EntryOutcome::NoPlace, 0};
  InsertEntry(*list, place, entry);
  if (!WriteHighScores(path, *list)) return {};
  return {EntryOutcome::Written, place};
}

}  // namespace lestvomat
