// The one door from the game's core to the outside world while it runs.
// The SDL layer (platform/sdl) implements it for real; tests use a fake with
// a manual clock, scripted answers to boxes and recorded sounds. All texts
// cross this boundary as Windows-1250.
#pragma once

#include <string>

namespace lestvomat {

enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { None, Stop };
enum class BoxAnswer { Ok, Yes, No };

struct ScreenSize {
  int width = 0;
  int height = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Time of day in seconds since midnight, with fractions. Called by
  // StartPhaseClock (the phase clock), SoundElapsed, the game end
  // (playing time) and every random draw (the seed).
  virtual double Clock() = 0;

  // Starts a WAV file in the background and returns at once; a new sound
  // replaces the playing one; `loop` repeats it until replaced. A missing
  // or broken file, or no audio device, is silent and never an error.
  // `file` is the sound's file in the sound table (game/sound/sounds.h,
  // "intro.wav"); where the sounds are is the platform's to know. Called
  // by PlayWav.
  virtual void PlaySound(const std::string& file, bool loop) = 0;

  // A modal message box over the current screen; `text` may hold a
  // carriage return (a second line). Nothing else runs until it closes.
  // Called by the handlers that inform or ask the player.
  virtual BoxAnswer MessageBox(const std::string& title, const std::string& text,
                               BoxButtons buttons, BoxIcon icon) = 0;

  // A modal text-input box with an empty entry; the typed text on OK, an
  // empty text on cancel. `prompt` lines are separated by carriage returns.
  // Called by GameEndsHere for the player's name.
  virtual std::string InputBox(const std::string& title, const std::string& prompt) = 0;

  // The display's resolution now. Called once by Form_Load.
  virtual ScreenSize ScreenResolution() = 0;

  // Switches the display to exactly width x height for this run; true when it
  // now runs at that size. Called by SetScreenMode (start-up and shutdown).
  virtual bool ChangeDisplayMode(int width, int height) = 0;

  // True while the game shows full screen, false in an ordinary window
  // (--window, or the player's choice). Asked by Form_Load and by the
  // settings screen for the display row's caption.
  virtual bool FullScreen() = 0;

  // Shows the game full screen at the game's display mode, or in an ordinary
  // window with the display as the desktop has it; at once while the window
  // is shown, else from ShowWindow on. True when it now shows as asked (a
  // display that refuses 800 x 600 keeps the window). Called by Form_Load
  // with the kept choice, and by the display row and its key (Alt+Enter,
  // F11) at any moment, also while a box is open.
  virtual bool SetFullScreen(bool fullScreen) = 0;

  // Places the window and makes it visible. Called at the end of Form_Load.
  virtual void ShowWindow(int left, int top, int width, int height) = 0;

  // Draws the current scene and pauses `milliseconds`, so that a step of a
  // slide is seen. Called by the menu slides, which run inside a handler.
  virtual void PauseAndShow(int milliseconds) = 0;

  // Asks the event loop to close the window after the current handler; the
  // loop then runs Form_Unload. Called by the exit row.
  virtual void CloseWindow() = 0;

  // True once the window is closing (CloseWindow, or a close request from
  // the desktop or a signal while a handler runs): every box then answers
  // at once as Escape would, and the loops that wait for the player end.
  // Asked by the name loop and the menu slides.
  virtual bool Closing() = 0;

  // Reports an error that ends the program before the window exists (a bad
  // bank, a refused display mode) without any game window. Called by Form_Load.
  virtual void FatalError(const std::string& title, const std::string& text, BoxIcon icon) = 0;
};

}  // namespace lestvomat
