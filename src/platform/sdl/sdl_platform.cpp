#include "platform/sdl/sdl_platform.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <future>

#include "platform/sdl/beside.h"
#include "platform/sdl/host.h"
#include "platform/sdl/keys.h"
#include "platform/sdl/process.h"
#include "platform/sdl/shell.h"
#include "platform/sdl/timers.h"

namespace lestvomat::sdl {
namespace {

bool ShowsAPicture(const std::vector<Control*>& zOrder) {
  for (const Control* c : zOrder) {
    if (c->visible && c->kind == ControlKind::Picture) return true;
  }
  return false;
}

}  // namespace

SdlPlatform::SdlPlatform(const std::filesystem::path& sounds, bool inWindow) : inWindow_(inWindow) {
  // Finding the fonts is fontconfig's work and needs no display: it runs
  // beside the making of the window and the renderer (or, on a system out
  // of threads, at get()).
  std::future<std::unique_ptr<Fonts>> finding =
      std::async(kBesideIfPossible, [] { return std::make_unique<Fonts>(); });
  // In a window the scene is scaled to any size: smoothly, not in blocks.
  if (inWindow_) SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  const Uint32 look = inWindow_ ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS;
  const int place = inWindow_ ? SDL_WINDOWPOS_CENTERED : SDL_WINDOWPOS_UNDEFINED;
  window_.reset(SDL_CreateWindow("Lestvomat", place, place, kGameWidth, kGameHeight,
                                 SDL_WINDOW_HIDDEN | look | ExtraWindowFlags()));
  if (window_ == nullptr) {
    throw StartupError("Okna igre ni mogoče odpreti.", SDL_GetError());
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
  if (renderer_ == nullptr) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (renderer_ == nullptr) {
    throw StartupError("V oknu igre ni mogoče risati.", SDL_GetError());
  }
  KeepLibrariesLoadedForTheLeakChecker();
  // A display mode or a window larger than the game scales the scene and
  // the mouse with it, its aspect kept.
  SDL_RenderSetLogicalSize(renderer_.get(), kGameWidth, kGameHeight);

  fonts_ = finding.get();
  painter_ = std::make_unique<Painter>(renderer_.get(), *fonts_);
  scene_ = std::make_unique<Scene>(*painter_);
  sound_ = std::make_unique<Sound>(sounds);
  // Typing is wanted only in the input box.
  SDL_StopTextInput();
}

SdlPlatform::~SdlPlatform() {
  // Libraries loaded since the start (the sound library and its decoders,
  // the picture loaders) must not be unloaded on the way out either.
  KeepLibrariesLoadedForTheLeakChecker();
  // The desktop gets its own mode back before the members go.
  if (fullscreen_) SDL_SetWindowFullscreen(window_.get(), 0);
}

double SdlPlatform::Clock() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto whole = floor<seconds>(now);
  const std::time_t t = system_clock::to_time_t(whole);
  const std::tm local = LocalTime(t);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec +
         duration<double>(now - whole).count();
}

void SdlPlatform::PlaySound(const std::string& file, bool loop) { sound_->Play(file, loop); }

bool SdlPlatform::WindowShown() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_SHOWN) != 0; }

int SdlPlatform::DisplayIndex() const {
  const int d = SDL_GetWindowDisplayIndex(window_.get());
  return d < 0 ? 0 : d;
}

ScreenSize SdlPlatform::ScreenResolution() {
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) != 0) return {};
  return {mode.w, mode.h};
}

bool SdlPlatform::ChangeDisplayMode(int width, int height) {
  // In a window the window is the game's screen: nothing to switch.
  if (inWindow_) return true;
  const bool switched = SwitchDisplayMode(width, height);
  if (!switched) fullscreenRefused_ = true;
  return switched;
}

bool SdlPlatform::SwitchDisplayMode(int width, int height) {
  const int display = DisplayIndex();
  const auto runsAt = [&] {
    SDL_DisplayMode now{};
    return SDL_GetCurrentDisplayMode(display, &now) == 0 && now.w == width && now.h == height;
  };
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(display, &desktop);
  // The desktop already runs at that size: there is nothing to switch, and
  // the borderless window at 0,0 covers it all. Asking for full screen
  // anyway costs a 100 ms wait inside SDL before the window shows.
  if (!fullscreen_ && width == desktop.w && height == desktop.h) return runsAt();
  if (fullscreen_ && width == desktop.w && height == desktop.h) {
    // Back to the desktop: leaving full screen restores its mode.
    SDL_SetWindowFullscreen(window_.get(), 0);
    fullscreen_ = false;
    return runsAt();
  }

  SDL_DisplayMode want{};
  want.w = width;
  want.h = height;
  SDL_DisplayMode mode{};
  if (SDL_GetClosestDisplayMode(display, &want, &mode) == nullptr || mode.w != width ||
      mode.h != height) {
    return false;
  }
  if (SDL_SetWindowDisplayMode(window_.get(), &mode) != 0) return false;
  if (SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN) != 0) return false;
  fullscreen_ = true;
  // SDL switches the mode when a full-screen window is shown, so show the
  // (still black) window now to learn whether the switch took.
  const bool wasShown = WindowShown();
  if (!wasShown) {
    SDL_ShowWindow(window_.get());
    DrawFrame();
  }
  if (runsAt()) return true;
  SDL_SetWindowFullscreen(window_.get(), 0);
  fullscreen_ = false;
  if (!wasShown) SDL_HideWindow(window_.get());
  return false;
}

