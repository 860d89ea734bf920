/*
 * Builds the map pane's objects in code and hands the pane, the information bar and the rank
 * chooser references to the pieces they drive. BuildMapScreen registers the templates, has the
 * pages built, then builds the bar; small helpers each make one block and return it to a caller
 * that does the wiring. Taps are bound here to methods by name: the ladder buttons go to the bar,
 * the race button to the pane, and a rank to its own item. Everything under the bar's root is
 * placed in bar pixels, since that root carries the scale down to menu units.
 */
#include "map/map_layout.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/game_data.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "map/info/race_info_bar.h"
#include "map/info/race_info_display_group.h"
#include "map/map_pane.h"
#include "map/pages/daily_race_cooldown_display.h"
#include "map/pages/map_pages_builder.h"
#include "map/pages/race_button.h"
#include "map/pages/rank_choose_item.h"
#include "map/pages/rank_chooser.h"
#include "menu/displays/progress_bar.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/pictures/pixel_picture.h"
#include "menu/widgets/menu_parts.h"
#include "race/career/race_manager.h"
#include "text/rich_string_label.h"
#include "text/spritable_rich_text.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The bar is laid out in pixels of a screen 1000 high; the menus are 10
// units high.
constexpr float kPixelsToUnits = 0.01f;
// In menu units, because the root's own position is not affected by the root's scale. The bar is
// 220 * 0.01 = 2.2 units high, so it spans -5 to -2.8 and rests on the lower edge of a 10-unit
// screen centred on the pane.
constexpr float kBarY = -3.9f;
// Comes to 13.4 units, just over the 13.33 that a 4:3 screen 10 units high is wide.
constexpr float kBarWidth = 1340;
constexpr float kBarHeight = 220;
constexpr float kTouchDepth = 20;

const Color kBarColor{0.08f, 0.1f, 0.16f, 1};
const Color kRaceColor{0.95f, 0.55f, 0.1f, 1};
const Color kPanelColor{0.16f, 0.2f, 0.3f, 1};
const Color kTextColor = Color::White();

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::PixelLabel;
using menu_parts::Touch;

// Some callers take the result's display at once, so it must be set by the time this returns.
StringLabel* Words(Transform& parent, const std::string& name, Vector3 local, int pixels, const std::string& textId) {
  return menu_parts::PixelStringLabel(parent, name, local, pixels, textId);
}

// Stacks three components on one object, each pointing at the one before: the rich text, the
// SpritableRichText over it, and the RichStringLabel that the caller gets.
RichStringLabel* Rich(Transform& parent, const std::string& name, Vector3 local, float size, float width, float lines,
                      engine::TextAlignment alignment = engine::TextAlignment::Left) {
  GameObject* object = Child(parent, name, local);
  engine::RichTextLabel* rich = object->AddComponent<engine::RichTextLabel>();
  rich->SetFontSize(size);
  // The box allows 1.2 times the font size per line: size 20 with two lines gives a height of 48.
  rich->SetRectSize({width, size * 1.2f * lines});
  rich->SetWordWrapping(true);
  rich->SetAlignment(alignment);
  rich->SetColor(kTextColor);
  SpritableRichText* spritable = object->AddComponent<SpritableRichText>();
  spritable->richText = rich;
  RichStringLabel* label = object->AddComponent<RichStringLabel>();
  label->display = spritable;
  return label;
}

// A small picture with its value beside it.
GameObject* Display(Transform& row, const std::string& name, engine::Ref<engine::SpriteDisplay>& picture, Color tint) {
  GameObject* group = Child(row, name, {0, 0, 0});
  // Centred at -30 and 44 wide, the picture spans -52 to -8, which leaves 8 pixels before the
  // value that the caller adds at 0.
  GameObject* icon = Child(group->transform(), name + "Pic", {-30, 0, 0});
  // Written through the caller's reference, so the distance and difficulty pictures land directly
  // in the group's fields.
  picture = Panel(*icon, 44, 44, tint);
  // The menus' own pictures (distance, difficulty) are drawn at this size,
  // not their own, which is made for an unscaled menu.
  picture->SetFillMode(engine::SpriteFill::Sliced);
  picture->SetSize({44, 44});
  return group;
}

