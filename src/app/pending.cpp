// Handlers whose subsystems are still being written. Each moves to its own
// file when it is built; this file goes away when it is empty.
#include "app/form1.h"

namespace lestvomat {

void Form1::Menu2_Click() {}
void Form1::EfectHS_Timer() {}
void Form1::GameEndsHere() {}

}  // namespace lestvomat

namespace lestvomat {

void Form1::PrepareHighScoreFile() {}

}  // namespace lestvomat
