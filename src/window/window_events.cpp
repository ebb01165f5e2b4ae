#include "window/window_events.h"

#include "window/form1.h"

namespace lestvomat::window {
namespace {

template <Timer Form1::*timer, void (Form1::*tick)()>
constexpr TimerHandler Pair() {
  return {[](const Form1& form) -> const Timer& { return form.*timer; },
          [](Form1& form) { (form.*tick)(); }};
}

}  // namespace

bool Load(Form1& form) { return form.Form_Load(); }

void MouseDown(Form1& form, double x, double y) { form.MouseDown(x, y); }

void MouseUp(Form1& form, double x, double y, bool leftButton) { form.MouseUp(x, y, leftButton); }

void KeyDown(Form1& form, Key key) { form.KeyDown(key); }

const std::vector<Control*>& ZOrder(const Form1& form) { return form.ZOrder(); }

const std::array<TimerHandler, 3> kTimers = {
    Pair<&Form1::GameTimer, &Form1::GameTimer_Timer>(),
    Pair<&Form1::EfectHS, &Form1::EfectHS_Timer>(),
    Pair<&Form1::IntroTimer, &Form1::IntroTimer_Timer>(),
};

void Unload(Form1& form) { form.Form_Unload(); }

}  // namespace lestvomat::window