void BuildDisplayGroup(RaceInfoDisplayGroup& displays) {
  Transform& row = displays.transform();
  displays.distanceGroup = Display(row, "Distance", displays.distancePic, Color::White());
  displays.difficultyGroup = Display(row, "Difficulty", displays.difficultyPic, Color::White());
  // Each value from just right of its picture, so that a long one grows
  // away from it; the groups far enough apart for the longest word.
  displays.difficultyDisplay = Words(displays.difficultyGroup->transform(), "DifficultyText", {0, 0, -1}, 18, "");
  displays.difficultyDisplay->display->SetAnchor(engine::TextPivot::MiddleLeft);
  // Display needs somewhere to store the picture; for the two rewards that is a local, and the
  // group gets no reference to their icons.
  engine::Ref<engine::SpriteDisplay> cashIcon;
  displays.cashRewardGroup = Display(row, "CashReward", cashIcon, {0.3f, 0.8f, 0.35f, 1});
  displays.cashRewardDisplay = PixelLabel(displays.cashRewardGroup->transform(), "CashValue", {0, 0, -1}, 22,
                                          engine::TextPivot::MiddleLeft);
  engine::Ref<engine::SpriteDisplay> premiumIcon;
  displays.premiumRewardGroup = Display(row, "PremiumReward", premiumIcon, {0.95f, 0.8f, 0.2f, 1});
  displays.premiumRewardDisplay = PixelLabel(displays.premiumRewardGroup->transform(), "PremiumValue", {0, 0, -1}, 22,
                                             engine::TextPivot::MiddleLeft);
  // Display puts all four groups at the row's origin, so nothing here spaces them; the row gets
  // only these ranges, 460 pixels from end to end with the premium reward and 400 without it.
  displays.withPremiumStartX = -230;
  displays.withPremiumEndX = 230;
  displays.withoutPremiumStartX = -230;
  displays.withoutPremiumEndX = 170;
}

// A small padlock drawn of shapes, in the bar's pixels: the body and its
// shackle.
GameObject* Padlock(Transform& parent, Vector3 local) {
  // The parts overlap so that no gap shows: the body reaches up to y 2 while the shackle's sides
  // start at -0.5. The top piece, 13 wide, ends at 6.5 on either side, flush with the sides' outer
  // edges (5 + 1.5). Change one size and the others must follow.
  GameObject* lock = Child(parent, "Lock", local, false);
  const Color metal{0.85f, 0.85f, 0.9f, 1};
  const struct {
    const char* name;
    Vector3 at;
    float width, height;
  } parts[] = {{"Body", {0, -4, 0}, 16, 12},
               {"ShackleLeft", {-5, 4, 0}, 3, 9},
               {"ShackleRight", {5, 4, 0}, 3, 9},
               {"ShackleTop", {0, 8, 0}, 13, 3}};
  for (const auto& part : parts) Panel(*Child(lock->transform(), part.name, part.at), part.width, part.height, metal);
  return lock;
}

// A tap goes to the item, the item holds the chooser as its control, and the chooser holds the
// pane, so all three links must be set for a choice to get through.
RankChooser* BuildRankChooser(Transform& parent, MapPane& pane) {
  GameObject* object = Child(parent, "RankChooser", {150, 50, -1}, false);
  RankChooser* chooser = object->AddComponent<RankChooser>();
  chooser->control = MapPaneLink(&pane);
  // Lit and unlit faces: drawn pictures, as the chooser swaps sprites.
  const auto card = [](const std::string& name, engine::ByteColor colour) {
    PixelPicture picture(100, 40);
    picture.Fill(colour);
    return std::move(picture).ToSprite(name, 1);
  };
  // The sprites and items are pushed in rank order, so one index fits all three lists and equals
  // the ZoneRank value. Cards 100 wide stand at -110, 0 and 110, leaving gaps of 10. Text ids
  // count from 1: rank 0 shows "map_rank_1".
  for (int rank = 0; rank < 3; ++rank) {
    const std::string name = "Rank" + std::to_string(rank);
    chooser->spritesOff.push_back(card(name + "Off", {90, 90, 107, 255}));
    chooser->spritesOn.push_back(card(name + "On", {242, 191, 51, 255}));
    GameObject* itemObject = Child(object->transform(), name, {-110.0f + 110.0f * static_cast<float>(rank), 0, 0});
    engine::SpriteDisplay* face = itemObject->AddComponent<engine::SpriteDisplay>();
    // Starts unlit, with the sprite pushed just above for this same rank.
    face->SetSprite(chooser->spritesOff.back());
    RankChooseItem* item = itemObject->AddComponent<RankChooseItem>();
    item->control = chooser;
    item->rank = static_cast<ZoneRank>(rank);
    item->pic = face;
    Touch(*itemObject, 100, 40, kTouchDepth, *item, METHOD_NAME(RankChooseItem, ButtonAction), "zone_rank");
    item->labelDisplay =
        Words(itemObject->transform(), "Label", {0, 0, -1}, 14, "map_rank_" + std::to_string(rank + 1))->display;
    // In the card's upper right corner: the body, 16 wide at x 38, ends at 46, inside the card's
    // half width of 50.
    item->lockMark = Padlock(itemObject->transform(), {38, 8, -2});
    chooser->items.push_back(item);
  }
  return chooser;
}

