#include "menu/pictures/menu_sprites.h"


#include "core/creation_helper.h"
#include "core/debug.h"
#include "core/persistent_anchor.h"
#include "engine/world/game_object.h"
#include "menu/pictures/decal_icons.h"

namespace {

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Bosses and rival races have the big picture, street races the small one.
std::string_view MapSuffix(const std::string& id) {
  // The match is case-sensitive and may fall anywhere in the id: "city_boss_2" gives "_big",
  // "Boss_2" gives "_small".
  return Contains(id, "boss") || Contains(id, "rivalrace") ? "_big" : "_small";
}

// The template as it is, but its copies named `name`; the registered
// template itself is left alone.
engine::TemplateRef Renamed(const engine::TemplateRef& found, std::string name) {
  if (!found) return nullptr;
  auto renamed = std::make_shared<engine::ObjectTemplate>(*found);
  // The builder and the name are captured by value because the copy can be built long after this
  // call has returned.
  renamed->builder = [builder = found->builder, name] {
    engine::GameObject* root = builder ? builder() : nullptr;
    if (root) root->name = name;
    return root;
  };
  return renamed;
}

}  // namespace

MenuSprites& MenuSprites::Instance() {
  if (!instance) Create();
  return *instance;
}

void MenuSprites::Create() {
  // The old object has to go before the reference is overwritten, or it would stay under the
  // persistent anchor with nothing pointing at it.
  if (instance) CleanUp();
  instance = CreationHelper::SpawnLocal<MenuSprites>(templatePath, &PersistentAnchor::Get(), engine::Vector3::Zero());
  if (!instance) {
    // Without its template the service still answers, with no pictures.
    Debug::LogError(GetTag() + "no template at \"" + std::string(templatePath) + "\"; the menus show no pictures");
    instance = CreationHelper::SpawnScriptInstance<MenuSprites>(&PersistentAnchor::Get());
  }
}

void MenuSprites::CleanUp() {
  if (instance) engine::Destroy(&instance->gameObject());
  // Cleared at once, so the next Instance() call spawns a new service instead of returning the one
  // being destroyed.
  instance.Reset();
}

std::string_view MenuSprites::UpgradePrefix(UpgradeType type) {
  switch (type) {
    case UpgradeType::Engine: return "engine_";
    case UpgradeType::Turbo: return "turbo_";
    case UpgradeType::Intake: return "exhaust_";
    case UpgradeType::Nitro: return "nitro_";
    case UpgradeType::Body: return "body_";
    case UpgradeType::Tires: return "tires_";
    case UpgradeType::Gearbox: return "gearbox_";
  }
  return "";
}

// A hit never touches the service. The error sprite is itself null when the service runs without
// its template, so a result can still be null.
MenuSprites::SpriteRef MenuSprites::Load(std::string_view path) {
  if (SpriteRef sprite = engine::Resources::LoadSprite(path)) return sprite;
  return Instance().errorSprite;
}

MenuSprites::SpriteRef MenuSprites::GetSprite(std::string_view path) { return Load(path); }

MenuSprites::SpriteRef MenuSprites::GetTierSprite(int32_t tier) { return GetTierSprite(std::to_string(tier)); }

MenuSprites::SpriteRef MenuSprites::GetTierSprite(const std::string& tier) { return Load("Sprites/Tiers/tier_" + tier); }

MenuSprites::SpriteRef MenuSprites::GetManufacturerSprite(const std::string& manufacturerId) {
  return Load("Sprites/Manufacturers/" + manufacturerId);
}

// Turbo at level 2 loads "Sprites/Upgrades/turbo_2"; the level is not range-checked, so an unknown
// one ends in the error sprite.
MenuSprites::SpriteRef MenuSprites::GetUpgradeSprite(UpgradeType type, int32_t level) {
  return Load("Sprites/Upgrades/" + std::string(UpgradePrefix(type)) + std::to_string(level));
}

MenuSprites::SpriteRef MenuSprites::GetBigCharacterSprite(const std::string& characterId) {
  // An empty id would otherwise ask for "Sprites/Map/_big".
  if (characterId.empty()) return Instance().errorSprite;
  return Load("Sprites/Map/" + characterId + "_big");
}

MenuSprites::SpriteRef MenuSprites::GetCharacterNameSprite(const std::string& name) {
  // Every string starts with the empty one, so without this test an empty name would match the
  // first sprite of the sheet.
  if (name.empty()) return Instance().errorSprite;
  // Sheet order decides between several matches: for "ann", an "anna" placed before "ann" wins.
  for (const SpriteRef& sprite : engine::Resources::LoadSpriteSheet("Sprites/spritesheet_name_boss"))
    if (sprite && sprite->name.starts_with(name)) return sprite;
  return Instance().errorSprite;
}

