// The Platform on SDL2: one borderless 800 x 600 window, exclusive full
// screen at the game's resolution, in-window modal boxes, SDL2_mixer sound,
// and the event loop that turns X input and timer deadlines into the
// window's handlers, one at a time on one thread.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/platform.h"
#include "platform/window_events.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/modal_box.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/pictures.h"
#include "platform/sdl/scene.h"
#include "platform/sdl/sound.h"

namespace lestvomat::sdl {

class SdlPlatform final : public Platform {
 public:
  // Needs SDL's video up (audio is optional). Creates the window hidden,
  // so an error before the window's Load shows it leaves nothing on the
  // screen; finds the fonts. The game's sounds are in `sounds`. `inWindow` (--window): an
  // ordinary resizable window with the scene scaled into it, and the display
  // mode never switched. Throws StartupError or FontError.
  SdlPlatform(const std::filesystem::path& sounds, bool inWindow);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // The window whose controls are drawn and whose handlers the loop calls.
  // Called by main once, before its Load.
  void Attach(WindowEvents& window) { events_ = &window; }

  // Runs the window until it closes (a close request, SIGINT, SIGTERM or
  // CloseWindow), then its Unload; the process's exit code. Called by main
  // after a successful Load.
  int Run();

  double Clock() override;
  void PlaySound(const std::string& file, bool loop) override;
  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons buttons,
                       BoxIcon icon) override;
  std::string InputBox(const std::string& title, const std::string& prompt) override;
  ScreenSize ScreenResolution() override;
  bool ChangeDisplayMode(int width, int height) override;
  bool FullScreen() override;
  bool SetFullScreen(bool fullScreen) override;
  void ShowWindow(int left, int top, int width, int height) override;
  void PauseAndShow(int milliseconds) override;
  void CloseWindow() override { closeRequested_ = true; }
  bool Closing() override { return closeRequested_; }
  void FatalError(const std::string& title, const std::string& text, BoxIcon icon) override;

 private:
  void DrawFrame(const ModalBox* box = nullptr);
  // Tells the window the shape it has now and shows the scene it wants for
  // it: its size, its pictures, text at the screen's density.
  void Reshape();
  void StartDecodingPictures();
  // Not yet in the scene: not started, or still being decoded.
  bool PicturesPending() const { return !picturesStarted_ || decoding_.valid(); }
  // Waits for the pictures if they are still being decoded, makes their
  // textures and sets the window's icon. Only while they are pending.
  void TakePictures();
  void TakeArrivedPictures(const ModalBox* box = nullptr);
  void RedrawIfChanged();
  void RunModal(ModalBox& box);
  // Full screen at exactly width x height; ChangeDisplayMode outside a window.
  bool SwitchDisplayMode(int width, int height);
  // The ordinary window of --window: framed, resizable, centred, 800 x 600.
  void BecomeWindow();
  bool WindowShown() const;
  int DisplayIndex() const;

  // Freed in the reverse order: what draws before what it draws with.
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<Fonts> fonts_;
  std::unique_ptr<Painter> painter_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<Sound> sound_;
  WindowEvents* events_ = nullptr;
  // The pictures, decoded on a second thread once the window runs and
  // taken by the first frame that shows one, or sooner when they are ready.
  bool picturesStarted_ = false;
  std::future<DecodedPictures> decoding_;

  std::vector<ControlLook> shown_;  // what the last frame showed
  SceneFormat format_;              // the scene the window draws now
  bool closeRequested_ = false;
  bool fullscreen_ = false;
  bool inWindow_ = false;
  bool fullscreenRefused_ = false;
};

}  // namespace lestvomat::sdl
