/*
 * Checks how the menus' lookups turn ids, stages and indexes into sprites and templates, and what
 * they return when there is no match. Tests register extra pictures in Resources beside the drawn
 * ones, ask MenuSprites for them, and compare the results by name or by handle. Registration has
 * to come before the lookup that should find it. A failed lookup can give either the shared error
 * picture or nothing at all, and the tests pin down which applies where. The last test runs the
 * decal lookup over the shipped game data.
 */
#include "menu/pictures/menu_sprites.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "content/game_data.h"
#include "core/persistent_anchor.h"
#include "engine/assets/resources.h"
#include "engine/world/game_object.h"
#include "engine/world/log.h"
#include "menu/pictures/menu_pictures.h"
#include "support/engine_fixture.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Resources;
using SpriteRef = MenuSprites::SpriteRef;

// Sprites and templates the menus would find packaged, under their paths.
class MenuSpritesTest : public EngineTest {
 protected:
  // Puts the game's own drawn pictures in place, which is why tests can expect names such as
  // tier_2 or engine_3 without registering them.
  void SetUp() override {
    EngineTest::SetUp();
    menu_pictures::Register();
  }
  // The sprite takes its name from the last part of the path: "Sprites/Map/boss_1_big" is found
  // again as "boss_1_big". The returned handle allows a check for the very same picture.
  static SpriteRef Picture(const std::string& path) { return Resources::RegisterSprite(path, {}); }
  // Each built object starts out as "Built", so its final name reveals whether the lookup renamed
  // it.
  static void Template(const std::string& path) {
    Resources::RegisterTemplate(path, [] { return engine::GameObject::Create("Built"); });
  }
  static std::string NameOf(const SpriteRef& sprite) { return sprite ? sprite->name : "none"; }
  // Keeps two failures apart: "none" means no template was found, "nothing" means a template was
  // found but built no object.
  static std::string BuiltName(const engine::TemplateRef& found) {
    if (!found) return "none";
    engine::GameObject* object = Resources::Instantiate(*found);
    return object ? object->name : "nothing";
  }
  MenuSprites& Sprites() { return MenuSprites::Instance(); }
};

