/*
 * Returns the help text, in Slovene, on where the game reads its questions and sounds and where it
 * keeps the high-score list and settings.
 */
#include "game/launch/options.h"

namespace lestvomat {

std::string WhereFilesAreText() {
  return "Kadar je v trenutni mapi datoteka memory.sys, igra vzame vse svoje\n"
         "datoteke iz nje (memory.sys, sounds/, highscor.dat). Sicer bere vprašanja\n"
         "in zvoke iz svoje namestitve, seznam najboljših pa hrani v\n"
         "$XDG_DATA_HOME/lestvomat/highscor.dat (~/.local/share/lestvomat/).\n"
         "Nastavitve (zvok, okno) so v datoteki settings.txt poleg seznama.\n";
}

}  // namespace lestvomat
