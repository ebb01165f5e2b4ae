// Where the game's files are: the question bank, the sounds and the list of
// the best. One pure function of the options, the environment and the
// executable's folder decides it; main gathers those, and the core and the
// sound player take the paths they are given.
#pragma once

#include <filesystem>
#include <string>

#include "game/launch/options.h"

namespace lestvomat {

struct GameFiles {
  std::filesystem::path bank;        // memory.sys
  std::filesystem::path sounds;      // the folder of the WAV files
  std::filesystem::path highScores;  // highscor.dat; empty: nowhere to keep it
};

// The game folder: memory.sys, sounds/ and highscor.dat side by side.
GameFiles FilesInFolder(const std::filesystem::path& folder);

// What the files' places depend on, read by main from the process.
struct Surroundings {
  std::filesystem::path workingDir;  // absolute
  bool workingDirHoldsBank = false;  // an entry named memory.sys is there, of any kind
  std::filesystem::path executableDir;  // absolute; empty when unknown
  // The installed data folder relative to the executable's folder, as the
  // build installs them ("../share/games/lestvomat").
  std::filesystem::path dataFromExecutable;
  std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
  std::string home;         // $HOME (or the account's home), empty when unknown
};

// A working directory holding memory.sys is the game folder, as the build
// folder and the tests use it. Otherwise the bank and the sounds come from
// the installed data folder, and the list is kept in
// $XDG_DATA_HOME/lestvomat/ (~/.local/share/lestvomat/ when that is unset
// or not absolute). --bank replaces only the bank.
GameFiles LocateGameFiles(const Options& options, const Surroundings& where);

}  // namespace lestvomat