void BuildInfoBar(RaceInfoBar& bar, MapPane& pane) {
  Transform& root = bar.transform();
  root.SetLocalPosition({0, kBarY, -0.3f});
  // From here down a child's numbers are pixels: the race button at x 520 lies 5.2 units from the
  // centre and is 2.4 units wide.
  root.SetLocalScale({kPixelsToUnits, kPixelsToUnits, kPixelsToUnits});
  Panel(*Child(root, "InfoBarBackground", {0, 0, 2}), kBarWidth, kBarHeight, kBarColor);

  GameObject* info = Child(root, "RaceInfoGroup", {0, 0, 0});
  Transform& group = info->transform();
  bar.raceInfoGroup = info;
  bar.pic = Child(group, "RacePicture", {-570, 20, -1});
  bar.raceNameDisplay = Rich(group, "RaceName", {-230, 75, -1}, 34, 420, 1);
  bar.raceDescriptionDisplay = Rich(group, "RaceDescription", {-230, 20, -1}, 20, 420, 2);
  GameObject* row = Child(group, "InfoDisplays", {-160, -62, -1});
  bar.infoDisplays = row->AddComponent<RaceInfoDisplayGroup>();
  BuildDisplayGroup(*bar.infoDisplays);

  GameObject* fuel = Child(group, "FuelCost", {300, -65, -1});
  Panel(*Child(fuel->transform(), "FuelIcon", {-30, 0, 0}), 36, 44, {0.3f, 0.85f, 0.35f, 1});
  bar.fuelCostDisplay = PixelLabel(fuel->transform(), "FuelCostValue", {15, 0, -1}, 26);

  GameObject* progress = Child(group, "GroupProgress", {150, -10, -1}, false);
  Panel(*Child(progress->transform(), "Track", {0, 0, 1}), 240, 16, {0.3f, 0.3f, 0.35f, 1});
  // The pivot sits at the track's left end and the picture is shifted right by half its width.
  // Scaling the pivot's x to 0.5 therefore leaves the left edge at -120 and moves the right edge
  // to 0.
  GameObject* fillPivot = Child(progress->transform(), "Fill", {-120, 0, 0});
  Panel(*Child(fillPivot->transform(), "FillPicture", {120, 0, 0}), 240, 16, {0.35f, 0.65f, 1, 1});
  ProgressBar* progressBar = progress->AddComponent<ProgressBar>();
  progressBar->mainBar = &fillPivot->transform();
  progressBar->Init();
  bar.raceGroupProgressBar = progressBar;

  // Makes two alike buttons on the same spot, differing in name, action and the bar's field they
  // fill. The requirement box and the rank chooser are also centred there, give or take 5 pixels,
  // so any two shown together would overlap.
  for (const bool online : {false, true}) {
    GameObject* ladder = Child(group, online ? "RankingGroupMultiplayer" : "RankingGroup", {150, 55, -1}, false);
    Panel(*ladder, 220, 50, kPanelColor);
    Words(ladder->transform(), "Label", {0, 0, -1}, 20, "map_ranking_button");
    Touch(*ladder, 220, 50, kTouchDepth, bar,
          online ? METHOD_NAME(RaceInfoBar, ShowRankWindowMultiplayerAction) : METHOD_NAME(RaceInfoBar, ShowRankWindowAction),
          "ranking");
    (online ? bar.rankingGroupMultiplayer : bar.rankingGroup) = ladder;
  }

  GameObject* requirement = Child(group, "RequirementGroup", {150, 55, -1}, false);
  Panel(*requirement, 240, 56, kPanelColor);
  bar.requirementLabelDisplay = Words(requirement->transform(), "RequirementLabel", {0, 12, -1}, 16, "");
  bar.requirementDisplayNew = Rich(requirement->transform(), "RequirementValue", {0, -12, -1}, 20, 230, 1,
                                   engine::TextAlignment::Center);
  bar.requirementGroup = requirement;

  GameObject* cooldown = Child(group, "RaceCooldown", {470, 90, -1}, false);
  DailyRaceCooldownDisplay* countdown = cooldown->AddComponent<DailyRaceCooldownDisplay>();
  countdown->label = Words(cooldown->transform(), "CooldownLabel", {-90, 0, 0}, 16, "");
  countdown->display = PixelLabel(cooldown->transform(), "CooldownTime", {50, 0, 0}, 20);
  bar.raceCooldownDisplay = countdown;

  // The chooser takes the pane as well as its parent, since a chosen rank changes the race and the
  // pane holds that.
  bar.rankChooser = BuildRankChooser(group, pane);

  GameObject* button = Child(group, "RaceButton", {520, -10, -1});
  Panel(*button, 240, 130, kRaceColor);
  // Bound straight to the pane, which knows the chosen race; MapPane lists RaceAction among its
  // CALLABLE_METHODS.
  RaceButton* race = Touch<RaceButton>(*button, 240, 130, kTouchDepth, pane, METHOD_NAME(MapPane, RaceAction), "race");
  race->labelDisplay = Words(button->transform(), "RaceLabel", {0, 0, -1}, 40, "map_race_button")->display;
  race->AddIdleAnimation();
  bar.raceButton = race;

  // A sibling of the race group, not a child, so that either can be hidden without the other,
  // while the background stays under both.
  GameObject* locked = Child(root, "TierLockedInfoGroup", {0, 0, 0}, false);
  bar.tierLockedInfoGroup = locked;
  bar.tierLockedInfoDisplay = Words(locked->transform(), "TierLockedText", {80, 0, -1}, 30, "map_tier_locked");
  GameObject* lockedPic = Child(locked->transform(), "TierLockedPic", {-400, 20, -1});
  // One pixel in size and fully transparent, so it shows nothing until its look is changed.
  bar.tierLockedPic = Panel(*lockedPic, 1, 1, {0, 0, 0, 0});
}

}  // namespace

