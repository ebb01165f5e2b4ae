// What a save asks of the system, in order. This test program defines
// fsync, fdatasync and rename itself: the game's code linked into it calls
// these, which note the call and pass it on to the C library's. A power cut
// is the only other way to see a missing sync, so the order is pinned here:
// the new file synced, then renamed over the old one, then its folder synced.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/files/atomic_file.h"
#include "game/scores/highscore_file.h"
#include "game/settings/settings_file.h"
#include "support/test_bank.h"

namespace {

struct Call {
  std::string what;  // "sync" or "rename"
  std::string path;  // the file synced, or renamed from
  std::string to;    // renamed to
};

bool recording = false;
std::vector<Call> calls;

std::string PathOf(int fd) {
  char target[4096];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target);
  return n < 0 ? std::string() : std::string(target, static_cast<std::size_t>(n));
}

template <typename F>
F Real(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int fsync(int fd) {
  if (recording) calls.push_back({"sync", PathOf(fd), ""});
  static const auto real = Real<int (*)(int)>("fsync");
  return real(fd);
}

int fdatasync(int fd) {
  if (recording) calls.push_back({"sync", PathOf(fd), ""});
  static const auto real = Real<int (*)(int)>("fdatasync");
  return real(fd);
}

int rename(const char* from, const char* to) noexcept {
  if (recording) {
    calls.push_back({"rename", std::filesystem::absolute(from).lexically_normal().string(),
                     std::filesystem::absolute(to).lexically_normal().string()});
  }
  static const auto real = Real<int (*)(const char*, const char*)>("rename");
  return real(from, to);
}

}  // extern "C"

namespace lestvomat {
namespace {

namespace fs = std::filesystem;

TEST(SaveOrder, TheNewFileIsSyncedBeforeItReplacesTheOldAndTheFolderAfter) {
  const support::TempFolder folder;
  const fs::path list = folder / "highscor.dat", settings = folder / "settings.txt";
  ASSERT_TRUE(WriteHighScores(list, DefaultHighScores()));
  struct Case {
    const char* what;
    fs::path file;
    std::function<bool()> save;
  };
  const Case cases[] = {
      {"the list", list, [&] { return WriteHighScores(list, DefaultHighScores()); }},
      {"the settings", settings, [&] { return SaveSettings(settings, Settings{false, false}); }},
      {"asked.txt", folder / "asked.txt", [&] { return ReplaceFile(folder / "asked.txt", "x\n"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    calls.clear();
    recording = true;
    const bool saved = c.save();
    recording = false;
    ASSERT_TRUE(saved);
    std::string seen;
    for (const Call& call : calls) seen += call.what + " " + call.path + " " + call.to + "\n";
    // The one rename, of a temporary file beside the kept one over it.
    std::size_t renamed = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      if (calls[i].what == "rename") {
        EXPECT_EQ(renamed, calls.size()) << "renamed twice:\n" << seen;
        renamed = i;
      }
    }
    ASSERT_LT(renamed, calls.size()) << "never renamed:\n" << seen;
    const Call& rename = calls[renamed];
    EXPECT_EQ(rename.to, c.file.string());
    EXPECT_EQ(fs::path(rename.path).parent_path(), c.file.parent_path());
    bool fileSynced = false, folderSynced = false;
    for (std::size_t i = 0; i < renamed; ++i) {
      fileSynced = fileSynced || (calls[i].what == "sync" && calls[i].path == rename.path);
    }
    for (std::size_t i = renamed + 1; i < calls.size(); ++i) {
      folderSynced = folderSynced || (calls[i].what == "sync" && calls[i].path == folder.string());
    }
    EXPECT_TRUE(fileSynced) << "the new file is not synced before the rename:\n" << seen;
    EXPECT_TRUE(folderSynced) << "the folder is not synced after the rename:\n" << seen;
  }
}

}  // namespace
}  // namespace lestvomat
