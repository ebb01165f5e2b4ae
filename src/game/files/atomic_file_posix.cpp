#include "game/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>
#include <vector>

namespace lestvomat {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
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

namespace fs = std::filesystem;

// The file a chain of symbolic links ends at (the path itself when it is no
// link); nothing for a loop or a link that cannot be read.
std::optional<fs::path> FinalTarget(const fs::path& path) {
  fs::path at = path;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) return at;
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) return std::nullopt;
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  return std::nullopt;
}

// mkstemp's six characters.
bool IsTemporaryOf(const std::string& name, const std::string& file) {
  const std::string prefix = "." + file + ".";
  if (name.size() != prefix.size() + 6 || name.rfind(prefix, 0) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
                     });
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& given, std::string_view bytes) {
  if (!given.has_filename()) return false;
  // Renaming over a link would replace the link and leave its target old.
  const std::optional<fs::path> target = FinalTarget(given);
  if (!target || !target->has_filename()) return false;
  const fs::path& path = *target;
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

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                              std::string_view suffix) {
  const std::optional<fs::path> target = FinalTarget(path);
  if (!target || !target->has_filename()) return std::nullopt;
  fs::path aside = *target;
  aside += std::string(suffix);
  if (::rename(target->c_str(), aside.c_str()) != 0) return std::nullopt;
  SyncFolder(target->parent_path());
  return aside;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
  const std::optional<fs::path> target = FinalTarget(path);
  if (!target || !target->has_filename()) return;
  const fs::path folder = target->parent_path().empty() ? fs::path(".") : target->parent_path();
  const std::string file = target->filename().string();
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(10);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryEc;
    if (!IsTemporaryOf(it->path().filename().string(), file)) continue;
    if (!it->is_regular_file(entryEc) || it->is_symlink(entryEc)) continue;
    const auto written = it->last_write_time(entryEc);
    if (!entryEc && written < cutoff) fs::remove(it->path(), entryEc);
  }
}

namespace {

// Makes `folder` and what is missing above it, noting each folder made.
void MakeFolders(const fs::path& folder, std::vector<fs::path>& made) {
  std::error_code ec;
  if (folder.empty() || fs::exists(folder, ec)) return;
  if (folder.has_relative_path() && folder.parent_path() != folder) {
    MakeFolders(folder.parent_path(), made);
  }
  if (::mkdir(folder.c_str(), 0700) == 0) made.push_back(folder);
}

}  // namespace

void MakePrivateFolders(const std::filesystem::path& folder) {
  std::vector<fs::path> made;
  MakeFolders(folder, made);
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return;
  // A path too long for the system, say: no empty folders left behind.
  for (auto it = made.rbegin(); it != made.rend(); ++it) ::rmdir(it->c_str());
}

}  // namespace lestvomat
