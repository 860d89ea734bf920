/*
 * Draws the decal icons and registers them as one sprite sheet. Register runs through kIcons and
 * gives each entry a fresh 64 by 64 picture: body colour first, then the entry's draw function,
 * then the border, so that patterns reaching the edge end up framed. A new icon needs a draw
 * function and a line in kIcons.
 */
#include "menu/pictures/decal_icons.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/pictures/pixel_picture.h"

namespace decal_icons {

namespace {

using engine::ByteColor;

constexpr int kSize = 64;
constexpr ByteColor kBody{150, 152, 158, 255};
constexpr ByteColor kEdge{20, 20, 24, 255};
constexpr ByteColor kWhite{245, 245, 240, 255};
constexpr ByteColor kFlame{240, 110, 20, 255};
constexpr ByteColor kFlameCore{250, 210, 40, 255};
constexpr ByteColor kBolt{250, 220, 30, 255};

void Stripes(PixelPicture& p) {
  p.FillRect(20, 0, 8, kSize, kWhite);
  p.FillRect(36, 0, 8, kSize, kWhite);
}

// Tongues rising from the bottom, hotter in the middle.
void Flames(PixelPicture& p) {
  for (int tongue = 0; tongue < 4; ++tongue) {
    const int x = 4 + tongue * 15;
    for (int step = 0; step < 6; ++step) {
      // The width shrinks from 14 to 4 over six steps; the core, 6 narrower, is left out from step
      // 4, where the width is 6 and nothing would remain.
      const int width = 14 - 2 * step;
      p.FillRect(x + step, kSize - 10 - step * 7, width, 7, kFlame);
      if (width > 6) p.FillRect(x + step + 3, kSize - 10 - step * 7, width - 6, 7, kFlameCore);
    }
  }
}

void Checker(PixelPicture& p) {
  constexpr int kCell = 8;
  for (int y = 0; y < kSize; y += kCell)
    for (int x = 0; x < kSize; x += kCell)
      if ((x / kCell + y / kCell) % 2 == 0) p.FillRect(x, y, kCell, kCell, kEdge);
}

void Number(PixelPicture& p) {
  p.FillRect(14, 14, 36, 36, kWhite);
  p.Words("7", 5, kEdge);
}

// A bolt of steps from the top right to the bottom left.
void Lightning(PixelPicture& p) {
  for (int step = 0; step < 7; ++step) {
    // Steps run 4 to the left, with odd ones pushed 8 right for the zigzag: 40, 44, 32, 36, 24,
    // 28, 16.
    const int x = 40 - step * 4 + (step % 2 == 0 ? 0 : 8);
    p.FillRect(x, 4 + step * 8, 12, 8, kBolt);
  }
}

struct Icon {
  const char* name;
  void (*draw)(PixelPicture&);
};

constexpr Icon kIcons[] = {{"icon_stripes", Stripes},
                           {"icon_flames", Flames},
                           {"icon_checker", Checker},
                           {"icon_number", Number},
                           {"icon_lightning", Lightning}};

}  // namespace

void Register() {
  std::vector<engine::Sprite> sheet;
  for (const Icon& icon : kIcons) {
    PixelPicture picture(kSize, kSize);
    picture.Fill(kBody);
    icon.draw(picture);
    picture.Border(2, kEdge);
    // ToSprite uses the picture up, hence a new one per icon.
    sheet.push_back(*std::move(picture).ToSprite(icon.name, menu_pictures::kPixelsPerUnit));
  }
  engine::Resources::RegisterSpriteSheet(kSheetPath, std::move(sheet));
}

}  // namespace decal_icons
