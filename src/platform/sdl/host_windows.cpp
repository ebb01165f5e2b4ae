// The game's surroundings on Windows.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <SDL.h>

#include "platform/sdl/host.h"
#include "platform/sdl/process.h"

namespace lestvomat::sdl {
namespace {

namespace fs = std::filesystem;

// libstdc++ turns a path's wide name into UTF-8, the narrow form SDL and
// the game's paths use.
std::string Utf8(const wchar_t* wide) { return fs::path(wide).string(); }

fs::path ExecutableFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) return {};
    if (n < name.size()) {
      name.resize(n);
      return fs::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
}

// Whether the standard handle leads somewhere: a pipe or a file the parent
// gave (tests, `lestvomat --help > help.txt`) or a console.
bool Leads(DWORD which) {
  const HANDLE h = GetStdHandle(which);
  return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

}  // namespace

std::vector<std::string> CommandLineArguments(int, char**) {
  // The narrow argv is in the ANSI code page, which cannot hold every name.
  std::vector<std::string> args;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return args;
  for (int i = 1; i < count; ++i) args.push_back(Utf8(wide[i]));
  LocalFree(wide);
  return args;
}

// The bank and the sounds are always those beside the executable, and the
// list always the player's own in %APPDATA%: a working folder holding
// memory.sys does not make it the game folder, since Explorer and the
// Start menu start the game in its own folder, Program Files included.
Surroundings ReadSurroundings(const char* dataFromExecutable) {
  Surroundings where;
  std::error_code ec;
  where.workingDir = fs::current_path(ec);
  where.workingDirHoldsBank = false;
  where.executableDir = ExecutableFolder();
  where.dataFromExecutable = dataFromExecutable;
  if (const wchar_t* appData = _wgetenv(L"APPDATA"); appData != nullptr && *appData != L'\0') {
    where.xdgDataHome = Utf8(appData);
  }
  // No %APPDATA%: nowhere to keep the list, rather than a made-up folder.
  return where;
}

bool TellPlayer(const std::string& utf8, bool mistake) {
  const DWORD which = mistake ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE;
  FILE* stream = mistake ? stderr : stdout;
  // A program for the desktop has no console of its own: it writes into
  // that of cmd.exe it was started from, or into what the parent gave.
  const bool console = !Leads(which) && AttachConsole(ATTACH_PARENT_PROCESS) &&
                       std::freopen("CONOUT$", "w", stream) != nullptr;
  if (console || Leads(which)) {
    if (console || GetFileType(GetStdHandle(which)) == FILE_TYPE_CHAR) SetConsoleOutputCP(CP_UTF8);
    std::fputs(utf8.c_str(), stream);
    if (std::fflush(stream) != 0 || std::ferror(stream)) {
      std::perror("lestvomat");
      return false;
    }
    return true;
  }
  // Started from Explorer or a shortcut: nowhere to write, so a box.
  return SDL_ShowSimpleMessageBox(mistake ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION,
                                  "Lestvomat", utf8.c_str(), nullptr) == 0;
}

std::tm LocalTime(std::time_t t) {
  std::tm local{};
  localtime_s(&local, &t);
  return local;
}

const char* MixerLibraryName() { return "SDL2_mixer.dll"; }

// No leak checker on Windows.
void KeepLibrariesLoadedForTheLeakChecker() {}

}  // namespace lestvomat::sdl
