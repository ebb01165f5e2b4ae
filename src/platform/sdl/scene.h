// Draws the window's controls: black, then every visible picture and label
// from the back of the stacking order to the front, the push button last.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/controls.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/painter.h"

namespace lestvomat::sdl {

class Scene {
 public:
  explicit Scene(Painter& painter);

  // Makes the texture of a decoded picture, once, at start-up; `density`
  // pixels of it make a unit of the scene. A name that has none draws as a
  // placeholder of its control's size.
  bool AddPicture(const std::string& name, SDL_Surface* surface, int density = 1);
  bool HasPicture(std::string_view name) const { return pictures_.find(name) != pictures_.end(); }
  // Pictures are looked up as "<set>/<name>" in each of `sets` (separated
  // by spaces, first choice first), then as "<name>".
  void UsePictures(const std::string& sets);

  void Draw(const std::vector<Control*>& zOrder);

 private:
  struct Picture {
    TexturePtr texture;
    int w, h;
    int density;
  };
  const Picture* Find(const std::string& name) const;
  void DrawPicture(const Control& c);
  void DrawLabel(const Control& c);
  void DrawButton(const Control& c);

  Painter& painter_;
  std::map<std::string, Picture, std::less<>> pictures_;
  std::vector<std::string> sets_;
  mutable std::map<std::string, const Picture*> found_;  // by name, under sets_
};

// What a frame shows of one control; a frame is drawn when this changes.
struct ControlLook {
  bool visible = false;
  bool enabled = true;
  int left = 0, top = 0, width = 0, height = 0;
  std::string picture, caption;
  Rgb foreColor = 0, backColor = 0;
  Align align = Align::Left;
  bool transparent = true, autoSize = false;
  Font font;
  bool operator==(const ControlLook&) const = default;
};
std::vector<ControlLook> LookOf(const std::vector<Control*>& zOrder);

}  // namespace lestvomat::sdl
