#include "scores/highscore_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "bank/cvi_mki.h"
#include "text/cp1250.h"

namespace lestvomat {
namespace {

constexpr std::string_view kMagic = "LHS!";

// The whole file when it can be read and is at most `limit` bytes.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(limit + 1, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Makes the rename itself survive a crash; a folder that cannot be synced
// still holds the complete new file.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The list's folder and any missing folder above it, private to the
// player (0700) as the XDG rules ask. A failure shows when the list is written.
void MakeFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  if (folder.empty() || std::filesystem::exists(folder, ec)) return;
  if (folder.has_relative_path() && folder.parent_path() != folder) MakeFolders(folder.parent_path());
  ::mkdir(folder.c_str(), 0700);
}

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
  MakeFolders(path.parent_path());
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
  if (!path.has_filename()) return false;  // no place to keep a list
  const std::string bytes = HighScoreBytes(list);
  const std::filesystem::path folder = path.parent_path();
  // Built piece by piece: GCC 12 at -O3 wrongly warns of overlapping copies
  // in "." + name + ".XXXXXX".
  std::string name = ".";
  name += path.filename().string();
  name += ".XXXXXX";
  std::string temp = (folder / name).string();

  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0644) == 0;
  ok = ok && WriteAll(fd, bytes);
  ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

}  // namespace lestvomat
