// What the benchmarks share: a game folder of their own holding a bank of
// long questions, written with the game's own encoder.
#pragma once

#include <stdlib.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/bank/bank_encoder.h"
#include "game/bank/bank_file.h"
#include "game/bank/char_code.h"
#include "game/text/cp1250.h"

namespace lestvomat::bench {

inline constexpr int kFullLevel = 15;  // holds kMaxLevelRecords questions

// A question as long as the question label takes (two lines of about 60
// characters) and answers as long as theirs (23), with č, š, ž and € in
// them, so that decoding and drawing do their full work.
inline BankRecord LongRecord(int level, int r) {
  char id[16];
  std::snprintf(id, sizeof id, "%02d.%03d", level, r);
  const std::string q = std::string("Vprašanje ") + id +
                        ": kateri od štirih odgovorov spodaj je|"
                        "pravilen, ko gre za ceno čaja, žemlje in češenj v €?";
  return {Utf8ToCp1250(q),
          {Utf8ToCp1250(std::string("Pravilno ") + id + " češnje"),
           Utf8ToCp1250(std::string("Druga ") + id + " žemlja €"),
           Utf8ToCp1250(std::string("Tretja ") + id + " šiv_ka"),
           Utf8ToCp1250(std::string("Četrta ") + id + " mačka")}};
}

// memory.sys in `folder`: the full level holds 155 long questions, every
// other level 10 (more would push the full level's start past the index).
inline void WriteLongBank(const std::filesystem::path& folder) {
  std::array<std::vector<BankRecord>, 16> levels;
  for (int level = 1; level <= kBankLevels; ++level) {
    const int n = level == kFullLevel ? kMaxLevelRecords : 10;
    for (int r = 0; r < n; ++r) levels[level].push_back(LongRecord(level, r));
  }
  const BankImage image = EncodeBank(levels, BuildCharCode(CharCodeList));
  if (!image.ok()) throw std::runtime_error("bench bank: " + image.error);
  std::ofstream(folder / "memory.sys", std::ios::binary) << image.bytes;
}

// A fresh folder under the temporary directory, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lestvomat-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace lestvomat::bench
