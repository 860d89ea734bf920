/*
 * Builds the daily race screen and its day card out of plain panels, labels and sprites, and hands
 * each part to the field that will drive it. BuildDailyScreen registers the card template first,
 * then hangs the strip, glow, race button and countdown under the pane and fills the pane's
 * references. The cards themselves are spawned later, when DailyPane makes its list, so the screen
 * must be built before the pane is first shown.
 */
#include "map/daily/daily_layout.h"

#include <string>

#include "core/device/device.h"
#include "engine/assets/resources.h"
#include "engine/math/color.h"
#include "engine/world/game_object.h"
#include "map/daily/daily_list_item.h"
#include "map/daily/daily_pane.h"
#include "map/pages/daily_race_cooldown_display.h"
#include "map/pages/race_button.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/widgets/horizontal_scroll_list.h"
#include "menu/widgets/menu_parts.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::PixelLabel;
using menu_parts::PixelStringLabel;
using menu_parts::PixelWords;
using menu_parts::Touch;

// Laid out in pixels of a 720-pixel-high screen.
constexpr float kCardWidth = 300;
constexpr float kCardHeight = 480;
constexpr float kCardGap = 30;
constexpr float kTouchDepth = 20;
// Shared by the card's slot and the race button group, so both start at the same height; DailyPane
// later copies the slot's position to the group.
constexpr float kSlotY = -205;
constexpr Color kBackground{0.10f, 0.12f, 0.20f, 1};
constexpr Color kCardFace{0.20f, 0.26f, 0.42f, 1};
constexpr Color kGlow{1, 0.85f, 0.3f, 1};
constexpr Color kRaceColor{0.95f, 0.55f, 0.1f, 1};
constexpr Color kFuelColor{0.3f, 0.85f, 0.35f, 1};

GameObject* BuildCard() {
  GameObject* root = GameObject::Create("DailyListItem");
  DailyListItem* item = root->AddComponent<DailyListItem>();
  Transform& card = root->transform();

  GameObject* face = Child(card, "Button", {0, 0, 0});
  Panel(*face, kCardWidth, kCardHeight, kCardFace);
  // A press goes by name to the item's own PressedAction; DailyPane hooks in through SetAction
  // when it creates the card.
  MenuButton* button = Touch(*face, kCardWidth, kCardHeight, kTouchDepth, *item,
                             METHOD_NAME(ButtonListItem, PressedAction), "day");
  item->button = button;

  item->nameDisplay = PixelStringLabel(card, "Name", {0, 210, -1}, 34, "daily_day");

  // The pictures are a unit per 64 pixels; the wanted driver's is 1.5 by 2.
  GameObject* pic = Child(card, "CharPic", {0, 50, -1});
  // At 140 a picture of 1.5 by 2 units covers 210 by 280 pixels, which fits the 300 by 480 card.
  pic->transform().SetLocalScale({140, 140, 1});
  engine::SpriteDisplay* picture = pic->AddComponent<engine::SpriteDisplay>();
  picture->SetSortingOrder(2);
  item->charPic = picture;

  // Sorting orders stack the parts: picture 2, this badge 4, the state's mark 5. The scale of 120
  // is also the size at which SetAnimatedBusted lets the badge land.
  GameObject* busted = Child(card, "Busted", {0, 50, -2}, false);
  busted->transform().SetLocalScale({120, 120, 1});
  engine::SpriteDisplay* stamp = busted->AddComponent<engine::SpriteDisplay>();
  stamp->SetSprite(MenuSprites::Instance().policeBadge);
  stamp->SetSortingOrder(4);
  item->bustedObject = busted;

  GameObject* completion = Child(card, "CompletionPic", {95, 150, -3});
  completion->transform().SetLocalScale({70, 70, 1});
  engine::SpriteDisplay* mark = completion->AddComponent<engine::SpriteDisplay>();
  mark->SetSortingOrder(5);
  item->completionPic = mark;

  // Icon and amount share one parent because SetDaily shifts them together; it changes only x, so
  // the height set here stays.
  GameObject* reward = Child(card, "RewardGroup", {0, -115, -1});
  GameObject* icon = Child(reward->transform(), "RewardIcon", {-40, 0, 0});
  icon->transform().SetLocalScale({44, 44, 1});
  item->rewardIcon = icon->AddComponent<engine::SpriteDisplay>();
  item->rewardIcon->SetSortingOrder(2);
  item->rewardAmountDisplay = PixelLabel(reward->transform(), "RewardAmount", {30, 0, 0}, 30);
  item->rewardGroup = &reward->transform();

  // One object holds icon and number, so a completed card can hide its fuel cost with a single
  // switch.
  GameObject* fuel = Child(card, "FuelGroup", {0, -155, -1});
  Panel(*Child(fuel->transform(), "FuelIcon", {-25, 0, 0}), 26, 32, kFuelColor);
  item->fuelDisplay = PixelLabel(fuel->transform(), "FuelValue", {15, 0, 0}, 24);
  item->fuelGroup = fuel;

  // Where the race button sits on the card that takes it.
  GameObject* slot = Child(card, "CompletionSlot", {0, kSlotY, -1});
  Panel(*slot, 230, 66, {0.12f, 0.14f, 0.24f, 1});
  item->completionSlot = slot;
  return root;
}

}  // namespace