TEST_F(MenuSpritesTest, LoadsByPathsBuiltFromIdsAndShowsTheErrorPictureForWhatIsMissing) {
  Picture("Sprites/Map/rivalrace_3_big");
  Picture("Sprites/Map/street_2_small");
  Picture("Sprites/Map/boss_1_big");
  Picture("Sprites/Map/street_2_big");
  Picture("Sprites/Manufacturers/vex");
  // Kept as a handle, because the error picture is recognised by identity rather than by its name.
  const SpriteRef error = Sprites().errorSprite;
  ASSERT_TRUE(error);
  struct Case {
    const char* what;
    SpriteRef got;
    std::string expected;  // a sprite's name; "error" or "none"
  };
  // All lookups run while this array is being filled, so the pictures must be registered above it.
  // Street 2 exists on the map in both sizes: the map lookup must choose the small one and the
  // character lookup the big one, while rivals and bosses are big on the map too. An empty id
  // gives nothing on the map but the error picture for a character.
  const Case cases[] = {
      {"intake stage 2", MenuSprites::GetUpgradeSprite(UpgradeType::Intake, 2), "exhaust_2"},
      {"engine stage 3", MenuSprites::GetUpgradeSprite(UpgradeType::Engine, 3), "engine_3"},
      {"a stage not drawn", MenuSprites::GetUpgradeSprite(UpgradeType::Engine, 9), "error"},
      {"tier 2 by number", MenuSprites::GetTierSprite(2), "tier_2"},
      {"tier 4 by text", MenuSprites::GetTierSprite(std::string("4")), "tier_4"},
      {"a maker", MenuSprites::GetManufacturerSprite("vex"), "vex"},
      {"an unknown maker", MenuSprites::GetManufacturerSprite("nobody"), "error"},
      {"a rival race on the map", Sprites().GetMapSprite("rivalrace_3"), "rivalrace_3_big"},
      {"a boss on the map", Sprites().GetMapSprite("boss_1"), "boss_1_big"},
      {"a street race on the map", Sprites().GetMapSprite("street_2"), "street_2_small"},
      {"an empty map id", Sprites().GetMapSprite(""), "none"},
      {"a big character", MenuSprites::GetBigCharacterSprite("street_2"), "street_2_big"},
      {"an empty character", MenuSprites::GetBigCharacterSprite(""), "error"},
      {"any car", Sprites().GetCarSprite("anything"), "car_placeholder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.expected == "error")
      EXPECT_EQ(c.got, error);
    else
      EXPECT_EQ(NameOf(c.got), c.expected);
  }
}

TEST_F(MenuSpritesTest, BossNamesMatchByPrefixAndDecalsOnlyExactly) {
  // The order within the sheets is part of the test. Two names begin with "ghost", and
  // "flames_long" stands before "flames", so a prefix search for the decal would return the wrong
  // one.
  std::vector<engine::Sprite> names(3), decals(2);
  names[0].name = "vortex_plate";
  names[1].name = "ghost_plate";
  names[2].name = "ghost_plate_alt";
  decals[0].name = "flames_long";
  decals[1].name = "flames";
  Resources::RegisterSpriteSheet("Sprites/spritesheet_name_boss", names);
  Resources::RegisterSpriteSheet("Sprites/spritesheet_decals_icons", decals);
  const SpriteRef error = Sprites().errorSprite;

  EXPECT_EQ(NameOf(MenuSprites::GetCharacterNameSprite("ghost")), "ghost_plate") << "the first in the sheet's order";
  EXPECT_EQ(MenuSprites::GetCharacterNameSprite("plate"), error) << "a prefix, not any part";
  EXPECT_EQ(MenuSprites::GetCharacterNameSprite(""), error);
  EXPECT_EQ(NameOf(MenuSprites::GetDecalIcon("flames")), "flames") << "the exact one, not the first beginning so";
  // A decal name that matches nothing gives null, unlike the empty name below, which gives the
  // error picture. Callers have to expect both.
  EXPECT_EQ(MenuSprites::GetDecalIcon("flam"), nullptr);
  EXPECT_EQ(MenuSprites::GetDecalIcon(""), error);
}

TEST_F(MenuSpritesTest, TemplatesComeNamedOrNotAtAll) {
  Template("Sprites/Upgrades/Prefabs/exhaust_2");
  Template("Sprites/Map/Prefabs/boss_1_big");
  Template("Sprites/Map/Prefabs/street_2_small");
  Template("Sprites/Map/Prefabs/street_2_big");
  Template("Special/Thing");
  EXPECT_EQ(BuiltName(MenuSprites::GetUpgradeGameObject(UpgradeType::Intake, 2)), "exhaust_2");
  // Stage 3 has no template, and a missing template gives nothing; there is no error object to
  // match the error picture.
  EXPECT_EQ(BuiltName(MenuSprites::GetUpgradeGameObject(UpgradeType::Intake, 3)), "none");
  EXPECT_EQ(BuiltName(Sprites().GetMapGameObject("boss_1", false)), "boss_1_big");
  EXPECT_EQ(BuiltName(Sprites().GetMapGameObject("street_2", false)), "street_2_small");
  // With true the id is used as the whole path and becomes the object's name; with false, as
  // above, the folder and the size ending are added to it.
  EXPECT_EQ(BuiltName(Sprites().GetMapGameObject("Special/Thing", true)), "Special/Thing");
  // This lookup leaves the template's own name alone, unlike the upgrade and map ones.
  EXPECT_EQ(BuiltName(MenuSprites::GetBigCharacterGameObject("street_2")), "Built");
  EXPECT_EQ(BuiltName(MenuSprites::GetBigCharacterGameObject("")), "none");
  // The same template was handed out under another name a few lines up, so that renaming must have
  // been done on something other than the registered template.
  EXPECT_EQ(BuiltName(MenuSprites::GetGameObject("Special/Thing")), "Built") << "the registered one stays as it was";
}

TEST_F(MenuSpritesTest, IndexesOutsideTheArraysGiveTheErrorPictureWithOneLogLine) {
  MenuSprites& sprites = Sprites();
  const SpriteRef error = sprites.errorSprite;
  // The cases below index up to the last element of these arrays, so a wrong size has to stop the
  // test here.
  ASSERT_EQ(sprites.tierLoaderBackgrounds.size(), 5u);
  ASSERT_EQ(sprites.currencySprites.size(), 6u);
  // Starts after the instance exists, so nothing logged while making it is counted, and before the
  // case array, whose lookups write the lines.
  LogCapture log;
  struct Case {
    const char* what;
    SpriteRef got;
    SpriteRef expected;
  };
  // Tiers count from 1, so tier 5 reads element 4 and tier 0 falls outside; currency kinds count
  // from 0, so 6 is just past the end. A difficulty out of range falls back to the first picture
  // instead of the error one.
  const Case cases[] = {
      {"tier 5's loader", sprites.GetTierLoaderSprite(5), sprites.tierLoaderBackgrounds[4]},
      {"tier 6's loader, of five", sprites.GetTierLoaderSprite(6), error},
      {"tier 0's loader", sprites.GetTierLoaderSprite(0), error},
      {"tier 1's icon", sprites.GetTierIcon(1), sprites.tierIcons[0]},
      {"tier 6's icon", sprites.GetTierIcon(6), error},
      {"the big orange premium", sprites.GetCurrencySprite(CurrencySpriteKind::PremiumOrangeBig),
       sprites.currencySprites[5]},
      {"currency kind 6", sprites.GetCurrencySprite(static_cast<CurrencySpriteKind>(6)), error},
      {"currency kind -1", sprites.GetCurrencySprite(static_cast<CurrencySpriteKind>(-1)), error},
      {"difficulty 3", sprites.GetDifficultySprite(RaceDifficulty::Impossible), sprites.difficultySprites[3]},
      {"difficulty 4", sprites.GetDifficultySprite(static_cast<RaceDifficulty>(4)), sprites.difficultySprites[0]},
      {"difficulty -1", sprites.GetDifficultySprite(static_cast<RaceDifficulty>(-1)), sprites.difficultySprites[0]},
      {"half mile", sprites.GetDistanceSprite(RaceDistance::Half), sprites.distanceHalf},
      {"quarter mile", sprites.GetDistanceSprite(RaceDistance::Quarter), sprites.distanceQuarter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.expected);
  }
  // Loader tiers 6 and 0, icon tier 6 and currency kinds 6 and -1 make five. Index 6 is logged
  // separately for each of the three arrays, and the difficulty fallbacks log nothing.
  EXPECT_EQ(log.Count(LogLevel::Error), 5u) << "one line for each bad index";
  sprites.GetTierLoaderSprite(6);
  EXPECT_EQ(log.Count(LogLevel::Error), 5u) << "the same index again is not logged again";
}

TEST_F(MenuSpritesTest, ASecondCreateReplacesTheInstanceUnderTheAnchorAndNothingIsCached) {
  MenuSprites& first = MenuSprites::Instance();
  EXPECT_EQ(&MenuSprites::Instance(), &first);
  EXPECT_EQ(first.transform().parent(), &PersistentAnchor::Get());
  // This reference does not keep the object alive; it turns empty once the object is destroyed,
  // which is what the check below relies on.
  const engine::Ref<MenuSprites> old(&first);
  MenuSprites::Create();
  // A frame is run so that the replaced instance is really gone before the check.
  engine::Engine::Step();
  EXPECT_FALSE(old) << "the first one is destroyed";
  ASSERT_TRUE(MenuSprites::instance);
  EXPECT_NE(MenuSprites::instance.Get(), old.Get());
  EXPECT_TRUE(MenuSprites::instance->errorSprite);

  // A picture registered anew is what the next lookup gets.
  const SpriteRef before = MenuSprites::GetTierSprite(3);
  const SpriteRef replaced = Picture("Sprites/Tiers/tier_3");
  // Registering the same path again makes a new handle. Without this check the next one could pass
  // even if lookups kept returning an old picture.
  EXPECT_NE(before, replaced);
  EXPECT_EQ(MenuSprites::GetTierSprite(3), replaced);

  MenuSprites::CleanUp();
  // CleanUp itself leaves no instance; only the call to Instance() below makes another.
  EXPECT_FALSE(MenuSprites::instance);
  EXPECT_TRUE(MenuSprites::Instance().errorSprite) << "made again on the next request";
}

// Every decal of the shipped game data with an icon finds a drawn one.
TEST_F(MenuSpritesTest, EveryShippedDecalIconIsDrawn) {
  const std::optional<std::string> shipped = FileManager::ReadAllText("assets/Resources/XML/Stats/gamedata.xml");
  ASSERT_TRUE(shipped);
  const std::shared_ptr<GameData> data = GameData::FromXMLText(*shipped);
  ASSERT_TRUE(data);
  int icons = 0;
  for (const DecalData& decal : data->decals) {
    // A decal may have no icon at all; such entries are passed over and not counted.
    if (!decal.iconName) continue;
    ++icons;
    const SpriteRef icon = MenuSprites::GetDecalIcon(*decal.iconName);
    ASSERT_TRUE(icon) << *decal.iconName;
    // The error picture is not null either, so the check above would let it through; the name and
    // the comparison below rule it out.
    EXPECT_EQ(icon->name, *decal.iconName);
    EXPECT_NE(icon, Sprites().errorSprite);
    ASSERT_TRUE(icon->texture);
    EXPECT_FALSE(icon->texture->pixels.empty()) << *decal.iconName << " is drawn, not a bare handle";
  }
  // Without a minimum, the test would pass with nothing checked if the data held no decals or none
  // with icons.
  EXPECT_GE(icons, 5);
}

}  // namespace
