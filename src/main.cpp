// Lestvomat: reads the command line, finds the game's files, builds the SDL
// platform and the window, loads it, runs it.
#include <exception>
#include <string>

#include <SDL.h>
#include <SDL_ttf.h>

#include "game/launch/game_files.h"
#include "game/launch/options.h"
#include "platform/sdl/host.h"
#include "platform/sdl/process.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/shell.h"
#include "window/form1.h"
#include "window/window_events.h"

int main(int argc, char** argv) {
  using namespace lestvomat;
  const CommandLine line = ParseCommandLine(sdl::CommandLineArguments(argc, argv));
  if (!line.error.empty()) {
    sdl::TellPlayer("lestvomat: " + line.error + "\nZa pomoč: lestvomat --help\n", true);
    return 2;
  }
  if (line.options.help || line.options.version) {
    // A full disk or a closed pipe: the text never arrived.
    if (!sdl::TellPlayer(line.options.help ? UsageText() : VersionText(), false)) return 1;
    return 0;
  }
  const GameFiles files =
      LocateGameFiles(line.options, sdl::ReadSurroundings(LESTVOMAT_DATA_FROM_EXECUTABLE));

  // A press that also gives the window its focus still counts: it may be
  // the one that ends the intro.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Without a display SDL would run the game unseen on its offscreen driver.
  const bool video = SDL_Init(SDL_INIT_VIDEO) == 0;
  sdl::HandleProcessSignals();
  if (video) sdl::SurviveALostWindow();
  if (const auto missing = sdl::NoDisplayMessage(video ? SDL_GetCurrentVideoDriver() : nullptr,
                                                 SDL_GetError(),
                                                 sdl::DisplayEnvironment::OfThisProcess())) {
    // No box: there is nowhere to show one.
    sdl::PrintError("Lestvomat", *missing);
    SDL_Quit();
    return 1;
  }
  // No sound is no reason to stop: the game runs on, silent.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    sdl::PrintError("Lestvomat", "igra bo tiha: zvoka ni mogoče pripraviti.", SDL_GetError());
  }

  int code = 1;
  try {
    sdl::SdlPlatform platform(files.sounds, line.options.window);
    Form1 form(platform, files);
    window::Form1Events events(form);
    platform.Attach(events);
    if (events.Load()) code = platform.Run();
  } catch (const sdl::StartupError& e) {
    sdl::ReportError("Lestvomat", e.what(), BoxIcon::Stop, e.detail);
    code = 1;
  } catch (const std::exception& e) {
    // Nothing the player can mend: he reads that the game ended, stderr why.
    sdl::ReportError("Lestvomat", "Igra se je končala zaradi nepričakovane napake.", BoxIcon::Stop,
                     e.what());
    code = 1;
  }
  if (TTF_WasInit()) TTF_Quit();
  // With the window lost, the connection is left for the process's end to close.
  if (!sdl::WindowLost()) SDL_Quit();
  sdl::GameEnded(code);
  return code;
}
