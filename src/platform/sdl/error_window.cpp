#include "platform/sdl/error_window.h"

#include <algorithm>

#include <SDL.h>

#include "game/text/cp1250.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/modal_box.h"
#include "platform/sdl/painter.h"

namespace lestvomat::sdl {
namespace {

// The widest box the game itself would show.
constexpr int kMaxWidth = 760;

class ErrorWindow {
 public:
  explicit ErrorWindow(const std::string& title)
      : window_(SDL_CreateWindow(Cp1250ToUtf8(title).c_str(), SDL_WINDOWPOS_CENTERED,
                                 SDL_WINDOWPOS_CENTERED, kMaxWidth, 200,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS)),
        // The software renderer needs no GL for a few hundred pixels.
        renderer_(window_ != nullptr
                      ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE)
                      : nullptr) {}

  SDL_Window* window() const { return window_.get(); }
  SDL_Renderer* renderer() const { return renderer_.get(); }

 private:
  WindowPtr window_;
  RendererPtr renderer_;  // made in the window, so freed first
};

}  // namespace

bool ShowErrorWindow(Fonts& fonts, const std::string& title, const std::string& text, BoxIcon icon) {
  ErrorWindow w(title);
  if (w.renderer() == nullptr) return false;
  Painter painter(w.renderer(), fonts);
  ModalBox box = ModalBox::Message(title, text, BoxButtons::Ok, icon);
  SDL_DisplayMode desktop{};
  const int room = SDL_GetDesktopDisplayMode(0, &desktop) == 0 ? desktop.w : kMaxWidth;
  const SDL_Point size = box.LayoutAlone(painter, std::min(kMaxWidth, room));
  SDL_SetWindowSize(w.window(), size.x, size.y);
  SDL_SetWindowPosition(w.window(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_ShowWindow(w.window());
  SDL_RaiseWindow(w.window());
  // Enter and Escape must reach it without a click first.
  SDL_SetWindowInputFocus(w.window());
  const auto draw = [&] {
    box.Draw(painter);
    SDL_RenderPresent(w.renderer());
  };
  draw();

  // It is the only window shown, so every event is its own. (A key pressed
  // before SDL has taken in the focus names no window at all.)
  while (!box.Done()) {
    SDL_Event e;
    if (SDL_WaitEvent(&e) == 0 || e.type == SDL_QUIT) break;  // SIGTERM, SIGINT
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) break;
    const bool changed = box.Handle(e);
    if (!box.Done() && (changed || e.type == SDL_WINDOWEVENT)) draw();
  }
  return true;
}

}  // namespace lestvomat::sdl
