/*
 * Draws a card for each upgrade kind and stage and registers it with the engine's resources under
 * the paths by which the menus load it. Register runs through the kinds and stages, Draw makes the
 * sprite, and Name supplies the shared ending of sprite and template paths.
 */
#include "garage/upgrades/upgrade_pictures.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/assets/resources.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/pictures/pixel_picture.h"

namespace {

using engine::ByteColor;

constexpr ByteColor kInk{20, 20, 24, 255};
constexpr ByteColor kPip{250, 210, 60, 255};
constexpr ByteColor kEmptyPip{70, 70, 80, 255};

// Looked up by the kind's enum value, so the table must follow the order of UpgradeType.
struct Look {
  const char* word;
  ByteColor face;
};

// By kind, in kind order.
constexpr std::array<Look, upgradeTypeCount> kLooks{{{"ENGINE", {200, 60, 40, 255}},
                                                     {"TURBO", {230, 130, 30, 255}},
                                                     {"INTAKE", {190, 190, 50, 255}},
                                                     {"NITRO", {60, 120, 230, 255}},
                                                     {"BODY", {140, 140, 150, 255}},
                                                     {"TYRES", {70, 70, 70, 255}},
                                                     {"GEARBOX", {140, 90, 50, 255}}}};

std::string Name(UpgradeType type, int stage) {
  return std::string(MenuSprites::UpgradePrefix(type)) + std::to_string(stage);
}

// A word over a row of five pips, as many lit as the stage; stock is drawn
// paler.
std::shared_ptr<engine::Sprite> Draw(UpgradeType type, int stage, int width, int height, const std::string& word) {
  ByteColor face = kLooks[static_cast<size_t>(type)].face;
  // Halfway to white: the engine's 200, 60, 40 becomes 227, 157, 147.
  if (stage == 0) face = {static_cast<uint8_t>((face.r + 255) / 2), static_cast<uint8_t>((face.g + 255) / 2),
                          static_cast<uint8_t>((face.b + 255) / 2), 255};
  PixelPicture picture(width, height);
  picture.Fill(face);
  picture.Border(3, kInk);
  // Three quarters of the largest cell that fits leaves a margin; the minimum of 1 keeps the text
  // visible where rounding would give 0.
  const int cell = std::max(1, picture.CellToFit(word) * 3 / 4);
  // Weighted brightness from 0 to 2550 chooses the ink. The engine's face gives 600 + 360 + 40 =
  // 1000 and gets light text; the turbo's gives 1500 and gets dark.
  picture.Words(word, cell, face.r * 3 + face.g * 6 + face.b < 1100 ? ByteColor{245, 245, 240, 255} : kInk);
  // At 160 by 112 the pips are 11 wide with gaps of 5, so the row is 75 wide, starts at x 42 and
  // has its top at 89.
  const int pip = std::max(3, width / 14);
  const int gap = pip / 2;
  const int rowWidth = 5 * pip + 4 * gap;
  const int top = height - pip - std::max(6, height / 9);
  for (int i = 0; i < 5; ++i)
    picture.FillRect((width - rowWidth) / 2 + i * (pip + gap), top, pip, pip, i < stage ? kPip : kEmptyPip);
  return std::move(picture).ToSprite(Name(type, stage), upgrade_pictures::kPixelsPerUnit);
}

}  // namespace

namespace upgrade_pictures {

std::string PrefabPath(UpgradeType type, int stage) { return "Sprites/Upgrades/Prefabs/" + Name(type, stage); }

void Register() {
  for (UpgradeType type : allUpgradeTypes) {
    // The menus' own pictures have stages 1 to 5; the stock one comes here.
    engine::Resources::RegisterSprite("Sprites/Upgrades/" + Name(type, 0), *Draw(type, 0, 96, 64, "STOCK"));
    for (int stage = 0; stage < kStages; ++stage) {
      const std::string path = PrefabPath(type, stage);
      // A template already registered under this path is kept, so packaged art has to be
      // registered before this runs.
      if (engine::Resources::HasTemplate(path)) continue;
      const std::shared_ptr<engine::Sprite> sprite =
          Draw(type, stage, kWidth, kHeight, kLooks[static_cast<size_t>(type)].word);
      // The sprite is drawn once, here; the factory holds it and gives the same one to each object
      // it creates.
      engine::Resources::RegisterTemplate(path, [sprite, name = Name(type, stage)] {
        engine::GameObject* object = engine::GameObject::Create(name);
        engine::SpriteDisplay* display = object->AddComponent<engine::SpriteDisplay>();
        display->SetSprite(sprite);
        return object;
      });
    }
  }
}

}  // namespace upgrade_pictures
