#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "game/files/file_lock.h"

namespace lestvomat {

FileLock::FileLock(const std::filesystem::path& file) {
  // Games reaching one list through different links take one lock: the
  // one beside the list itself.
  std::error_code ec;
  std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
  if (ec) real = file;
  const int fd = ::open(LockFileOf(real).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return;
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    ::close(fd);
    return;
  }
  handle_ = fd;
}

FileLock::~FileLock() {
  if (handle_ >= 0) ::close(static_cast<int>(handle_));  // closing releases the lock
}

}  // namespace lestvomat
