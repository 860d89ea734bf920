/*
 * Builds the profile screen out of engine objects and hands the pane references to the parts it
 * will fill in later. The labels get their places, sizes and colours here, while ProfilePane
 * writes the statistics, times and name. The car rows are not built with the screen:
 * RegisterProfileTemplates puts a builder under each of the pane's two template paths, and the
 * pane spawns a row per car from them. BuildProfileScreen appends to the pane's tier list, so it
 * is meant to run once for a pane.
 */
#include "menu/panes/profile_layout.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/clip_area.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/panes/profile_car_item.h"
#include "menu/panes/profile_pane.h"
#include "menu/panes/profile_tier_item.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/menu_button_flash.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/menu_roller_control.h"
#include "menu/widgets/vertical_roller.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "player/profile_data.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// The car rows are made 20 units apart: their list is drawn at this scale.
constexpr float kListScale = 0.045f;
// In list units: a row is 18 high in a pitch of 20, which leaves a gap of 2; on screen it is 150 *
// 0.045 = 6.75 wide.
constexpr float kRowWidth = 150, kRowHeight = 18;
constexpr float kShownRows = 5;
// The menu camera shows 10 units from top to bottom.
constexpr float kHalfScreenHeight = 5;
const Color kEvenRow{0.15f, 0.3f, 0.5f, 1};
const Color kOddRow{0.1f, 0.22f, 0.38f, 1};
const Color kFieldColor{0.15f, 0.45f, 0.8f, 1};
const Color kCaptionColor{0.75f, 0.85f, 1, 1};

using menu_parts::Child;
using menu_parts::Panel;

// scale: world units per local unit of the parent.
engine::TextLabel* Text(Transform& parent, const std::string& name, Vector3 local, int pixels,
                        engine::TextPivot anchor, float scale = 1, Color color = Color::White()) {
  // The character size is divided by the parent's scale to cancel it: under 0.045 the letters are
  // made about 22 times larger and come out the same size on screen as under 1.
  engine::TextLabel* label =
      menu_parts::Label(parent, name, local, pixels, menu_parts::kScreenCharacterSize / scale, anchor);
  label->SetColor(color);
  label->SetAlignment(anchor == engine::TextPivot::MiddleRight ? engine::TextAlignment::Right
                                                                : engine::TextAlignment::Left);
  // Markup is off, so tags typed into the name field show as plain characters.
  label->SetRichText(false);
  return label;
}

void Caption(Transform& parent, const std::string& name, Vector3 local, const char* textId) {
  menu_parts::ShowText(*Text(parent, name, local, 22, engine::TextPivot::MiddleLeft, 1, kCaptionColor), textId);
}

GameObject* BuildCarRow(const char* name, Color color) {
  GameObject* root = GameObject::Create(name);
  // A spawned row keeps its world scale when it joins the list: made at the
  // list's scale, it stays the list's size.
  root->transform().SetLocalScale({kListScale, kListScale, 1});
  ProfileCarItem* item = root->AddComponent<ProfileCarItem>();
  Panel(*root, kRowWidth, kRowHeight, color, 0);
  Transform& at = root->transform();
  // The columns are measured from the row's centre: the name starts at -71, the rating ends at 20
  // and the best time ends at 71, 4 units inside the edge.
  item->nameDisplay = Text(at, "Name", {-kRowWidth / 2 + 4, 0, -0.1f}, 22, engine::TextPivot::MiddleLeft, kListScale);
  item->ratingDisplay = Text(at, "Rating", {20, 0, -0.1f}, 22, engine::TextPivot::MiddleRight, kListScale);
  item->bestTimeDisplay =
      Text(at, "BestTime", {kRowWidth / 2 - 4, 0, -0.1f}, 22, engine::TextPivot::MiddleRight, kListScale);
  return root;
}

}  // namespace

void RegisterProfileTemplates() {
  // The paths are the pane's own constants, so the spawn in CreateCarList finds these builders;
  // they have to be registered before the first list is made.
  engine::Resources::RegisterTemplate(ProfilePane::evenItemTemplate, [] { return BuildCarRow("ProfileCarItemEven", kEvenRow); });
  engine::Resources::RegisterTemplate(ProfilePane::oddItemTemplate, [] { return BuildCarRow("ProfileCarItemOdd", kOddRow); });
}

