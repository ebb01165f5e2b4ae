// Makes a folder read-only for this process while it lives, or says why it
// cannot. Root writes through permission bits, so as root the folder is
// bind-mounted read-only onto itself in a mount namespace of this process's
// own; the rest of the machine never sees it.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

namespace lestvomat::support {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    namespace fs = std::filesystem;
    if (::geteuid() != 0) {
      fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
      chmodded_ = true;
    } else if (::unshare(CLONE_NEWNS) != 0) {
      why_ = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
      return;
    } else if (!KeepMountsPrivate(folder_) ||
               ::mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      why_ = std::string("a bind mount: ") + std::strerror(errno);
      return;
    } else {
      mounted_ = true;
      if (::mount(nullptr, folder_.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        why_ = std::string("remounting read-only: ") + std::strerror(errno);
        return;
      }
    }
    if (std::ofstream(folder_ / "probe")) {
      fs::remove(folder_ / "probe");
      why_ = "the folder still takes new files";
    }
  }
  ~ReadOnlyFolder() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    if (chmodded_) std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // Empty when the folder is read-only.
  const std::string& why() const { return why_; }

 private:
  // The bind mount must not reach the machine's own namespace, so the mounts
  // it goes under are made private first: all of them from "/", or, in a
  // chroot whose "/" is no mount point (EINVAL), from the nearest ancestor of
  // the folder that is one.
  static bool KeepMountsPrivate(const std::filesystem::path& folder) {
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return true;
    for (std::filesystem::path p = folder; errno == EINVAL && p != p.root_path(); p = p.parent_path()) {
      if (::mount("none", p.c_str(), nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) return true;
    }
    return false;
  }

  std::filesystem::path folder_;
  std::string why_;
  bool mounted_ = false;
  bool chmodded_ = false;
};

}  // namespace lestvomat::support
