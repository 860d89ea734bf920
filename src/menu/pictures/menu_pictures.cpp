/*
 * Draws the menu's pictures in code and registers them for the rest of the game to find. DrawFixed
 * makes the set that MenuSprites hands out, RegisterByContentPaths makes those looked up by path
 * alone, and both build labelled cards through Registered. Register ties them together: it keeps
 * the first set for the whole process and installs a template that fills a new MenuSprites from
 * it. Panel and Solid stand apart and give plain sprites of a wanted size without registering
 * them.
 */
#include "menu/pictures/menu_pictures.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/world/game_object.h"
#include "menu/pictures/decal_icons.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/pictures/pixel_picture.h"

namespace {

using engine::ByteColor;
using SpriteRef = std::shared_ptr<engine::Sprite>;

constexpr ByteColor kInk{20, 20, 24, 255};
constexpr ByteColor kPaper{245, 245, 240, 255};

// A card of one colour with its label; dark faces get light letters.
SpriteRef Card(const std::string& name, std::string_view label, ByteColor face, int width = 64, int height = 64) {
  PixelPicture picture(width, height);
  picture.Fill(face);
  picture.Border(2, kInk);
  // A weighted brightness with green counting most, from 0 to 2550. The green cash face {40, 160,
  // 60} gives 120 + 960 + 60 = 1140 and gets ink letters; the big cash face {30, 130, 50} gives
  // 920 and gets paper ones.
  const bool dark = face.r * 3 + face.g * 6 + face.b < 1100;
  picture.Words(label, picture.CellToFit(label), dark ? kPaper : kInk);
  return std::move(picture).ToSprite(name, menu_pictures::kPixelsPerUnit);
}

// A gauge of four rising bars, `bars` of them filled.
SpriteRef Gauge(const std::string& path, int bars, ByteColor face) {
  constexpr int kWidth = 96, kHeight = 64, kBars = 4, kBarWidth = 14, kGap = 6;
  PixelPicture picture(kWidth, kHeight);
  picture.Fill(face);
  picture.Border(2, kInk);
  // Four bars of 14 and three gaps of 6 take 74 of 96, leaving 11 on either side.
  const int left = (kWidth - kBars * kBarWidth - (kBars - 1) * kGap) / 2;
  for (int i = 0; i < kBars; ++i) {
    const int height = 12 + i * 10;
    const int x = left + i * (kBarWidth + kGap);
    const int y = kHeight - 10 - height;
    picture.FillRect(x, y, kBarWidth, height, kInk);
    // Bars past the count are hollowed out, keeping a 2 pixel outline.
    if (i >= bars) picture.FillRect(x + 2, y + 2, kBarWidth - 4, height - 4, face);
  }
  // The sprite is named after the path's last part. A path without a slash is used whole, since
  // npos + 1 is 0.
  SpriteRef card = std::move(picture).ToSprite(path.substr(path.rfind('/') + 1), menu_pictures::kPixelsPerUnit);
  return engine::Resources::RegisterSprite(path, *card);
}

SpriteRef Registered(const std::string& path, std::string_view label, ByteColor face, int width = 64,
                     int height = 64) {
  SpriteRef card = Card(path.substr(path.rfind('/') + 1), label, face, width, height);
  // Callers get the handle that Resources gives back, not the local card.
  return engine::Resources::RegisterSprite(path, *card);
}

std::string Upper(std::string text) {
  // toupper is undefined for most negative values, so a char outside ASCII goes through unsigned
  // char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Tiers from a cool green to a hot red.
constexpr std::array<ByteColor, menu_pictures::kTiers> kTierFaces{{
    {60, 170, 90, 255}, {40, 140, 200, 255}, {150, 80, 200, 255}, {230, 150, 30, 255}, {210, 50, 50, 255}}};

struct Fixed {
  SpriteRef cash, premium, error, arrowUp, arrowDown, quarter, half, bigCash, bigPremium, check, cross, unlock,
      police;
  std::vector<SpriteRef> upgrades, difficulties, currencies, loaders, tierIcons, daily;
};

Fixed DrawFixed() {
  const auto at = [](const char* name, std::string_view label, ByteColor face, int width = 64, int height = 64) {
    return Registered(std::string("Sprites/Menu/") + name, label, face, width, height);
  };
  Fixed f;
  f.error = at("error", "ERROR", {255, 0, 255, 255}, 96);
  f.cash = at("cash", "$", {40, 160, 60, 255});
  f.premium = at("premium", "GOLD", {240, 150, 20, 255});
  f.arrowUp = at("arrow_up", "UP", {120, 200, 250, 255});
  f.arrowDown = at("arrow_down", "DOWN", {30, 70, 160, 255});
  f.quarter = at("distance_quarter", "1/4", {40, 170, 170, 255});
  f.half = at("distance_half", "1/2", {20, 110, 110, 255});
  f.bigCash = at("big_cash", "$$$", {30, 130, 50, 255}, 128, 96);
  f.bigPremium = at("big_premium", "GOLD", {250, 170, 40, 255}, 128, 96);
  f.check = at("check", "OK", {90, 220, 90, 255});
  f.cross = at("cross", "X", {220, 40, 40, 255});
  f.unlock = at("unlock", "OPEN", {250, 220, 60, 255});
  f.police = at("police_badge", "COP", {20, 40, 120, 255});
  const struct {
    const char* name;
    const char* label;
    ByteColor face;
  } upgrades[] = {{"engine", "ENG", {200, 60, 40, 255}},  {"turbo", "TRB", {230, 130, 30, 255}},
                  {"intake", "INT", {200, 200, 60, 255}}, {"nitro", "NOS", {60, 120, 230, 255}},
                  {"body", "BODY", {150, 150, 160, 255}}, {"tires", "TYRE", {60, 60, 60, 255}},
                  {"gearbox", "GEAR", {140, 90, 50, 255}}};
  // The joined name is a temporary that lasts to the end of the call, long enough because at
  // copies it into the path.
  for (const auto& u : upgrades) f.upgrades.push_back(at((std::string("upgrade_") + u.name).c_str(), u.label, u.face));
  // No words: the information bar names the difficulty in the player's
  // language beside it. One to four bars of a gauge instead.
  const struct {
    const char* name;
    int bars;
    ByteColor face;
  } difficulties[] = {{"easy", 1, {80, 200, 80, 255}},
                      {"challenging", 2, {230, 210, 50, 255}},
                      {"difficult", 3, {240, 130, 30, 255}},
                      {"impossible", 4, {200, 30, 30, 255}}};
  for (const auto& d : difficulties)
    f.difficulties.push_back(Gauge(std::string("Sprites/Menu/difficulty_") + d.name, d.bars, d.face));
  // The order is that of CurrencySpriteKind, whose values index this list: premium_orange_m is at
  // 4, as PremiumOrangeMedium is.
  const struct {
    const char* name;
    const char* label;
    ByteColor face;
  } currencies[] = {{"cash_small", "$ S", {40, 160, 60, 255}},        {"cash_big", "$ B", {30, 120, 40, 255}},
                    {"premium_white_m", "G W", {235, 235, 235, 255}}, {"premium_orange_s", "G S", {250, 180, 80, 255}},
                    {"premium_orange_m", "G M", {240, 150, 20, 255}}, {"premium_orange_b", "G B", {200, 110, 10, 255}}};
  for (const auto& c : currencies)
    f.currencies.push_back(at((std::string("currency_") + c.name).c_str(), c.label, c.face));
  for (int tier = 1; tier <= menu_pictures::kTiers; ++tier) {
    // Tiers count from 1 and the faces from 0.
    const ByteColor face = kTierFaces[static_cast<size_t>(tier - 1)];
    const std::string n = std::to_string(tier);
    f.loaders.push_back(at(("tier_loader_" + n).c_str(), "TIER " + n, face, 256, 144));
    f.tierIcons.push_back(at(("tier_icon_" + n).c_str(), "T" + n, face));
  }
  // The red grows by day: 140, 190, 240. A fourth day would reach 290 and wrap to 34 in a byte.
  for (int day = 1; day <= 3; ++day)
    f.daily.push_back(at(("daily_" + std::to_string(day)).c_str(), "DAY " + std::to_string(day),
                         {static_cast<uint8_t>(90 + 50 * day), 70, 150, 255}, 96, 128));
  return f;
}

// The handles are dropped here; these pictures are reached through Resources by their paths, so
// the path texts have to match the content that names them.
void RegisterByContentPaths() {
  for (int tier = 1; tier <= menu_pictures::kTiers; ++tier)
    Registered("Sprites/Tiers/tier_" + std::to_string(tier), "TIER " + std::to_string(tier),
               kTierFaces[static_cast<size_t>(tier - 1)], 128, 64);
  for (UpgradeType type : allUpgradeTypes) {
    const std::string prefix(MenuSprites::UpgradePrefix(type));
    for (int stage = 1; stage <= menu_pictures::kUpgradeStages; ++stage) {
      const std::string name = prefix + std::to_string(stage);
      // Brighter by stage, 90 at stage 1 and 240 at stage 6; a stage 7 would give 270 and wrap to
      // 14.
      const auto shade = static_cast<uint8_t>(60 + 30 * stage);
      Registered("Sprites/Upgrades/" + name, Upper(prefix.substr(0, 3)) + " " + std::to_string(stage),
                 {shade, static_cast<uint8_t>(40 + 25 * static_cast<int>(type)), 90, 255}, 96);
    }
  }
  Registered("Sprites/Placeholders/car_placeholder", "CAR", {235, 90, 30, 255}, 128, 64);
}

}  // namespace

namespace menu_pictures {

namespace {

// A picture of no pixels of its own, `width` × `height` units.
std::pair<std::shared_ptr<engine::Sprite>, std::shared_ptr<engine::Texture>> Blank(const std::string& name, float width,
                                                                                   float height, float texelsPerUnit) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  // The size is cut to whole texels: 3 by 1 units at 10 texels per unit give 30 by 10, while at
  // 0.1 a side under 10 units comes out as 0.
  texture->width = static_cast<int>(width * texelsPerUnit);
  texture->height = static_cast<int>(height * texelsPerUnit);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->pixelsPerUnit = texelsPerUnit;
  return {sprite, texture};
}

}  // namespace

// The texture has a size but no pixels; the sprite keeps it alive after the pair is gone.
std::shared_ptr<engine::Sprite> Panel(const std::string& name, float width, float height) {
  return Blank(name, width, height, 10).first;
}

std::shared_ptr<engine::Sprite> Solid(const std::string& name, float width, float height, engine::Color color) {
  // One texel per 10 units is enough for a single colour; sides in multiples of 10 keep their
  // exact size, 25 comes out as 20.
  auto [sprite, texture] = Blank(name, width, height, 0.1f);
  // The sprite holds this same texture, so the fill shows through the returned sprite.
  texture->pixels.assign(static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height),
                         engine::ByteColor::FromColor(color));
  return sprite;
}