void BuildProfileScreen(ProfilePane& pane) {
  Transform& root = pane.transform();

  // The name: a tap opens the keyboard.
  GameObject* name = Child(root, "NameButton", {-3.2f, 3.1f, 0});
  engine::SpriteDisplay* face = Panel(*name, 6, 0.9f, kFieldColor, 0);
  // The touch box matches the 6 by 0.9 face, so the tappable area is what the player sees.
  name->AddComponent<engine::BoxCollider>()->SetSize({6, 0.9f, 0.2f});
  MenuButton* button = name->AddComponent<MenuButton>();
  button->control = &pane;
  button->methodToCall = METHOD_NAME(ProfilePane, NameAction);
  button->actionName = "profile name";
  name->AddComponent<MenuButtonFlash>()->sprites.push_back(face);
  OnScreenKeyboardField* field = name->AddComponent<OnScreenKeyboardField>();
  field->maxLength = 16;
  field->displayMaxLength = 16;
  field->display = Text(name->transform(), "Name", {-2.8f, 0, -0.01f}, 30, engine::TextPivot::MiddleLeft);
  field->typingLook = menu_parts::TypingFrame(*name, 6, 0.9f, 0);
  pane.playerNameField = field;

  // Statistics, a caption at the left and the value at the right.
  struct Stat {
    const char* name;
    const char* textId;
    // Points at the pane's own reference, so the loop below can set it.
    engine::Ref<engine::TextLabel>* display;
  };
  const Stat stats[] = {{"CarsOwned", "profile_cars_owned", &pane.carsOwnedDisplay},
                        {"QuarterTime", "profile_best_quarter", &pane.quarterTimeDisplay},
                        {"HalfTime", "profile_best_half", &pane.halfTimeDisplay},
                        {"TotalDistance", "profile_distance", &pane.totalDistanceDisplay},
                        {"TotalCash", "profile_total_cash", &pane.totalCashDisplay},
                        {"TotalPremium", "profile_total_premium", &pane.totalPremiumDisplay}};
  // The six lines go down from 2 to -1 in steps of 0.6, which leaves y at -1.6 for the unlocked
  // tier's line.
  float y = 2;
  for (const Stat& stat : stats) {
    Caption(root, std::string(stat.name) + "Caption", {-6.2f, y, 0}, stat.textId);
    *stat.display = Text(root, stat.name, {-0.4f, y, 0}, 24, engine::TextPivot::MiddleRight);
    y -= 0.6f;
  }
  Caption(root, "UnlockedTierCaption", {-6.2f, y, 0}, "profile_unlocked_tier");
  GameObject* tier = Child(root, "UnlockedTier", {-1, y, 0});
  tier->transform().SetLocalScale({0.5f, 0.5f, 1});
  pane.unlockedTierDisplay = tier->AddComponent<engine::SpriteDisplay>();

  // Best times per tier.
  Caption(root, "TierTimesCaption", {0.6f, 3.1f, 0}, "profile_tier_times");
  for (int32_t t = 1; t <= ProfileData::kTierCount; ++t) {
    const float rowY = 3.1f - 0.5f * static_cast<float>(t);
    GameObject* row = Child(root, "TierRow" + std::to_string(t), {0.6f, rowY, 0});
    ProfileTierItem* item = row->AddComponent<ProfileTierItem>();
    Text(row->transform(), "Tier", {0, 0, 0}, 22, engine::TextPivot::MiddleLeft, 1, kCaptionColor)
        ->SetText(std::to_string(t));
    item->quarterTimeDisplay = Text(row->transform(), "Quarter", {3, 0, 0}, 22, engine::TextPivot::MiddleRight);
    item->halfTimeDisplay = Text(row->transform(), "Half", {5.4f, 0, 0}, 22, engine::TextPivot::MiddleRight);
    // Pushed from tier 1 up, since ProfilePane::Refresh takes the place in the list plus one as
    // the tier.
    pane.tierItems.push_back(item);
  }

  // The car list, its rows placed from the slot downwards, in a frame that
  // shows kShownRows of them and hands a drag over it to the list's roller.
  GameObject* frame = Child(root, "CarListFrame", {3.5f, -0.5f, 0});
  frame->transform().SetLocalScale({kListScale, kListScale, 1});
  // 5 rows of 20 make 100 list units, 4.5 on screen.
  const float viewHeight = kShownRows * pane.carItemHeight;
  // The first row's top, half a gap above it, is the frame's top.
  const float top = pane.carItemHeight / 2;
  engine::ClipArea* clip = frame->AddComponent<engine::ClipArea>();
  clip->size = {kRowWidth, viewHeight};
  // With top at 10 the centre is 10 - 50 = -40, so the window runs from 10 down to -90.
  clip->center = {0, top - viewHeight / 2};
  // The touch area and the list are siblings: the list moves when scrolled, and the area that
  // takes the drag stays in the frame.
  GameObject* touch = Child(frame->transform(), "CarListTouch", {0, top - viewHeight / 2, 0});
  touch->AddComponent<engine::BoxCollider>()->SetSize(
      {kRowWidth, viewHeight, menu_parts::kScreenTargetDepth / kListScale});
  GameObject* list = Child(frame->transform(), "CarList");
  VerticalRoller* roller = list->AddComponent<VerticalRoller>();
  // The rows follow the finger.
  roller->camScale = kHalfScreenHeight / kListScale;
  touch->AddComponent<MenuRollerControl>()->roller = roller;
  pane.carRoller = roller;
  pane.carListViewHeight = viewHeight;
  pane.carList = &list->transform();
  // The slot is a child of the list, so its local position can serve as the place of a row spawned
  // into the list.
  pane.carSlot = &Child(list->transform(), "CarSlot", {0, 0, 0})->transform();
}