MenuSprites::SpriteRef MenuSprites::GetDecalIcon(const std::string& decalName) {
  if (decalName.empty()) return Instance().errorSprite;
  for (const SpriteRef& sprite : engine::Resources::LoadSpriteSheet(decal_icons::kSheetPath))
    if (sprite && sprite->name == decalName) return sprite;
  // An unknown decal gives null while an empty name gives the error sprite, so callers must be
  // ready for both.
  return nullptr;
}

engine::TemplateRef MenuSprites::GetGameObject(std::string_view path) { return engine::Resources::LoadTemplate(path); }

engine::TemplateRef MenuSprites::GetBigCharacterGameObject(const std::string& characterId) {
  if (characterId.empty()) return nullptr;
  return GetGameObject("Sprites/Map/Prefabs/" + characterId + "_big");
}

engine::TemplateRef MenuSprites::GetUpgradeGameObject(UpgradeType type, int32_t level) {
  // One string serves as both file name and object name: Body at level 4 loads
  // "Sprites/Upgrades/Prefabs/body_4" and its built root is called "body_4".
  const std::string name = std::string(UpgradePrefix(type)) + std::to_string(level);
  return Renamed(GetGameObject("Sprites/Upgrades/Prefabs/" + name), name);
}

MenuSprites::SpriteRef MenuSprites::GetMapSprite(const std::string& mapId) {
  // Null here, unlike the character lookups, which answer an empty id with the error sprite.
  if (mapId.empty()) return nullptr;
  return Load("Sprites/Map/" + mapId + std::string(MapSuffix(mapId)));
}

MenuSprites::SpriteRef MenuSprites::GetCarSprite(const std::string& /*carId*/) {
  // The id is ignored, so all cars share one picture.
  return Load("Sprites/Placeholders/car_placeholder");
}

engine::TemplateRef MenuSprites::GetMapGameObject(const std::string& id, bool wholePath) {
  // A whole path is used unchanged, without folder or suffix, and also becomes the built object's
  // name.
  if (wholePath) return Renamed(GetGameObject(id), id);
  const std::string name = id + std::string(MapSuffix(id));
  return Renamed(GetGameObject("Sprites/Map/Prefabs/" + name), name);
}

MenuSprites::SpriteRef MenuSprites::GetDistanceSprite(RaceDistance distance) const {
  return distance == RaceDistance::Half ? distanceHalf : distanceQuarter;
}

MenuSprites::SpriteRef MenuSprites::GetDifficultySprite(RaceDifficulty difficulty) const {
  const auto index = static_cast<int32_t>(difficulty);
  // The sign is tested before the cast, since a negative index would turn into a huge size_t. A
  // value that fails shows the first sprite, without the log line Entry writes.
  if (index >= 0 && index < 4 && static_cast<size_t>(index) < difficultySprites.size())
    return difficultySprites[static_cast<size_t>(index)];
  return difficultySprites.empty() ? errorSprite : difficultySprites.front();
}

MenuSprites::SpriteRef MenuSprites::GetCurrencySprite(CurrencySpriteKind kind) {
  return Entry(currencySprites, static_cast<int32_t>(kind), "currency kind");
}

MenuSprites::SpriteRef MenuSprites::GetUpgradeIcon(UpgradeType type) {
  return Entry(upgradeIcons, static_cast<int32_t>(type), "upgrade icon");
}

MenuSprites::SpriteRef MenuSprites::GetTierIcon(int32_t tier) {
  // Widened before subtracting, so that the lowest int32_t cannot overflow. Tier 1 reads index 0;
  // tier 0 becomes -1, and that index, not the tier, appears in the log.
  return Entry(tierIcons, static_cast<int64_t>(tier) - 1, "tier icon");
}

MenuSprites::SpriteRef MenuSprites::GetTierLoaderSprite(int32_t tier) {
  return Entry(tierLoaderBackgrounds, static_cast<int64_t>(tier) - 1, "tier loader background");
}

MenuSprites::SpriteRef MenuSprites::Entry(const std::vector<SpriteRef>& array, int64_t index, const char* what) {
  if (index >= 0 && static_cast<size_t>(index) < array.size()) return array[static_cast<size_t>(index)];
  // The insert succeeds only for a new pair of label and index, so a lookup repeated each frame
  // logs once. Each array needs its own label, or one would silence the other. The set belongs to
  // the instance, so a recreated service reports again.
  if (reportedIndexes.emplace(what, index).second)
    Debug::LogError(GetTag() + "no " + what + " at " + std::to_string(index) + " (of " + std::to_string(array.size()) +
                    "); the error picture is shown");
  return errorSprite;
}