void Register() {
  // Drawn once per process; registering again only replaces the handles.
  static const Fixed fixed = DrawFixed();
  RegisterByContentPaths();
  decal_icons::Register();
  // The builder can use fixed without a capture because it is static; it runs for each object made
  // from the template, so these share the sprites.
  engine::Resources::RegisterTemplate(std::string(MenuSprites::templatePath), [] {
    engine::GameObject* object = engine::GameObject::Create(std::string(MenuSprites::typeName));
    MenuSprites* sprites = object->AddComponent<MenuSprites>();
    sprites->cashIcon = fixed.cash;
    sprites->premiumCurrencyIcon = fixed.premium;
    sprites->errorSprite = fixed.error;
    sprites->arrowUp = fixed.arrowUp;
    sprites->arrowDown = fixed.arrowDown;
    sprites->upgradeIcons = fixed.upgrades;
    sprites->distanceQuarter = fixed.quarter;
    sprites->distanceHalf = fixed.half;
    sprites->difficultySprites = fixed.difficulties;
    sprites->currencySprites = fixed.currencies;
    sprites->bigCashSprite = fixed.bigCash;
    sprites->bigPremiumSprite = fixed.bigPremium;
    sprites->checkSprite = fixed.check;
    sprites->crossSprite = fixed.cross;
    sprites->iconUnlock = fixed.unlock;
    sprites->tierLoaderBackgrounds = fixed.loaders;
    sprites->tierIcons = fixed.tierIcons;
    sprites->dailyCharacters = fixed.daily;
    sprites->policeBadge = fixed.police;
    return object;
  });
}

}  // namespace menu_pictures
