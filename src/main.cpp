// Lestvomat: reads the command line, finds the game's files, builds the SDL
// platform and the window, loads it, runs it.
#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "app/form1.h"
#include "app/window_events.h"
#include "launch/game_files.h"
#include "launch/options.h"
#include "platform/sdl/process.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sdl/shell.h"

namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    home = found->pw_dir;
  }
  return home;
}

lestvomat::Surroundings ReadSurroundings() {
  lestvomat::Surroundings where;
  std::error_code ec;
  where.workingDir = fs::current_path(ec);
  where.workingDirHoldsBank =
      fs::symlink_status(where.workingDir / "memory.sys", ec).type() != fs::file_type::not_found &&
      !ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) where.executableDir = exe.parent_path();
  where.dataFromExecutable = LESTVOMAT_DATA_FROM_EXECUTABLE;
  where.xdgDataHome = Environment("XDG_DATA_HOME");
  where.home = HomeFolder();
  return where;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace lestvomat;
  const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (!line.error.empty()) {
    std::fprintf(stderr, "lestvomat: %s\nZa pomoč: lestvomat --help\n", line.error.c_str());
    return 2;
  }
  if (line.options.help || line.options.version) {
    std::fputs((line.options.help ? UsageText() : VersionText()).c_str(), stdout);
    // A full disk or a closed pipe: the text never arrived.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      std::perror("lestvomat");
      return 1;
    }
    return 0;
  }
  const GameFiles files = LocateGameFiles(line.options, ReadSurroundings());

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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) SDL_Log("No sound: %s", SDL_GetError());

  int code = 1;
  try {
    sdl::SdlPlatform platform(files.sounds, line.options.window);
    Form1 form(platform, files);
    platform.Attach(form);
    if (window::Load(form)) code = platform.Run();
  } catch (const std::exception& e) {
    sdl::ReportError("Lestvomat", e.what(), BoxIcon::Stop);
    code = 1;
  }
  if (TTF_WasInit()) TTF_Quit();
  // With the window lost, the connection is left for the process's end to close.
  if (!sdl::WindowLost()) SDL_Quit();
  sdl::GameEnded(code);
  return code;
}
