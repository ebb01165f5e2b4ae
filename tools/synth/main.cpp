// lestvomat_synth OUTDIR [FILE...]: writes the game's sounds into OUTDIR
// (all of them when no names are given).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "synth.h"

// Renders each sound named on the command line, or every entry of synth::sounds() when none is
// named, into OUTDIR, creating it if needed. Each file is written to name.part and then renamed
// onto the final name, so a write that fails throws before the final path is touched. Exits 2 on
// bad usage, 1 on any exception and 0 on success.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: lestvomat_synth OUTDIR [FILE...]\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::vector<std::string> names(argv + 2, argv + argc);
  if (names.empty())
    for (const auto& s : synth::sounds()) names.push_back(s.file);
  try {
    std::filesystem::create_directories(dir);
    for (const std::string& name : names) {
      const auto bytes = synth::renderWav(name);
      const auto path = dir / name;
      const auto tmp = dir / (name + ".part");
      {
        std::ofstream out(tmp, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + tmp.string());
      }
      std::filesystem::rename(tmp, path);
    }
  } catch (const std::exception& e) {
    std::cerr << "lestvomat_synth: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
