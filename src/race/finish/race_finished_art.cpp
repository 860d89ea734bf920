/*
 * Paints small pictures pixel by pixel on a Canvas and hands each over as a sprite with a texture
 * of its own. A Canvas begins transparent and later shapes replace earlier ones without blending,
 * so the order of the fill calls decides what is seen. ToSprite ends the drawing and uses the
 * canvas up. PlainBlock goes without a canvas and gives a sprite that has a size but no texture.
 * Nothing is cached: each call builds its sprite anew.
 */
#include "race/finish/race_finished_art.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/texture.h"
#include "engine/math/color.h"

namespace race_finished_art {
namespace {

using engine::ByteColor;

// A picture being drawn, rows from the top as the texture keeps them.
struct Canvas {
  int width;
  int height;
  std::vector<ByteColor> pixels;

  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), {0, 0, 0, 0}) {}

  void Set(int x, int y, ByteColor colour) {
    // Clipping here lets the shapes run over the edge without checks of their own; without it the
    // index could leave the vector or wrap into a neighbouring row.
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = colour;
  }
  void FillRect(int x0, int y0, int w, int h, ByteColor colour) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) Set(x, y, colour);
  }
  void FillCircle(float cx, float cy, float radius, ByteColor colour) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        // Distances are taken from the middle of the pixel, hence the half, so a circle about a
        // whole-number centre comes out symmetric.
        const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
        if (dx * dx + dy * dy <= radius * radius) Set(x, y, colour);
      }
  }
  // A rectangle with corners cut round by `radius`.
  void FillRoundRect(int x0, int y0, int w, int h, int radius, ByteColor colour) {
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        // Pulls the pixel to the nearest corner centre, or leaves it where it is between the
        // corners, which makes its distance 0. With x0 = 0, w = 150 and radius 12, x = 0 gives 12
        // and x = 149 gives 137, both 12 away; the extra -1 is what keeps the two sides alike.
        const int cx = x < x0 + radius ? x0 + radius : (x >= x0 + w - radius ? x0 + w - radius - 1 : x);
        const int cy = y < y0 + radius ? y0 + radius : (y >= y0 + h - radius ? y0 + h - radius - 1 : y);
        const int dx = x - cx, dy = y - cy;
        if (dx * dx + dy * dy <= radius * radius) Set(x, y, colour);
      }
  }

  // Callable only on a canvas given up with std::move, because the pixels are moved into the
  // texture rather than copied.
  std::shared_ptr<engine::Sprite> ToSprite(std::string name) && {
    auto texture = std::make_shared<engine::Texture>();
    // The name is copied here and moved only into the sprite further down; the other way round the
    // texture would get a moved-from string.
    texture->name = name;
    texture->width = width;
    texture->height = height;
    texture->pixels = std::move(pixels);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = std::move(name);
    sprite->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = kPixelsPerUnit;
    return sprite;
  }
};

// Block letters, five columns by seven rows, a set bit a filled cell.
using Glyph = std::array<uint8_t, 7>;

Glyph GlyphOf(char letter) {
  switch (letter) {
    case 'W': return {0b10001, 0b10001, 0b10001, 0b10101, 0b10101, 0b11011, 0b10001};
    case 'I': return {0b11111, 0b00100, 0b00100, 0b00100, 0b00100, 0b00100, 0b11111};
    case 'N': return {0b10001, 0b11001, 0b10101, 0b10101, 0b10011, 0b10001, 0b10001};
    case 'L': return {0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b10000, 0b11111};
    case 'O': return {0b01110, 0b10001, 0b10001, 0b10001, 0b10001, 0b10001, 0b01110};
    case 'S': return {0b01111, 0b10000, 0b10000, 0b01110, 0b00001, 0b00001, 0b11110};
    case 'E': return {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111};
    // A letter without a pattern gives an empty glyph: it draws nothing but still takes up its
    // width.
    default: return {};
  }
}

constexpr int kGlyphColumns = 5;
constexpr int kGlyphRows = 7;

// The word centred on the canvas, each cell `cell` pixels square.
void DrawWord(Canvas& canvas, std::string_view word, int cell, ByteColor colour) {
  const int count = static_cast<int>(word.size());
  // One empty cell separates neighbouring letters. "WIN" with 5-pixel cells is 3 * 25 + 2 * 5 = 85
  // wide, so on a 150-pixel canvas it starts at 65 / 2 = 32, rounded down.
  const int wordWidth = count * kGlyphColumns * cell + (count - 1) * cell;
  int left = (canvas.width - wordWidth) / 2;
  const int top = (canvas.height - kGlyphRows * cell) / 2;
  for (char letter : word) {
    const Glyph glyph = GlyphOf(letter);
    // The leftmost column is the highest of the five bits, so the patterns read in the source as
    // they look on the canvas.
    for (int row = 0; row < kGlyphRows; ++row)
      for (int column = 0; column < kGlyphColumns; ++column)
        if (glyph[static_cast<size_t>(row)] & (1u << (kGlyphColumns - 1 - column)))
          canvas.FillRect(left + column * cell, top + row * cell, cell, cell, colour);
    left += (kGlyphColumns + 1) * cell;
  }
}

