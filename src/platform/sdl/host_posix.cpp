// The game's surroundings on Linux (and the browser's POSIX emulation).
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/sdl/host.h"
#include "platform/sdl/process.h"

namespace lestvomat::sdl {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    home = found->pw_dir;
  }
  return home;
}

}  // namespace

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

Surroundings ReadSurroundings(const char* dataFromExecutable) {
  Surroundings where;
  std::error_code ec;
  where.workingDir = fs::current_path(ec);
  where.workingDirHoldsBank =
      fs::symlink_status(where.workingDir / "memory.sys", ec).type() != fs::file_type::not_found &&
      !ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) where.executableDir = exe.parent_path();
  where.dataFromExecutable = dataFromExecutable;
  where.xdgDataHome = Environment("XDG_DATA_HOME");
  where.home = HomeFolder();
  return where;
}

bool TellPlayer(const std::string& utf8, bool mistake) {
  FILE* stream = mistake ? stderr : stdout;
  std::fputs(utf8.c_str(), stream);
  if (std::fflush(stream) != 0 || std::ferror(stream)) {
    std::perror("lestvomat");
    return false;
  }
  return true;
}

std::tm LocalTime(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

const char* MixerLibraryName() { return "libSDL2_mixer-2.0.so.0"; }

void KeepLibrariesLoadedForTheLeakChecker() {
#if defined(__SANITIZE_ADDRESS__)
  std::vector<std::string> names;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* out) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
        }
        return 0;
      },
      &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

}  // namespace lestvomat::sdl