// Must run before the pane is first shown, because MapPane::Setup fills the pages found in
// pane.tiers and does so only once.
void BuildMapScreen(MapPane& pane) {
  RaceInfoBar::RegisterTemplates();
  RegisterMapItemTemplates();
  // One page per tier of the content; the scene may be built before the
  // content is loaded (the first scene of a process), and then has a page
  // for each of the career's tiers.
  const std::shared_ptr<GameData>& data = GameData::instance();
  // Missing data and an empty tier list are treated alike. If the content later brings more tiers
  // than there are pages, MapPane::Setup fills the pages it has and logs a warning.
  const int32_t tierCount = data && !data->raceTiers.empty() ? static_cast<int32_t>(data->raceTiers.size())
                                                             : RaceManager::kMaxTier;
  MapPagesParts parts = BuildMapPages(pane.transform(), MapPaneLink(&pane), tierCount);
  pane.list = parts.list;
  pane.tiers = parts.tiers;
  pane.tierDisplay = parts.tierDisplay;
  pane.chosenRaceIndicator = parts.chosenRaceIndicator;
  RaceInfoBar* bar = Child(pane.transform(), "RaceInfoBar", {0, 0, 0})->AddComponent<RaceInfoBar>();
  BuildInfoBar(*bar, pane);
  pane.raceInfoBar = bar;
}