void RegisterDailyTemplates() {
  engine::Resources::RegisterTemplate(std::string(DailyListItem::TemplatePath), [] { return BuildCard(); });
}

void BuildDailyScreen(DailyPane& pane) {
  RegisterDailyTemplates();
  GameObject* layout = Child(pane.transform(), "DailyLayout", {0, 0, 0});
  // Everything below is placed in pixels; this one scale turns them into world units.
  layout->transform().SetLocalScale(Vector3::One() * menu_parts::kPixelScale);
  Transform& root = layout->transform();
  Panel(*Child(root, "DailyBackground", {0, 0, 10}), 1400, 760, kBackground);

  GameObject* strip = Child(root, "Strip", {0, 0, 0});
  // One card and one gap to the left of the strip's middle: -(300 + 30) = -330.
  GameObject* slot = Child(strip->transform(), "Slot", {-(kCardWidth + kCardGap), 0, 0});
  HorizontalScrollList* list = strip->AddComponent<HorizontalScrollList>();
  list->slots.emplace_back(&slot->transform());
  list->elementLength = kCardWidth;
  list->offset = kCardGap;
  list->camScale = 360 * Device::UIRange();
  pane.scrollList = list;

  GameObject* glow = Child(strip->transform(), "Glow", {0, 0, 1});
  // Twelve pixels wider than a card on every side, so a rim shows around it. RefreshStatus moves
  // it in x only.
  Panel(*glow, kCardWidth + 24, kCardHeight + 24, kGlow, 0);
  pane.glow = &glow->transform();

  // Button and countdown lie at the same spot and take turns being shown. RefreshStatus moves the
  // group onto a card, where the slot's position replaces this one, z included.
  GameObject* group = Child(root, "RaceButtonGroup", {0, kSlotY, -5});
  GameObject* button = Child(group->transform(), "RaceButton", {0, 0, 0});
  Panel(*button, 220, 70, kRaceColor);
  RaceButton* race = Touch<RaceButton>(*button, 220, 70, kTouchDepth, pane, METHOD_NAME(DailyPane, RaceAction), "race");
  race->labelDisplay = PixelWords(button->transform(), "RaceLabel", {0, 0, -1}, 32, "map_race_button");
  pane.raceButton = race;

  GameObject* cooldown = Child(group->transform(), "RaceCooldown", {0, 0, 0}, false);
  Panel(*cooldown, 260, 70, {0.05f, 0.05f, 0.1f, 1});
  DailyRaceCooldownDisplay* countdown = cooldown->AddComponent<DailyRaceCooldownDisplay>();
  countdown->label = PixelStringLabel(cooldown->transform(), "CooldownLabel", {0, 15, -1}, 18, "");
  countdown->display = PixelLabel(cooldown->transform(), "CooldownTime", {0, -15, -1}, 24);
  pane.raceCooldownDisplay = countdown;
  pane.raceButtonGroup = &group->transform();
}
