#include "scores/highscore_file.h"

#include <system_error>

#include "bank/cvi_mki.h"
#include "files/atomic_file.h"
#include "text/cp1250.h"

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

void EnsureHighScoreFile(const std::filesystem::path& path) {
  if (!path.has_filename()) return;
  MakePrivateFolders(path.parent_path());
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return;
  if (std::filesystem::exists(path, ec)) {
    const auto bytes = ReadSmallFile(path, kHighScoreFileSize);
    if (!bytes) return;  // there but unreadable: not ours to replace
    if (ParseHighScores(*bytes)) return;
  }
  WriteHighScores(path, DefaultHighScores());  // a failure leaves things as they are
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

}  // namespace lestvomat
