// Lestvomat: builds the SDL platform and the window, loads it, runs it.
#include <exception>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/form1.h"
#include "app/window_events.h"
#include "platform/sdl/process.h"
#include "platform/sdl/sdl_platform.h"

int main(int, char**) {
  using namespace lestvomat;
  // A press that also gives the window its focus still counts: it may be
  // the one that ends the intro.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    sdl::ReportError("Lestvomat", std::string("Cannot open the display: ") + SDL_GetError(),
                     BoxIcon::Stop);
    return 1;
  }
  // No sound is no reason to stop: the game runs on, silent.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) SDL_Log("No sound: %s", SDL_GetError());

  int code = 1;
  try {
    sdl::SdlPlatform platform;
    Form1 form(platform, std::filesystem::current_path());
    platform.Attach(form);
    if (window::Load(form)) code = platform.Run();
  } catch (const std::exception& e) {
    sdl::ReportError("Lestvomat", e.what(), BoxIcon::Stop);
    code = 1;
  }
  if (TTF_WasInit()) TTF_Quit();
  SDL_Quit();
  return code;
}
