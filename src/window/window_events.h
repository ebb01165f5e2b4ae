// What the platform calls in the window, and when: the other half of
// platform/platform.h. The platform drives the game only through these, so a
// forward declaration of Form1 is all of the window it needs to know. One
// call at a time, on one thread; the platform redraws after each.
#pragma once

#include <array>
#include <vector>

#include "platform/controls.h"
#include "platform/keys.h"

namespace lestvomat {

class Form1;

namespace window {

// Form1::Form_Load. Called by main once, after the platform is made and
// before the event loop. False when the program must end (a bad bank, a
// refused display mode); the player has already been told why.
bool Load(Form1& form);

// Form1::MouseDown and MouseUp: a button pressed or released at a point in
// window coordinates; a click needs the left button. Called by the event
// loop for every mouse button event outside a modal box.
void MouseDown(Form1& form, double x, double y);
void MouseUp(Form1& form, double x, double y, bool leftButton);

// Form1::KeyDown: a key the game answers to was pressed; a key held down
// that repeats is not pressed again. Called by the event loop outside a
// modal box (a box takes its own keys).
void KeyDown(Form1& form, Key key);

// Form1::ZOrder: every picture and label, front to back; a frame draws
// them back to front. Called for every frame and to see whether a handler
// changed what shows.
const std::vector<Control*>& ZOrder(const Form1& form);

// A timer of the window with its tick handler. The event loop arms the
// timer when the core enables it and runs the handler every interval while
// it stays enabled; never during a modal box.
struct TimerHandler {
  const Timer& (*timer)(const Form1& form);
  void (*tick)(Form1& form);
};

// Every timer of the window: GameTimer, EfectHS, IntroTimer. When two are
// due at once, the earlier in this table ticks first.
extern const std::array<TimerHandler, 3> kTimers;

// Form1::Form_Unload. Called by the event loop once, after the window has
// closed (a close request, SIGINT, SIGTERM or Platform::CloseWindow).
void Unload(Form1& form);

}  // namespace window
}  // namespace lestvomat
