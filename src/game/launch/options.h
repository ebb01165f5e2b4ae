// The game's command line, read into plain values before SDL starts, so
// that --help and --version work without a display. Texts are UTF-8: they
// go straight to the terminal.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lestvomat {

struct Options {
  bool help = false;     // --help, -h
  bool version = false;  // --version
  bool window = false;   // --window, -w: a window instead of full screen
  std::filesystem::path bank;  // --bank FILE; empty: memory.sys where it always is
};

struct CommandLine {
  Options options;
  std::string error;  // for the player; empty when the line is good
};

// `args` without the program's own name.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// What --help prints.
std::string UsageText();
// Its last paragraph: where the game takes its files from and keeps the
// list, which differs by system (files_place_*.cpp).
std::string WhereFilesAreText();
// What --version prints: the name and the version of the build.
std::string VersionText();

}  // namespace lestvomat
