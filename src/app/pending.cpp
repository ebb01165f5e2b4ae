// Handlers whose subsystems are still being written. Each moves to its own
// file when it is built; this file goes away when it is empty.
#include "app/form1.h"

namespace lestvomat {

bool Form1::OpenBank() { return false; }
void Form1::LoadQue(int) {}
void Form1::NewQue() {}
void Form1::RevealQuestion() {}
void Form1::NewGame() {}
void Form1::AField_Click(int) {}
void Form1::GameTimer_Timer() {}
void Form1::Izhod_Click() {}
void Form1::PolYes_Click() {}
void Form1::GllYes_Click() {}
void Form1::InvYes_Click() {}
void Form1::Menu2_Click() {}
void Form1::EfectHS_Timer() {}
void Form1::GameEndsHere() {}

}  // namespace lestvomat

namespace lestvomat {

bool Form1::Form_Load() { return false; }
void Form1::Form_Unload() {}
Flag Form1::SetScreenMode(std::int16_t, std::int16_t) { return False; }
void Form1::IntroTimer_Timer() {}
void Form1::Form_MouseDown() {}
void Form1::Form_MouseUp() {}
void Form1::ShowMainMenu() {}
void Form1::HideMainMenu() {}
void Form1::Menu1_Click() {}
void Form1::Menu3_Click() {}
void Form1::Menu4_Click() {}
void Form1::Menu5_Click() {}
void Form1::MenuBack_Click() {}
void Form1::Opt1Button_Click() {}

}  // namespace lestvomat