bool SdlPlatform::FullScreen() { return PageFullScreen().value_or(!inWindow_); }

bool SdlPlatform::SetFullScreen(bool fullScreen) {
  // In a page the window is the page: its own full screen is the game's,
  // and the scene follows the page's new shape.
  if (PageFullScreen()) {
    RequestPageFullScreen(fullScreen);
    return true;
  }
  if (fullScreen != inWindow_) return true;
  if (!fullScreen) {
    BecomeWindow();
    return true;
  }
  inWindow_ = false;
  SDL_SetWindowResizable(window_.get(), SDL_FALSE);
  SDL_SetWindowBordered(window_.get(), SDL_FALSE);
  SDL_SetWindowSize(window_.get(), kGameWidth, kGameHeight);
  SDL_SetWindowPosition(window_.get(), 0, 0);
  if (SwitchDisplayMode(kGameWidth, kGameHeight)) return true;
  PrintError("Lestvomat", "celozaslonski način 800 × 600 tu ni na voljo; igra ostaja v oknu.");
  BecomeWindow();
  return false;
}

void SdlPlatform::BecomeWindow() {
  // Leaving full screen gives the desktop its own mode back.
  if (fullscreen_) SDL_SetWindowFullscreen(window_.get(), 0);
  fullscreen_ = false;
  inWindow_ = true;
  // Pictures made from now on scale smoothly when the window grows.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetWindowBordered(window_.get(), SDL_TRUE);
  SDL_SetWindowResizable(window_.get(), SDL_TRUE);
  SDL_SetWindowSize(window_.get(), kGameWidth, kGameHeight);
  SDL_SetWindowPosition(window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlPlatform::ShowWindow(int left, int top, int width, int height) {
  // An ordinary window keeps the place and size it was made with.
  if (!fullscreen_ && !inWindow_) {
    SDL_SetWindowPosition(window_.get(), left, top);
    SDL_SetWindowSize(window_.get(), width, height);
  }
  SDL_ShowWindow(window_.get());
  SDL_RaiseWindow(window_.get());
  Reshape();
  DrawFrame();
}

void SdlPlatform::Reshape() {
  if (events_ == nullptr) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  if (width <= 0 || height <= 0) return;
  const SceneFormat format = events_->Reshape(width, height);
  if (format != format_) {
    format_ = format;
    SDL_RenderSetLogicalSize(renderer_.get(), format_.width, format_.height);
    scene_->UsePictures(format_.pictures);
  }
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer_.get(), &scaleX, &scaleY);
  painter_->SetDensity(std::min(scaleX, scaleY));
}

void SdlPlatform::StartDecodingPictures() {
  if (picturesStarted_) return;
  picturesStarted_ = true;
  decoding_ = std::async(kBesideIfPossible, [] { return DecodePictures(); });
}

void SdlPlatform::TakePictures() {
  StartDecodingPictures();
  DecodedPictures pictures = decoding_.get();
  for (const DecodedPicture& p : pictures) {
    if (p.name == "Icon") SDL_SetWindowIcon(window_.get(), p.surface.get());
  }
  AddPictures(*scene_, std::move(pictures));
}

// Shown at once: a picture that was standing in for one of them (the
// desktop's, after a turn) may be on the screen.
void SdlPlatform::TakeArrivedPictures(const ModalBox* box) {
  if (PicturesPending()) return;  // the first decoding still to come reads them too
  if (LoadNewPictures(*scene_) > 0 && WindowShown()) DrawFrame(box);
}

void SdlPlatform::DrawFrame(const ModalBox* box) {
  if (events_ != nullptr) {
    const std::vector<Control*>& controls = events_->ZOrder();
    if (PicturesPending() && ShowsAPicture(controls)) TakePictures();
    scene_->Draw(controls);
    shown_ = LookOf(controls);
  } else {
    scene_->Draw({});
  }
  if (box != nullptr) box->Draw(*painter_);
  SDL_RenderPresent(renderer_.get());
  ReportFirstFrame();
}

void SdlPlatform::RedrawIfChanged() {
  if (events_ == nullptr || !WindowShown()) return;
  if (LookOf(events_->ZOrder()) != shown_) DrawFrame();
}

void SdlPlatform::PauseAndShow(int milliseconds) {
  if (WindowShown()) DrawFrame();
  // Input waits in the queue for the end of the handler, as it would on
  // the game's original system; pumping keeps the window responsive. A
  // close request does not wait: the slide asks for it.
  SDL_PumpEvents();
  if (SDL_HasEvent(SDL_QUIT)) closeRequested_ = true;
  SDL_Delay(static_cast<Uint32>(milliseconds > 0 ? milliseconds : 0));
}

void SdlPlatform::RunModal(ModalBox& box) {
  box.Layout(*painter_, format_.width, format_.height);
  // The window is closing: every box the ending handler still asks closes at once.
  if (closeRequested_) {
    box.Dismiss();
    return;
  }
  SDL_FlushEvents(SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP);
  DrawFrame(&box);
  while (!box.Done()) {
    SDL_Event e;
    if (WaitForEvent(e, -1) == 0) {
      box.Dismiss();
      break;
    }
    if (e.type == SDL_QUIT) {
      closeRequested_ = true;
      box.Dismiss();
      break;
    }
    // Full screen or a window, also while the box waits.
    if (e.type == SDL_KEYDOWN && e.key.repeat == 0 && events_ != nullptr &&
        GameKey(e.key.keysym) == Key::FullScreen) {
      events_->KeyDown(Key::FullScreen);
      DrawFrame(&box);
      continue;
    }
    // A phone turned, or a window made taller: the scene and the box take
    // the new shape, and what was typed stays.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      Reshape();
      box.Layout(*painter_, format_.width, format_.height);
    }
    if (PicturesArrived(e)) {
      TakeArrivedPictures(&box);
      continue;
    }
    const bool changed = box.Handle(e);
    if (!box.Done() && (changed || e.type == SDL_WINDOWEVENT)) DrawFrame(&box);
  }
  DrawFrame();
}

