/*
 * Decides where the bank, the sounds and the high-score list live: all in the working folder when
 * it holds a bank, otherwise under the executable's data folder and the XDG data home. A bank
 * named in the options overrides either choice.
 */
#include "game/launch/game_files.h"

namespace lestvomat {

GameFiles FilesInFolder(const std::filesystem::path& folder) {
  return {folder / "memory.sys", folder / "sounds", folder / "highscor.dat"};
}

GameFiles LocateGameFiles(const Options& options, const Surroundings& where) {
  namespace fs = std::filesystem;
  GameFiles files;
  if (where.workingDirHoldsBank) {
    files = FilesInFolder(where.workingDir);
  } else {
    const fs::path data = (where.executableDir / where.dataFromExecutable).lexically_normal();
    files.bank = data / "memory.sys";
    files.sounds = data / "sounds";
    // Relative or empty values are to be ignored, as the XDG rules say.
    fs::path dataHome = where.xdgDataHome;
    if (!dataHome.is_absolute()) {
      const fs::path home = where.home;
      // When neither value is absolute, dataHome ends up empty and highScores is not set here.
      dataHome = home.is_absolute() ? home / ".local" / "share" : fs::path();
    }
    if (!dataHome.empty()) files.highScores = dataHome / "lestvomat" / "highscor.dat";
  }
  if (!options.bank.empty()) files.bank = where.workingDir / options.bank;
  return files;
}

}  // namespace lestvomat
