#pragma once
#include <span>
#include <string_view>
namespace lestvomat {
struct EmbeddedPicture {
  std::string_view name;             // the picture's name, e.g. "Back1" or "tall/Back1"
  std::span<const unsigned char> png;  // the PNG file's bytes; empty where they are `file`
  int density = 1;                   // pixels per layout unit: the PNG is drawn at its size / density
  std::string_view file;             // the browser's: the PNG's path in the page's files, there once fetched
};
std::span<const EmbeddedPicture> EmbeddedPictures();  // sorted by name
const EmbeddedPicture* FindEmbeddedPicture(std::string_view name);  // nullptr if none
}  // namespace lestvomat
