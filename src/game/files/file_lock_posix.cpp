#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "game/files/file_lock.h"

namespace lestvomat {

FileLock::FileLock(const std::filesystem::path& file) {
  // Games reaching one list through different links take one lock: the
  // one beside the list itself.
  std::error_code ec;
  std::filesystem::path real = std::filesystem::weakly_canonical(file, ec);
  if (ec) real = file;
  const std::filesystem::path lockFile = LockFileOf(real);
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    // The write goes on unguarded; whoever wonders about a lost entry
    // finds why here.
    std::fprintf(stderr, "lestvomat: ključavnice %s ni mogoče odpreti (%s); seznam bo shranjen brez nje.\n",
                 lockFile.c_str(), std::strerror(errno));
    return;
  }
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
