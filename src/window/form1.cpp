#include "window/form1.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "game/rules/ladder.h"
#include "game/text/cp1250.h"
#include "game/text/label_layout.h"
#include "window/layout.h"

namespace lestvomat {
namespace {

void Place(Control& c, double left, double top, double width, double height) {
  c.left = left;
  c.top = top;
  c.width = width;
  c.height = height;
}

void MakeLabel(Control& c, double left, double top, double width, double height,
               std::string caption, Font font, Rgb fore, Align align) {
  c.kind = ControlKind::Label;
  Place(c, left, top, width, height);
  c.caption = std::move(caption);
  c.font = font;
  c.foreColor = fore;
  c.align = align;
}

constexpr Font kAnswerFont{kLabelFontPoints, false};
constexpr Font kLadderFont{11.25, false};
constexpr Font kListFont{12, true};

}  // namespace

Form1::Form1(Platform& platform, GameFiles files) : platform_(platform), files_(std::move(files)) {
  BuildControls();
}

Form1::Form1(Platform& platform, const std::filesystem::path& folder)
    : Form1(platform, FilesInFolder(folder)) {}

void Form1::Register(Control& c, std::string name, int index) {
  c.name = std::move(name);
  c.index = index;
  zOrder_.push_back(&c);
}

void Form1::AddPicture(Control& c, std::string name, int index, double left, double top,
                       double width, double height, std::string picture) {
  c.kind = ControlKind::Picture;
  Place(c, left, top, width, height);
  c.picture = std::move(picture);
  Register(c, std::move(name), index);
}

void Form1::AddPicture(Control& c, const std::string& name, double left, double top, double width,
                       double height, std::string picture) {
  AddPicture(c, name, 0, left, top, width, height, picture.empty() ? name : std::move(picture));
}

// The control table of the window, front to back.
void Form1::BuildControls() {
  // The settings: sound, then full screen or a window, one row under the other.
  Opt1Button.kind = ControlKind::Button;
  Place(Opt1Button, 320, 400, 153, 33);
  Opt1Button.caption = "Vklopljen / Izklopljen";
  Opt1Button.font = Font{9.75, false};
  Register(Opt1Button, "Opt1Button");
  Opt2Button.kind = ControlKind::Button;
  Place(Opt2Button, 320, 472, 153, 33);
  Opt2Button.caption = "Čez ves zaslon / V oknu"_w;
  Opt2Button.font = Font{9.75, false};
  Register(Opt2Button, "Opt2Button");

  MakeLabel(Opt1Label, 352, 376, 100, 13, "Zvok v igri", Font{9.75, true}, kButtonText,
            Align::Left);
  Opt1Label.autoSize = true;
  Register(Opt1Label, "Opt1Label");
  MakeLabel(Opt2Label, 352, 448, 100, 13, "Prikaz igre", Font{9.75, true}, kButtonText,
            Align::Left);
  Opt2Label.autoSize = true;
  Register(Opt2Label, "Opt2Label");
  AddPicture(KeyFocus, "KeyFocus", 0, 0, 800, 44, "MenuFocus");

  for (int i = 0; i <= 10; ++i) {
    MakeLabel(High(i), 56, 184 + 32 * i, 694, 16, "", kListFont, kListBlue[i], Align::Left);
    Register(High(i), "High", i);
  }
  High(0).caption = "Mesto           Ime igralca               Dosežen čas/vprašanje"_w;

  AddPicture(BlankOptions, "BlankOptions", 16, 176, 769, 353);
  AddPicture(AnsInvert, "AnsInvert", 784, 40, 416, 44);
  AddPicture(Izhod, "Izhod", 16, 16, 64, 64);
  MakeLabel(GllPer, 387, 16, 89, 25, " 00 00 00 00", Font{9, false}, kWhite, Align::Center);
  Register(GllPer, "GllPer");
  for (int i = 1; i <= 4; ++i) {
    AddPicture(GllBar(i), "GllBar", i, 394 + 22 * (i - 1), 29, 15, 110, "GllBar");
  }
  AddPicture(GllBoard, "GllBoard", 384, 8, 100, 150);
  AddPicture(GllNo, "GllNo", 688, 20, 72, 44);
  AddPicture(InvNo, "InvNo", 600, 20, 72, 44);
  AddPicture(PolNo, "PolNo", 512, 20, 72, 44);
  AddPicture(KaraWhite, "KaraWhite", 48, 24, 10, 13);
  AddPicture(KaraOrange, "KaraOrange", 32, 24, 10, 13);

  // Answer slots A..D: left column at x 0, right column at x 384.
  constexpr std::array<double, 5> kSlotX = {0, 0, 384, 0, 384};
  constexpr std::array<double, 5> kSlotY = {0, 480, 480, 544, 544};
  for (int i = 1; i <= 4; ++i) {
    AddPicture(Kara(i), "Kara", i, kSlotX[i] + 56, kSlotY[i] + 16, 10, 13, "KaraOrange");
  }
  AddPicture(Kare, "Kare", 531, 73, 10, 291);
  for (int i = 1; i <= 4; ++i) {
    MakeLabel(Label2(i), kSlotX[i] + 56, kSlotY[i] + 13, 41, 25,
              std::string(" ") + static_cast<char>('A' + i - 1) + ":", kAnswerFont, kOrange,
              Align::Left);
    Register(Label2(i), "Label2", i);
  }
  for (int i = 1; i <= kTopLevel; ++i) {
    MakeLabel(Label1(i), 504, LadderRowTop(i), 265, 17, LadderCaption(i), kLadderFont,
              LadderRowColor(i), Align::Right);
    Label1(i).transparent = false;
    Label1(i).backColor = kBlack;
    Register(Label1(i), "Label1", i);
  }
  for (int i = 1; i <= 4; ++i) {
    MakeLabel(AnsLabel(i), kSlotX[i] + 96, kSlotY[i] + 13, kAnswerLabelWidth, 25, "Odgovor",
              kAnswerFont, kWhite, Align::Left);
    Register(AnsLabel(i), "AnsLabel", i);
  }
  for (int i = 1; i <= 4; ++i) {
    AddPicture(AField(i), "AField", i, kSlotX[i], kSlotY[i], 416, 44, "AnsNormal");
  }
  AddPicture(AnsCorrect, "AnsCorrect", 784, 56, 416, 44);
  AddPicture(AnsNormal, "AnsNormal", 792, 48, 416, 44);
  AddPicture(GllYes, "GllYes", 688, 20, 72, 44);
  AddPicture(InvYes, "InvYes", 600, 20, 72, 44);
  AddPicture(PolYes, "PolYes", 512, 20, 72, 44);
  AddPicture(ScoreBorder, "ScoreBorder", 488, 8, 300, 370);
  MakeLabel(Question, 48, 408, kQuestionLabelWidth, 49, "", kAnswerFont, kWhite, Align::Center);
  Register(Question, "Question");
  AddPicture(QField, "QField", 0, 392, 800, 72);
  AddPicture(MenuBack, "MenuBack", 0, 544, 800, 44);
  AddPicture(Instructions, "Instructions", 16, 176, 769, 353);
  AddPicture(MenuTitle, "MenuTitle", 0, 40, 800, 72);
  AddPicture(Menu5, "Menu5", 0, 448, 800, 44);
  AddPicture(Menu4, "Menu4", 0, 376, 800, 44);
  AddPicture(Menu3, "Menu3", 0, 304, 800, 44);
  AddPicture(Menu2, "Menu2", 0, 232, 800, 44);
  AddPicture(Menu1, "Menu1", 0, 160, 800, 44);
  AddPicture(AnsWait, "AnsWait", 784, 24, 416, 44);
  AddPicture(Logo3, "Logo3", 200, 232, 400, 150);
  AddPicture(Logo2, "Logo2", 104, 445, 600, 80);
  AddPicture(Logo1, "Logo1", 184, 29, 426, 403);
  AddPicture(Back2, "Back2", 0, 0, 800, 600);
  AddPicture(Back1, "Back1", 0, 0, 800, 600);

  // Events the game handles; every other event of every control is ignored.
  Back1.onMouseDown = [this](int) { Back1_MouseDown(); };
  Back1.onMouseUp = [this](int) { Back1_MouseUp(); };
  Back2.onMouseDown = [this](int) { Back2_MouseDown(); };
  Back2.onMouseUp = [this](int) { Back2_MouseUp(); };
  Logo1.onMouseDown = [this](int) { Logo1_MouseDown(); };
  Logo1.onMouseUp = [this](int) { Logo1_MouseUp(); };
  Logo2.onMouseDown = [this](int) { Logo2_MouseDown(); };
  Logo2.onMouseUp = [this](int) { Logo2_MouseUp(); };
  Logo3.onMouseDown = [this](int) { Logo3_MouseDown(); };
  Logo3.onMouseUp = [this](int) { Logo3_MouseUp(); };
  Menu1.onClick = [this](int) { Menu1_Click(); };
  Menu2.onClick = [this](int) { Menu2_Click(); };
  Menu3.onClick = [this](int) { Menu3_Click(); };
  Menu4.onClick = [this](int) { Menu4_Click(); };
  Menu5.onClick = [this](int) { Menu5_Click(); };
  MenuBack.onClick = [this](int) { MenuBack_Click(); };
  Opt1Button.onClick = [this](int) { Opt1Button_Click(); };
  Opt2Button.onClick = [this](int) { Opt2Button_Click(); };
  for (int i = 1; i <= 4; ++i) {
    AField(i).onClick = [this](int index) { AField_Click(index); };
    AnsLabel(i).onClick = [this](int index) { AnsLabel_Click(index); };
    Label2(i).onClick = [this](int index) { Label2_Click(index); };
    Kara(i).onClick = [this](int index) { Kara_Click(index); };
  }
  Izhod.onClick = [this](int) { Izhod_Click(); };
  PolYes.onClick = [this](int) { PolYes_Click(); };
  GllYes.onClick = [this](int) { GllYes_Click(); };
  InvYes.onClick = [this](int) { InvYes_Click(); };
}

Control* Form1::HitTest(double x, double y) const {
  for (Control* c : zOrder_) {
    // The focus frame is only drawn: the row under it takes the click.
    if (c == &KeyFocus) continue;
    if (c->visible && c->Contains(x, y)) return c;
  }
  return nullptr;
}

// A hidden control lets the event through to what lies behind; a disabled
// one, or one without a handler, swallows it; where no control lies, the
// window itself gets it.
void Form1::MouseDown(double x, double y) {
  pressed_ = HitTest(x, y);
  pressedWindow_ = pressed_ == nullptr;
  if (pressedWindow_) {
    Form_MouseDown();
  } else if (pressed_->enabled && pressed_->onMouseDown) {
    pressed_->onMouseDown(pressed_->index);
  }
}

// The release goes to whatever got the press, wherever the pointer is now;
// a click is a press and a release on the same control.
void Form1::MouseUp(double x, double y, bool leftButton) {
  Control* const target = std::exchange(pressed_, nullptr);
  if (std::exchange(pressedWindow_, false)) {
    Form_MouseUp();
    return;
  }
  if (target == nullptr || !target->enabled) return;
  if (target->onMouseUp) target->onMouseUp(target->index);
  // The handler may have hidden or disabled it.
  if (leftButton && target->onClick && target->enabled && target->visible && HitTest(x, y) == target) {
    target->onClick(target->index);
  }
}

// A key is a click on the middle of its control: whatever lies in front
// there takes it, and a control that is hidden, disabled, covered or slid
// out of the window takes no key, as it would take no click.
bool Form1::ClickByKey(Control& c) {
  const double x = c.left + c.width / 2, y = c.top + c.height / 2;
  if (x < 0 || x >= 800 || y < 0 || y >= 600) return false;
  if (Control* const target = HitTest(x, y); target == &c && c.enabled && c.onClick) {
    c.onClick(c.index);
    return true;
  }
  return false;
}

void Form1::KeyDown(Key key) {
  const auto rows = FocusRows();
  const auto options = FocusOptions();
  const auto step = [](int& focus, int count, int by) {
    focus = focus == 0 ? (by > 0 ? 1 : count) : (focus - 1 + by + count) % count + 1;
  };
  switch (key) {
    case Key::A: case Key::B: case Key::C: case Key::D:
    case Key::Digit1: case Key::Digit2: case Key::Digit3: case Key::Digit4: {
      const int slot = key <= Key::D ? static_cast<int>(key) - static_cast<int>(Key::A) + 1
                                     : static_cast<int>(key) - static_cast<int>(Key::Digit1) + 1;
      const Control& field = AField(slot);
      const Control* const target = HitTest(field.left + field.width / 2, field.top + field.height / 2);
      const bool inSlot = target == &field || target == &AnsLabel(slot) || target == &Label2(slot) ||
                          target == &Kara(slot);
      if (inSlot && target->enabled) AField_Click(slot);
      break;
    }
    case Key::P: ClickByKey(PolYes); break;
    case Key::G: ClickByKey(GllYes); break;
    case Key::I: ClickByKey(InvYes); break;
    case Key::Escape:
      // Back from a sub-screen, or walking away in a game.
      if (!ClickByKey(MenuBack)) ClickByKey(Izhod);
      break;
    case Key::Up: case Key::Down: {
      const int by = key == Key::Down ? 1 : -1;
      if (CurrentScreen == Screen::Settings) {
        step(optionFocus_, 2, by);
      } else if (CurrentScreen == Screen::None && menuInPlace_) {
        step(menuFocus_, 5, by);
      }
      break;
    }
    case Key::Enter:
      if (CurrentScreen == Screen::Settings && optionFocus_ != 0) {
        ClickByKey(*options[optionFocus_]);
      } else if (CurrentScreen == Screen::None && menuFocus_ == 0) {
        menuFocus_ = 1;  // the first Enter shows where the next one acts
      } else if (CurrentScreen == Screen::None && ClickByKey(*rows[menuFocus_]) &&
                 CurrentScreen == Screen::Settings && optionFocus_ == 0) {
        optionFocus_ = 1;  // opened by the keyboard: its player goes on by keys
      }
      break;
    case Key::FullScreen:
      Opt2Button_Click();
      break;
  }
  PlaceFocus();
}

std::array<Control*, 6> Form1::FocusRows() {
  return {nullptr, &Menu1, &Menu2, &Menu3, &Menu4, &Menu5};
}
std::array<Control*, 3> Form1::FocusOptions() { return {nullptr, &Opt1Button, &Opt2Button}; }

// The frame stands over the focused row only while the main menu stands
// still in its place, and over the focused button while the settings show.
void Form1::PlaceFocus() {
  const auto rows = FocusRows();
  const auto options = FocusOptions();
  KeyFocus.visible = false;
  if (CurrentScreen == Screen::Settings && optionFocus_ != 0) {
    const Control& button = *options[optionFocus_];
    KeyFocus.picture = "ButtonFocus";
    Place(KeyFocus, button.left - 5, button.top - 5, button.width + 10, button.height + 10);
    KeyFocus.visible = true;
  } else if (CurrentScreen == Screen::None && menuFocus_ != 0 && !GameStarting()) {
    const Control& row = *rows[menuFocus_];
    KeyFocus.picture = "MenuFocus";
    Place(KeyFocus, row.left, row.top, row.width, row.height);
    KeyFocus.visible = menuInPlace_;
  }
}

void Form1::Randomize() {
  // Two seeds taken within the same clock tick must still differ, or a
  // question's record and its shuffle would be drawn from the same numbers.
  // memcpy, not std::bit_cast: the browser build's libc++ lacks it.
  const double clock = platform_.Clock();
  std::uint64_t bits = 0;
  static_assert(sizeof bits == sizeof clock);
  std::memcpy(&bits, &clock, sizeof bits);
  rng_.seed(bits ^ (0x9E3779B97F4A7C15ull * ++seedCount_));
}

double Form1::Rnd() { return static_cast<double>(rng_() >> 11) * 0x1.0p-53; }

}  // namespace lestvomat
