#pragma once
// A small picture drawn pixel by pixel in code, with block letters, for the
// menus' pictures until packaged art replaces them. Rows run from the top, as
// textures keep them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/math/color.h"

class PixelPicture {
 public:
  PixelPicture(int width, int height);

  int width() const { return w; }
  int height() const { return h; }
  void Fill(engine::ByteColor colour);
  void FillRect(int x0, int y0, int rectWidth, int rectHeight, engine::ByteColor colour);
  // A frame `thickness` pixels wide just inside the edge.
  void Border(int thickness, engine::ByteColor colour);
  // Upper-case letters, digits and "_-/$%.!?"; anything else leaves a gap.
  // Centred on the picture, each cell `cell` pixels square.
  void Words(std::string_view text, int cell, engine::ByteColor colour);
  // The largest cell at which the text fits across with a margin.
  int CellToFit(std::string_view text) const;

  std::shared_ptr<engine::Sprite> ToSprite(std::string name, float pixelsPerUnit) &&;

 private:
  int w;
  int h;
  std::vector<engine::ByteColor> pixels;
};
