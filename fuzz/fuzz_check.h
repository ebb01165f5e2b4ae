// What the fuzz targets share: a check that stops the run with the broken
// property named, and a scratch folder of the process's own for the targets
// that go through real files.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#define FUZZ_CHECK(cond)                                                              \
  do {                                                                                \
    if (!(cond)) {                                                                    \
      std::fprintf(stderr, "property broken: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
      std::abort();                                                                   \
    }                                                                                 \
  } while (0)

namespace lestvomat::fuzz {

// Made once per process, in the folder that LESTVOMAT_FUZZ_SCRATCH names
// when it names one: fuzz/run.sh makes it and removes it on every way out,
// a crash included, which an exit handler here would miss. Run by hand, a
// target makes its own, in memory when /dev/shm exists (a file is written
// on every input), and removes it at a normal exit; never destroyed before
// that, so the exit handler still finds it.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path* folder = [] {
    std::error_code ec;
    if (const char* given = std::getenv("LESTVOMAT_FUZZ_SCRATCH"); given && *given) {
      auto* dir = new std::filesystem::path(given);
      std::filesystem::create_directories(*dir);
      return dir;
    }
    std::filesystem::path base = "/dev/shm";
    if (!std::filesystem::is_directory(base, ec)) base = std::filesystem::temp_directory_path();
    auto* dir = new std::filesystem::path(base / ("lestvomat-fuzz-" + std::to_string(::getpid())));
    std::filesystem::create_directories(*dir);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(*folder, ignored);
    });
    return dir;
  }();
  return *folder;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  FUZZ_CHECK(out.good());
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace lestvomat::fuzz
