/*
 * Appends ".lock" to the full file name, for both systems' locks.
 */
#include "game/files/file_lock.h"

namespace lestvomat {

std::filesystem::path FileLock::LockFileOf(const std::filesystem::path& file) {
  std::filesystem::path lock = file;
  lock += ".lock";
  return lock;
}

}  // namespace lestvomat
