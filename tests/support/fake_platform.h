// A Platform for tests: a manual clock, recorded sounds and boxes, and
// scripted answers to the boxes. Texts are Windows-1250, as in the core.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace lestvomat::support {

struct SoundCall {
  std::string file;
  bool loop;
  double at;
};

struct BoxCall {
  std::string title;
  std::string text;
  BoxButtons buttons;
  BoxIcon icon;
};

class FakePlatform : public Platform {
 public:
  double now = 12 * 3600;  // seconds since midnight
  ScreenSize screen{1024, 768};
  bool displayModeWorks = true;
  bool fullScreen = true;        // full screen or a window (--window)
  bool fullScreenWorks = true;   // false: the display refuses full screen
  std::vector<bool> fullScreenRequests;  // every SetFullScreen

  std::vector<SoundCall> sounds;
  std::vector<BoxCall> boxes;          // message boxes and input boxes, in order
  std::vector<BoxCall> fatalErrors;
  std::vector<ScreenSize> displayModes;  // every ChangeDisplayMode request
  int pauses = 0;
  bool windowShown = false;
  bool closeRequested = false;

  // Scripted answers, taken front first. When a queue is empty, message
  // boxes answer OK / Yes and input boxes answer `defaultName`.
  std::deque<BoxAnswer> answers;
  std::deque<std::string> typed;
  std::string defaultName = "Tester";
  // Called on every PauseAndShow, e.g. to look at a slide step by step.
  std::function<void()> onPause;
  // Called as each box opens, before it answers; may set closeRequested,
  // as a close request arriving while that box is open.
  std::function<void(const BoxCall&)> onBox;

  void Advance(double seconds) { now += seconds; }

  double Clock() override { return now; }
  void PlaySound(const std::string& file, bool loop) override {
    sounds.push_back({file, loop, now});
  }
  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons buttons,
                       BoxIcon icon) override {
    if (Opened({title, text, buttons, icon})) {
      return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
    }
    if (!answers.empty()) {
      const BoxAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Yes;
  }
  std::string InputBox(const std::string& title, const std::string& prompt) override {
    if (Opened({title, prompt, BoxButtons::Ok, BoxIcon::None})) return "";
    if (!typed.empty()) {
      std::string t = typed.front();
      typed.pop_front();
      return t;
    }
    return defaultName;
  }
  ScreenSize ScreenResolution() override { return screen; }
  bool ChangeDisplayMode(int width, int height) override {
    displayModes.push_back({width, height});
    if (!displayModeWorks) return false;
    screen = {width, height};
    return true;
  }
  bool FullScreen() override { return fullScreen; }
  bool SetFullScreen(bool on) override {
    fullScreenRequests.push_back(on);
    if (on && !fullScreenWorks) return false;
    fullScreen = on;
    return true;
  }
  void ShowWindow(int, int, int, int) override { windowShown = true; }
  void PauseAndShow(int) override {
    ++pauses;
    if (onPause) onPause();
  }
  void CloseWindow() override { closeRequested = true; }
  bool Closing() override { return closeRequested; }
  void FatalError(const std::string& title, const std::string& text, BoxIcon icon) override {
    fatalErrors.push_back({title, text, BoxButtons::Ok, icon});
  }

  // The last sound started, or "" when none.
  std::string LastSound() const { return sounds.empty() ? "" : sounds.back().file; }

 private:
  // Records the box; true when the window is closing, and the box answers
  // at once as Escape would, as the real ones do. A handler that goes on
  // asking after a close would never end: it throws instead of hanging.
  bool Opened(const BoxCall& box) {
    boxes.push_back(box);
    if (onBox) onBox(box);
    if (!closeRequested) return false;
    if (++boxesWhileClosing > 100) {
      throw std::logic_error("a hundred boxes asked after the window was asked to close");
    }
    return true;
  }
  int boxesWhileClosing = 0;
};

}  // namespace lestvomat::support
