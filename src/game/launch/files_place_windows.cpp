#include "game/launch/options.h"

namespace lestvomat {

// On Windows the game may sit in Program Files, where it must not write:
// the list is always the player's own.
std::string WhereFilesAreText() {
  return "Igra bere vprašanja in zvoke iz mape, v kateri je lestvomat.exe\n"
         "(memory.sys, sounds\\), seznam najboljših pa hrani v\n"
         "%APPDATA%\\lestvomat\\highscor.dat.\n"
         "Nastavitve (zvok, okno) so v datoteki settings.txt poleg seznama.\n";
}

}  // namespace lestvomat
