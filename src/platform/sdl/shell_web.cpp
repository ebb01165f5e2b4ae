// The game's side of the page (web/shell.js): what it tells the page, and
// the typing a phone's on-screen keyboard does, which reaches the page as
// input events on a hidden text field rather than as keys.
#include <emscripten.h>

#include <algorithm>
#include <cstring>

#include <SDL.h>

#include "platform/sdl/shell.h"

namespace lestvomat::sdl {

void TextEntryOpened() {
  EM_ASM({ if (Module.lestvomatTextEntry) Module.lestvomatTextEntry(true); });
}

void TextEntryClosed() {
  EM_ASM({ if (Module.lestvomatTextEntry) Module.lestvomatTextEntry(false); });
}

unsigned ExtraWindowFlags() { return SDL_WINDOW_ALLOW_HIGHDPI; }

std::optional<bool> PageFullScreen() {
  return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0;
}

// The browser allows it for a few seconds after the player's tap or key,
// which is when the game asks.
void RequestPageFullScreen(bool fullScreen) {
  EM_ASM({
    const page = document.documentElement;
    if ($0 && !document.fullscreenElement && page.requestFullscreen) {
      page.requestFullscreen().catch(() => {});
    } else if (!$0 && document.fullscreenElement && document.exitFullscreen) {
      document.exitFullscreen().catch(() => {});
    }
  }, fullScreen ? 1 : 0);
}

void GameEnded(int code) {
  EM_ASM({ if (Module.lestvomatEnded) Module.lestvomatEnded($0); }, code);
}

namespace {

// Registered once; (Uint32)-1, which no event has, if SDL has none left.
Uint32 PicturesArrivedType() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

// The game sleeps (an Asyncify pause) until the timeout or until SDL queues
// an event: the browser's handlers push events while the game sleeps, and
// every push reaches the watch below, which ends the sleep.
EM_ASYNC_JS(void, lestvomat_sleep, (int ms), {
  await new Promise((resolve) => {
    let timer = 0;
    const done = () => {
      clearTimeout(timer);
      Module.lestvomatWake = null;
      resolve();
    };
    if (ms >= 0) timer = setTimeout(done, ms);
    Module.lestvomatWake = done;
  });
});

EM_JS(void, lestvomat_wake, (), {
  if (Module.lestvomatWake) Module.lestvomatWake();
});

int WakeOnEvent(void*, SDL_Event*) {
  lestvomat_wake();
  return 0;
}

}  // namespace

bool PicturesArrived(const SDL_Event& e) { return e.type == PicturesArrivedType(); }

int WaitForEvent(SDL_Event& e, int timeoutMs) {
  static const bool watching = (SDL_AddEventWatch(WakeOnEvent, nullptr), true);
  (void)watching;
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(timeoutMs < 0 ? 0 : timeoutMs);
  for (;;) {
    // Not SDL_PollEvent: at the end of its poll cycle it answers "none"
    // once even with events queued behind it, and the sleep would keep them.
    SDL_PumpEvents();
    if (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return 1;
    int left = -1;
    if (timeoutMs >= 0) {
      const Uint64 now = SDL_GetTicks64();
      if (now >= end) return 0;
      left = static_cast<int>(end - now);
    }
    lestvomat_sleep(left);
  }
}

}  // namespace lestvomat::sdl

namespace {

void PushKey(SDL_Keycode key, SDL_Scancode scancode) {
  for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scancode;
    SDL_PushEvent(&e);
  }
}

}  // namespace

extern "C" {

// Text typed on the on-screen keyboard (UTF-8, whole characters).
EMSCRIPTEN_KEEPALIVE void lestvomat_type_text(const char* utf8) {
  const std::size_t length = std::strlen(utf8);
  // SDL's text events carry at most 31 bytes: longer text goes in parts,
  // each ending on a character's boundary.
  for (std::size_t from = 0; from < length;) {
    std::size_t end = std::min(length, from + sizeof(SDL_TextInputEvent::text) - 1);
    while (end > from && end < length && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, utf8 + from, end - from);
    SDL_PushEvent(&e);
    from = end;
  }
}

// The page has written a set of pictures into /pictures (shell.js).
EMSCRIPTEN_KEEPALIVE void lestvomat_pictures_arrived() {
  SDL_Event e{};
  e.type = lestvomat::sdl::PicturesArrivedType();
  if (e.type != static_cast<Uint32>(-1)) SDL_PushEvent(&e);
}

// A key the on-screen keyboard sends as an edit: 8 backspace, 13 enter.
EMSCRIPTEN_KEEPALIVE void lestvomat_type_key(int key) {
  if (key == 8) PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  if (key == 13) PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
}

}  // extern "C"
