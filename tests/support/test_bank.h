// A small memory.sys for scenario tests, written with the game's own encoder.
// On level L, record r (from 0) asks "Vprašanje L.r?" and its right answer
// is "Pravilno L.r", the one the half keeps "Druga L.r".
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/bank/bank_encoder.h"
#include "game/bank/bank_file.h"
#include "game/bank/char_code.h"
#include "game/text/cp1250.h"

namespace lestvomat::support {

inline BankRecord TestRecord(int level, int r) {
  const std::string id = std::to_string(level) + "." + std::to_string(r);
  return {Utf8ToCp1250("Vprašanje " + id + "?"),
          {"Pravilno " + id, "Druga " + id, "Tretja " + id, Utf8ToCp1250("Četrta " + id)}};
}

inline void WriteTestBank(const std::filesystem::path& folder, int perLevel = 3) {
  std::array<std::vector<BankRecord>, 16> levels;
  for (int level = 1; level <= 15; ++level) {
    for (int r = 0; r < perLevel; ++r) levels[level].push_back(TestRecord(level, r));
  }
  const BankImage image = EncodeBank(levels, BuildCharCode(CharCodeList));
  if (!image.ok()) throw std::runtime_error(image.error);
  std::ofstream(folder / "memory.sys", std::ios::binary) << image.bytes;
}

// A fresh, empty folder of the running test's own.
inline std::filesystem::path FreshFolder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("lestvomat-") + test->test_suite_name() + "-" + test->name() +
                     "-" + std::to_string(::getpid());
  for (char& c : name) {
    if (c == '/') c = '_';  // parameterised tests
  }
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// A fresh folder that goes again with the guard, on every way out of the
// test, a failed ASSERT included. It is the folder's path, so it stands
// wherever a path does.
class TempFolder : public std::filesystem::path {
 public:
  TempFolder() : path(FreshFolder()) {}
  ~TempFolder() {
    std::error_code ec;
    // A test may have taken the folder's own permissions away.
    std::filesystem::permissions(*this, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(*this, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
};

}  // namespace lestvomat::support
