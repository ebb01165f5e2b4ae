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

void GameEnded(int code) {
  EM_ASM({ if (Module.lestvomatEnded) Module.lestvomatEnded($0); }, code);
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

// A key the on-screen keyboard sends as an edit: 8 backspace, 13 enter.
EMSCRIPTEN_KEEPALIVE void lestvomat_type_key(int key) {
  if (key == 8) PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE);
  if (key == 13) PushKey(SDLK_RETURN, SDL_SCANCODE_RETURN);
}

}  // extern "C"
