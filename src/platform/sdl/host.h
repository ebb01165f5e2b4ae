// What differs between the systems the game runs on, apart from the fonts
// (fonts.h) and the files (files/): one header, a file per system
// (host_posix.cpp, host_windows.cpp), each called once or twice by main or
// the SDL layer.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "game/launch/game_files.h"

namespace lestvomat::sdl {

// The command line after the program's name, in UTF-8. Called by main first.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Where the game runs: the working folder, the executable's folder, where
// the player's files go. `dataFromExecutable` is the installed data folder
// relative to the executable's. Called by main before SDL starts.
Surroundings ReadSurroundings(const char* dataFromExecutable);

// Shows a text the player asked for (--help, --version) or a mistake on the
// command line, where the player started the game from: the terminal, or on
// Windows the console of cmd.exe or, from Explorer, a small box. False when
// the text did not arrive (a full disk, a closed pipe), said on stderr.
bool TellPlayer(const std::string& utf8, bool mistake);

// The local time of day of `t`. Called by the platform's clock.
std::tm LocalTime(std::time_t t);

// The file name SDL_LoadObject loads SDL2_mixer by.
const char* MixerLibraryName();

}  // namespace lestvomat::sdl