BoxAnswer SdlPlatform::MessageBox(const std::string& title, const std::string& text,
                                  BoxButtons buttons, BoxIcon icon) {
  if (!WindowShown()) return SystemBox(title, text, buttons, icon);
  ModalBox box = ModalBox::Message(title, text, buttons, icon);
  RunModal(box);
  return box.Answer();
}

std::string SdlPlatform::InputBox(const std::string& title, const std::string& prompt) {
  if (!WindowShown()) SDL_ShowWindow(window_.get());
  ModalBox box = ModalBox::Input(title, prompt);
  SDL_StartTextInput();
  TextEntryOpened();
  RunModal(box);
  TextEntryClosed();
  SDL_StopTextInput();
  return box.Entry();
}

void SdlPlatform::FatalError(const std::string& title, const std::string& text, BoxIcon icon) {
  // Where full screen was refused, a window still works: the terminal says how.
  const char* note =
      fullscreenRefused_ ? "Lestvomat: celozaslonski način 800 × 600 tu ni na voljo; "
                           "igro lahko igrate v oknu: lestvomat --window"
                         : "";
  ReportError(ForDisplay(title), ForDisplay(text), icon, note, fonts_.get());
}

int SdlPlatform::Run() {
  WindowEvents& window = *events_;
  TimerSchedule timers;
  for (TimedHandler& t : window.Timers()) timers.Add(*t.timer, std::move(t.tick));

  // The window's Load has shown the black first frame and loaded the sound library;
  // the intro's first picture is 1.2 s away. Decoding now keeps the
  // pictures off the start-up's path. (Not sooner: LeakSanitizer loses
  // track of the main thread's TLS when a library is loaded while another
  // thread runs, and then crashes at exit.)
  StartDecodingPictures();

  // One event, then one due tick, in turn, so neither starves the other.
  while (!closeRequested_) {
    // The pictures' textures (and the window's icon) as soon as they are decoded.
    if (decoding_.valid() && decoding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      TakePictures();
    }
    timers.Update(SDL_GetTicks64());
    const int timeout = timers.Timeout(SDL_GetTicks64());
    SDL_Event e;
    const int got = WaitForEvent(e, timeout);
    if (got != 0) {
      switch (e.type) {
        case SDL_QUIT:
          closeRequested_ = true;
          break;
        case SDL_MOUSEBUTTONDOWN:
          window.MouseDown(e.button.x, e.button.y);
          break;
        case SDL_MOUSEBUTTONUP:
          window.MouseUp(e.button.x, e.button.y, e.button.button == SDL_BUTTON_LEFT);
          break;
        case SDL_KEYDOWN:
          if (e.key.repeat != 0) break;
          if (const std::optional<Key> key = GameKey(e.key.keysym)) {
            window.KeyDown(*key);
            if (*key == Key::FullScreen) DrawFrame();
          }
          break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Reshape();
          if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
              e.window.event == SDL_WINDOWEVENT_RESTORED ||
              e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            DrawFrame();
          }
          break;
        default:
          if (PicturesArrived(e)) TakeArrivedPictures();
          break;
      }
      RedrawIfChanged();
    }
    if (closeRequested_) break;
    const Uint64 now = SDL_GetTicks64();
    timers.Update(now);
    if (timers.RunDue(now)) RedrawIfChanged();
  }
  window.Unload();
  return 0;
}

}  // namespace lestvomat::sdl
