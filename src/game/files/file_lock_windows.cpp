// The list's lock on Windows: LockFileEx on the lock file beside the list,
// released when the handle closes (and by Windows when a game dies).
#include <windows.h>

#include <cstdio>

#include "game/files/file_lock.h"

namespace lestvomat {

FileLock::FileLock(const std::filesystem::path& file) {
  const HANDLE h = CreateFileW(LockFileOf(file).wstring().c_str(), GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                               OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    // No path: one the code page cannot hold would throw here.
    std::fprintf(stderr, "lestvomat: ključavnice seznama ni mogoče odpreti (napaka %lu); seznam bo shranjen brez nje.\n",
                 static_cast<unsigned long>(GetLastError()));
    return;
  }
  OVERLAPPED whole{};
  if (!LockFileEx(h, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
    CloseHandle(h);
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(h);
}

FileLock::~FileLock() {
  if (handle_ >= 0) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace lestvomat
