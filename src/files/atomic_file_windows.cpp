// The small files on Windows. rename() there refuses to replace a file that
// exists, so every save after the first would fail: the new file replaces
// the old with MoveFileExW instead, after it is flushed to the disk.
#include <windows.h>
// windows.h names its own ReplaceFile(A/W) by a macro.
#undef ReplaceFile

#include <algorithm>
#include <string>
#include <system_error>

#include "files/atomic_file.h"

namespace lestvomat {
namespace {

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

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  if (!path.has_filename()) return false;
  const std::wstring stem =
      (path.parent_path() / (L"." + path.filename().wstring())).wstring() + L"." +
      std::to_wstring(GetCurrentProcessId()) + L".";
  std::wstring temp;
  HANDLE file = INVALID_HANDLE_VALUE;
  for (int attempt = 0; attempt < 100 && file == INVALID_HANDLE_VALUE; ++attempt) {
    temp = stem + std::to_wstring(attempt);
    file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  if (file == INVALID_HANDLE_VALUE) return false;
  bool ok = WriteAll(file, bytes) && FlushFileBuffers(file);
  ok = CloseHandle(file) && ok;
  ok = ok && MoveFileExW(temp.c_str(), path.wstring().c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) DeleteFileW(temp.c_str());
  return ok;
}

// %APPDATA% is the player's own already.
void MakePrivateFolders(const std::filesystem::path& folder) {
  std::error_code ec;
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
}

}  // namespace lestvomat
