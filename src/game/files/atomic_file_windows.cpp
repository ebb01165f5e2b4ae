// The small files on Windows. rename() there refuses to replace a file that
// exists, so every save after the first would fail: the new file replaces
// the old with MoveFileExW instead, after it is flushed to the disk.
#include <windows.h>
// windows.h names its own ReplaceFile(A/W) by a macro.
#undef ReplaceFile

#include <algorithm>
#include <chrono>
#include <string>
#include <system_error>

#include "game/files/atomic_file.h"

namespace lestvomat {
namespace {

// Writes in chunks of at most 1 MiB, as WriteFile takes a DWORD count; a call that reports zero
// bytes written ends the loop with false instead of spinning.
bool WriteAll(HANDLE file, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

// ReplaceFile's temporary names: ".<file>.<process>.<attempt>".
bool IsTemporaryOf(const std::wstring& name, const std::wstring& file) {
  const std::wstring prefix = L"." + file + L".";
  // For "highscor.dat", ".highscor.dat.4120.7" matches: what follows the prefix must be two
  // non-empty digit runs split at its first dot, so any further dot fails.
  if (name.size() <= prefix.size() || name.rfind(prefix, 0) != 0) return false;
  const std::wstring rest = name.substr(prefix.size());
  const auto dot = rest.find(L'.');
  const auto digits = [](const std::wstring& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
  };
  return dot != std::wstring::npos && digits(rest.substr(0, dot)) && digits(rest.substr(dot + 1));
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  if (!path.has_filename()) return false;
  // The temporary sits in the target's own folder, and the process number keeps two games from
  // reaching for the same name.
  const std::wstring stem =
      (path.parent_path() / (L"." + path.filename().wstring())).wstring() + L"." +
      std::to_wstring(GetCurrentProcessId()) + L".";
  std::wstring temp;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temp = stem + std::to_wstring(attempt);
    // CREATE_NEW fails when the name is taken, which moves on to the next attempt; share mode 0
    // keeps other handles out while the file is written.
    file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
    // Any other error, such as a missing folder or no right to write, ends the save at once rather
    // than trying more names.
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteAll(file, bytes) && FlushFileBuffers(file);
  // The handle is closed even after a failed write, and a failed close fails the save too.
  ok = CloseHandle(file) && ok;
  ok = ok && MoveFileExW(temp.c_str(), path.wstring().c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  // Whichever step failed, the temporary is deleted so nothing half written stays behind.
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}

std::optional<std::filesystem::path> SetAside(const std::filesystem::path& path,
                                              std::string_view suffix) {
  // The path is moved as named, with no link resolved first, and an older file of the new name is
  // replaced.
  if (!path.has_filename()) return std::nullopt;
  std::filesystem::path aside = path;
  aside += std::string(suffix);
  if (!MoveFileExW(path.wstring().c_str(), aside.wstring().c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return std::nullopt;
  }
  return aside;
}

void RemoveLeftoverTemporaries(const std::filesystem::path& path) {
  namespace fs = std::filesystem;
  if (!path.has_filename()) return;
  const fs::path folder = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  const std::wstring file = path.filename().wstring();
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(10);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryEc;
    if (!IsTemporaryOf(it->path().filename().wstring(), file)) continue;
    if (!it->is_regular_file(entryEc)) continue;
    const auto written = it->last_write_time(entryEc);
    if (!entryEc && written < cutoff) fs::remove(it->path(), entryEc);
  }
}

// %APPDATA% is the player's own already.
void MakePrivateFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  // create_directories makes every missing folder above; the error code keeps a failure from
  // throwing.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
}

}  // namespace lestvomat
