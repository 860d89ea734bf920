#pragma once
// Where menu code gets its pictures: the fixed ones every screen uses are set
// in the object template "MenuSprites"; those that belong to a content id are
// loaded by a path built from the id. A missing sprite gives errorSprite, so
// a wrong id shows a visible error picture; a missing object template gives
// none. Nothing is cached: each lookup loads again. The service lives under
// the persistent anchor, across scene loads.
//
// An index outside the template's arrays (a currency kind outside 0 to 5, a
// tier with no icon or loader background) is logged once per value and gives
// errorSprite too.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/race_variant.h"
#include "content/upgrade_type.h"
#include "core/race_difficulty.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/world/component.h"
#include "engine/world/object.h"
#include "menu/pictures/currency_sprite_kind.h"

class MenuSprites : public engine::Behaviour {
 public:
  using SpriteRef = std::shared_ptr<engine::Sprite>;

  static constexpr std::string_view typeName = "MenuSprites";
  static constexpr std::string_view templatePath = "MenuSprites";
  static inline engine::Ref<MenuSprites> instance;

  // Created on first use (and again once its object is gone).
  static MenuSprites& Instance();
  // Replaces a live instance.
  static void Create();
  static void CleanUp();
  static std::string GetTag() { return "[MenuSprites] "; }

  // "engine_", "turbo_", "exhaust_" (intake), ...; empty for any other value.
  static std::string_view UpgradePrefix(UpgradeType type);

  static SpriteRef GetSprite(std::string_view path);
  static SpriteRef GetTierSprite(int32_t tier);
  static SpriteRef GetTierSprite(const std::string& tier);
  static SpriteRef GetManufacturerSprite(const std::string& manufacturerId);
  static SpriteRef GetUpgradeSprite(UpgradeType type, int32_t level);
  static SpriteRef GetBigCharacterSprite(const std::string& characterId);
  // The first sprite of the boss name sheet whose name begins with the name.
  static SpriteRef GetCharacterNameSprite(const std::string& name);
  // The decal sheet's sprite of exactly that name; none when no sprite is.
  static SpriteRef GetDecalIcon(const std::string& decalName);
  static engine::TemplateRef GetGameObject(std::string_view path);
  static engine::TemplateRef GetBigCharacterGameObject(const std::string& characterId);
  // Named prefix + level when found.
  static engine::TemplateRef GetUpgradeGameObject(UpgradeType type, int32_t level);

  // Street races get the small picture, bosses and rival races the big one.
  SpriteRef GetMapSprite(const std::string& mapId);
  SpriteRef GetCarSprite(const std::string& carId);
  engine::TemplateRef GetMapGameObject(const std::string& id, bool wholePath);
  SpriteRef GetDistanceSprite(RaceDistance distance) const;
  SpriteRef GetDifficultySprite(RaceDifficulty difficulty) const;
  SpriteRef GetCurrencySprite(CurrencySpriteKind kind);
  SpriteRef GetUpgradeIcon(UpgradeType type);
  // Tiers count from 1.
  SpriteRef GetTierIcon(int32_t tier);
  SpriteRef GetTierLoaderSprite(int32_t tier);

  // Set in the template.
  SpriteRef cashIcon;
  SpriteRef premiumCurrencyIcon;
  SpriteRef errorSprite;
  SpriteRef arrowUp;
  SpriteRef arrowDown;
  std::vector<SpriteRef> upgradeIcons;  // by UpgradeType
  SpriteRef distanceQuarter;
  SpriteRef distanceHalf;
  std::vector<SpriteRef> difficultySprites;  // by RaceDifficulty
  std::vector<SpriteRef> currencySprites;    // by CurrencySpriteKind
  SpriteRef bigCashSprite;
  SpriteRef bigPremiumSprite;
  SpriteRef checkSprite;
  SpriteRef crossSprite;
  SpriteRef iconUnlock;
  std::vector<SpriteRef> tierLoaderBackgrounds;  // from tier 1
  std::vector<SpriteRef> tierIcons;              // from tier 1
  std::vector<SpriteRef> dailyCharacters;
  SpriteRef policeBadge;

 private:
  // The sprite at the path, else the error picture.
  static SpriteRef Load(std::string_view path);
  // Entry `index` of the array, else errorSprite with one log line for each
  // (array, value).
  SpriteRef Entry(const std::vector<SpriteRef>& array, int64_t index, const char* what);

  std::set<std::pair<std::string, int64_t>> reportedIndexes;
};
