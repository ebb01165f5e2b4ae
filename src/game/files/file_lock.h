// An exclusive lock that games sharing one folder take around a
// read-change-write of a kept file, so that no game writes over what another
// has just written. The lock lives in a small file of its own beside the
// kept one ("highscor.dat.lock"), since the kept file itself is replaced by
// a rename and a lock on it would go with the old copy.
#pragma once

#include <cstdint>
#include <filesystem>

namespace lestvomat {

class FileLock {
 public:
  // Waits until no other game holds the lock of `file` (of the file a
  // symbolic link points at, beside it). A lock file that cannot be opened
  // (a read-only folder, a folder in its place) leaves the lock not held,
  // and says so on stderr.
  explicit FileLock(const std::filesystem::path& file);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool held() const { return handle_ >= 0; }

  // The lock file that guards `file`, when it is no link.
  static std::filesystem::path LockFileOf(const std::filesystem::path& file);

 private:
  std::intptr_t handle_ = -1;  // a file descriptor, or a HANDLE on Windows
};

}  // namespace lestvomat
