// The window's controls as plain data. A screen is only a choice of which
// controls are visible, where a few of them stand and what they show; the
// platform draws them and hit-tests them in the window's one stacking order.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace lestvomat {

enum class ControlKind { Picture, Label, Button };
enum class Align { Left, Right, Center };

// The game's screen: every control stands in these coordinates, and the
// platform shows them at this size, or scaled with the aspect kept.
inline constexpr int kGameWidth = 800;
inline constexpr int kGameHeight = 600;

// 24-bit RGB, 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb kBlack = 0x000000;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kOrange = 0xFF7B00;
// The system's button-text colour, the default for a label that names none.
inline constexpr Rgb kButtonText = 0x000000;

struct Font {
  double points = 0;  // at 96 dpi
  bool bold = false;
  bool operator==(const Font&) const = default;
};

struct Control {
  using Handler = std::function<void(int index)>;

  std::string name;   // the control's short name, e.g. "AField"
  int index = 0;      // its index within a control array, 0 for single controls
  ControlKind kind = ControlKind::Picture;

  bool visible = false;
  bool enabled = true;
  // Positions are fractional: the menu slides move by 2/3 px and the vote
  // bars grow by 1.1 px per vote. Drawing rounds.
  double left = 0, top = 0, width = 0, height = 0;

  // Picture controls: the name of the picture shown, drawn at natural size
  // from the top left and clipped to the box. Copying another control's
  // picture is copying this name.
  std::string picture;

  // Labels and the button: Windows-1250 text; a carriage return breaks a line.
  std::string caption;
  Font font;
  Rgb foreColor = kButtonText;
  Rgb backColor = kBlack;
  Align align = Align::Left;
  bool transparent = true;  // labels: draw only the text, not the box
  bool autoSize = false;    // labels: the box fits the caption

  Handler onClick, onMouseDown, onMouseUp;

  bool Contains(double x, double y) const {
    return x >= left && x < left + width && y >= top && y < top + height;
  }
};

// A control array with the window's own index range: AField(1)..AField(4),
// High(0)..High(10).
template <int First, int Last>
class ControlArray {
 public:
  Control& operator()(int i) { return items_.at(static_cast<std::size_t>(i - First)); }
  const Control& operator()(int i) const { return items_.at(static_cast<std::size_t>(i - First)); }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::array<Control, Last - First + 1> items_{};
};

struct Timer {
  int intervalMs = 0;
  bool enabled = false;
};

}  // namespace lestvomat
