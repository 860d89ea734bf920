#include "garage/upgrades/quick_upgrades_layout.h"

#include <string>

#include "content/upgrade_type.h"
#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "garage/stat_display_group.h"
#include "garage/upgrades/quick_upgrades_window.h"
#include "garage/upgrades/quick_upgrades_window_item.h"
#include "map/pages/race_button.h"
#include "garage/car_screen_parts.h"
#include "menu/widgets/menu_parts.h"
#include "text/string_label.h"

namespace {

using car_parts::Words;
using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using menu_parts::Child;
using menu_parts::kScreenTargetDepth;
using menu_parts::Panel;
using menu_parts::ScreenLabel;
using menu_parts::Touch;

// In front of the panes and the results screen, behind the dialogs.
constexpr float kDepth = -150;
constexpr float kColumnStep = 1.25f;
constexpr float kFirstColumnX = -5.6f;
constexpr float kFirstStageY = 2.45f;
constexpr float kStageStep = 0.95f;
constexpr float kItemWidth = 1.0f;
constexpr float kItemHeight = 0.82f;
// The part cards are 1.5 units wide.
constexpr float kPictureScale = 0.62f;

// One stage: its part card, tapped to fit.
GameObject* BuildItem() {
  GameObject* root = GameObject::Create("QuickUpgradesWindowItem");
  QuickUpgradesWindowItem* item = root->AddComponent<QuickUpgradesWindowItem>();
  GameObject* picture = Child(root->transform(), "Pic");
  picture->transform().SetLocalScale({kPictureScale, kPictureScale, 1});
  item->pic = picture->AddComponent<engine::SpriteDisplay>();
  Touch(*root, kItemWidth, kItemHeight, kScreenTargetDepth, *item, METHOD_NAME(QuickUpgradesWindowItem, ClickAction),
        "quick_upgrade");
  return root;
}

void Columns(Transform& root, QuickUpgradesWindow& window) {
  window.itemHeight = kStageStep;
  for (size_t i = 0; i < window.upgradeOrder.size(); ++i) {
    const float x = kFirstColumnX + kColumnStep * static_cast<float>(i);
    const std::string n = std::to_string(i);
    // Seven names across the columns: every other one a line higher, so
    // that each has the room of two columns.
    const float headerY = kFirstStageY + (i % 2 == 0 ? 0.65f : 0.95f);
    Words(root, "Header" + n, {x, headerY, -0.1f}, 14, NameId(window.upgradeOrder[i]));
    Panel(*Child(root, "Column" + n, {x, kFirstStageY - 2.5f * kStageStep, 0.3f}), kItemWidth + 0.06f,
          kStageStep * 6 + 0.1f, {0.16f, 0.18f, 0.26f, 1});
    // Items go one unit behind their slot: the slot stands that far in front.
    window.slots[i] = &Child(root, "Slot" + n, {x, kFirstStageY, -1.1f})->transform();
    GameObject* dot = Child(root, "Dot" + n, {x, kFirstStageY, 0.1f});
    Panel(*dot, kItemWidth + 0.06f, kItemHeight + 0.08f, {1, 0.85f, 0.15f, 1});
    window.dots[i] = &dot->transform();
  }
}

void Side(Transform& root, QuickUpgradesWindow& window) {
  window.statGroup = car_parts::Stats(root, {4.3f, 2.6f, -0.1f});
  Words(root, "LimitCaption", {4.3f, -0.25f, -0.1f}, 18, "quick_upgrades_limit");
  window.requirementDisplay = ScreenLabel(root, "RequiredRating", {4.3f, -0.75f, -0.1f}, 32);
  GameObject* difficulty = Child(root, "DifficultyPic", {3.5f, -1.75f, -0.1f});
  difficulty->transform().SetLocalScale({0.6f, 0.6f, 1});
  window.difficultyPic = difficulty->AddComponent<engine::SpriteDisplay>();
  // From just right of its picture, so that a long word grows away from it.
  window.difficultyDisplay =
      Words(root, "DifficultyLabel", {4.05f, -1.75f, -0.1f}, 20, "difficulty_easy", engine::TextPivot::MiddleLeft);

  GameObject* button = Child(root, "RaceButton", {4.3f, -3.2f, -0.1f});
  engine::SpriteDisplay* face = Panel(*button, 2.6f, 0.9f, car_parts::kCashColor);
  RaceButton* race = Touch<RaceButton>(*button, 2.6f, 0.9f, kScreenTargetDepth, window,
                                       METHOD_NAME(QuickUpgradesWindow, RaceAction), "race");
  race->labelDisplay = Words(button->transform(), "RaceLabel", {0, 0, -0.01f}, 30, "map_race_button")->display;
  race->arrowRenderers.emplace_back(face);
  race->AddIdleAnimation();
  window.raceButton = race;
}

}  // namespace

void RegisterQuickUpgradesTemplates() {
  if (!engine::Resources::HasTemplate(QuickUpgradesWindowItem::kTemplatePath))
    engine::Resources::RegisterTemplate(std::string(QuickUpgradesWindowItem::kTemplatePath), BuildItem);
}

void BuildQuickUpgradesWindow(QuickUpgradesWindow& window) {
  Transform& root = window.transform();
  root.SetLocalPosition({0, 0, kDepth});
  // Over the whole screen: nothing under the window takes a touch.
  GameObject* shade = Child(root, "QuickUpgradesShade", {0, 0, 1});
  // Wide enough for any screen's sides.
  Panel(*shade, 24, 10.6f, {0.02f, 0.03f, 0.08f, 0.85f});
  shade->AddComponent<engine::BoxCollider>()->SetSize({24, 10.6f, kScreenTargetDepth});
  Panel(*Child(root, "QuickUpgradesBody", {0, -0.1f, 0.5f}), 12.9f, 9.2f, {0.1f, 0.12f, 0.2f, 1});
  Words(root, "QuickUpgradesTitle", {0, 4.05f, -0.1f}, 30, "quick_upgrades_title");
  Columns(root, window);
  Side(root, window);
}