std::shared_ptr<engine::Sprite> Badge(const char* name, std::string_view word, ByteColor face) {
  constexpr int kWidth = 150, kHeight = 60;
  Canvas canvas(kWidth, kHeight);
  canvas.FillRoundRect(0, 0, kWidth, kHeight, 12, {20, 20, 24, 255});
  // The face lies 4 pixels inside the dark shape on all sides, which leaves that shape showing as
  // a border.
  canvas.FillRoundRect(4, 4, kWidth - 8, kHeight - 8, 9, face);
  DrawWord(canvas, word, 5, {24, 24, 28, 255});
  return std::move(canvas).ToSprite(name);
}

}  // namespace

std::shared_ptr<engine::Sprite> CarPicture() {
  Canvas canvas(128, 48);
  const ByteColor body{235, 90, 30, 255}, glass{150, 205, 235, 255}, tyre{22, 22, 22, 255}, rim{190, 190, 190, 255};
  // Low body, a sloping cabin, a spoiler at the back (left: the car drives right).
  canvas.FillRoundRect(4, 22, 120, 16, 5, body);
  // The cabin widens downwards by a pixel on each side per row: 38 pixels from x = 48 at y = 8, 64
  // pixels from x = 35 at y = 21.
  for (int y = 8; y < 22; ++y) {
    const int slope = 22 - y;
    canvas.FillRect(34 + slope, y, 66 - 2 * slope, 1, body);
  }
  // Two panes with a strip of body between them. In the lowest row they cover 41 to 60 and 64 to
  // 84; further up the strip narrows until the panes meet.
  for (int y = 11; y < 21; ++y) {
    const int slope = 21 - y;
    canvas.FillRect(40 + slope, y, 20 - slope / 2, 1, glass);
    canvas.FillRect(64, y, 22 - slope, 1, glass);
  }
  canvas.FillRect(2, 14, 14, 3, body);
  canvas.FillRect(6, 17, 3, 6, body);
  for (float x : {28.0f, 98.0f}) {
    // The wheels come after the body so that they cover its lower edge, and the rim after the
    // tyre, which would otherwise hide it.
    canvas.FillCircle(x, 38, 9.5f, tyre);
    canvas.FillCircle(x, 38, 4.5f, rim);
  }
  return std::move(canvas).ToSprite("RaceFinishedCar");
}

std::shared_ptr<engine::Sprite> ChequeredDisc() {
  constexpr int kSize = 160;
  constexpr int kSquare = 16;
  Canvas canvas(kSize, kSize);
  const float centre = kSize * 0.5f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const float dx = static_cast<float>(x) + 0.5f - centre, dy = static_cast<float>(y) + 0.5f - centre;
      const float distance = std::sqrt(dx * dx + dy * dy);
      if (distance > centre) continue;
      // The outermost 5 pixels form a plain dark ring, settled before the squares are considered.
      if (distance > centre - 5) {
        canvas.Set(x, y, {20, 20, 24, 255});
        continue;
      }
      // Squares alternate by the parity of column plus row: pixel (70, 40) gives 4 + 2 = 6 and is
      // light, (85, 40) gives 5 + 2 = 7 and is dark.
      const bool light = ((x / kSquare) + (y / kSquare)) % 2 == 0;
      canvas.Set(x, y, light ? ByteColor{240, 240, 240, 255} : ByteColor{30, 30, 34, 255});
    }
  return std::move(canvas).ToSprite("RaceFinishedDisc");
}

std::shared_ptr<engine::Sprite> WinBadge() { return Badge("RaceFinishedWin", "WIN", {245, 197, 66, 255}); }

std::shared_ptr<engine::Sprite> LoseBadge() { return Badge("RaceFinishedLose", "LOSE", {214, 66, 58, 255}); }

std::shared_ptr<engine::Sprite> PlainBlock(const char* name, float width, float height) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  // The rectangle is in pixels, so units are scaled up: 4 by 2 units become 200 by 100.
  sprite->rect = {0, 0, width * kPixelsPerUnit, height * kPixelsPerUnit};
  sprite->pixelsPerUnit = kPixelsPerUnit;
  return sprite;
}

}  // namespace race_finished_art
