/*
 * Builds the upgrade screen's objects in code under the pane's transform and stores references to
 * them in the pane, which works with them afterwards. Taps travel back through method delegates:
 * the kind buttons call the button group, which passes the kind on, while the arrows and the fit
 * button call the pane directly. The row of kind buttons and the engine's tutorial hint are placed
 * separately by the same formula over pane.upgradeOrder, so a change to one has to be made to the
 * other.
 */
#include "garage/upgrades/upgrade_layout.h"

#include <array>
#include <string>

#include "content/upgrade_type.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "garage/stat_display_group.h"
#include "garage/upgrades/upgrade_button_group.h"
#include "garage/upgrades/upgrade_pane.h"
#include "garage/upgrades/upgrade_pictures.h"
#include "garage/upgrades/upgrade_swipe.h"
#include "live/delivery_button_group.h"
#include "live/price_button_group.h"
#include "menu/displays/option_cycler.h"
#include "garage/car_screen_parts.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/toggle_menu_button.h"
#include "text/string_label.h"

namespace {

using car_parts::Button;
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

constexpr float kKindButtonStep = 1.65f;
// Shared by the picture, its swipe area, both arrows and the hint at the next arrow, so they move
// together.
constexpr float kPictureY = 0.9f;
// The prices, the fit button and the delivery group all stand at this one spot and would overlap
// if shown together; the buying hint is placed relative to it.
constexpr float kBottomY = -2.7f;
// The kind shown is drawn in full, the others faded.
const Color kKindColor{0.9f, 0.55f, 0.15f, 1};

// The kinds in their kind order, as the buttons call them.
struct Kind {
  UpgradeType type;
  engine::MethodDelegate action;
};

// Built at the first call and kept for the rest of the program, so references to its rows stay
// valid. A new kind needs a row here and an action in UpgradeButtonGroup.
const std::array<Kind, upgradeTypeCount>& Kinds() {
  static const std::array<Kind, upgradeTypeCount> kinds{{
      {UpgradeType::Engine, METHOD_NAME(UpgradeButtonGroup, EngineAction)},
      {UpgradeType::Turbo, METHOD_NAME(UpgradeButtonGroup, TurboAction)},
      {UpgradeType::Intake, METHOD_NAME(UpgradeButtonGroup, IntakeAction)},
      {UpgradeType::Nitro, METHOD_NAME(UpgradeButtonGroup, NitroAction)},
      {UpgradeType::Body, METHOD_NAME(UpgradeButtonGroup, BodyAction)},
      {UpgradeType::Tires, METHOD_NAME(UpgradeButtonGroup, TiresAction)},
      {UpgradeType::Gearbox, METHOD_NAME(UpgradeButtonGroup, GearboxAction)},
  }};
  return kinds;
}

// A kind without a row gets the first one, the engine's, so the reference returned is valid in
// either case.
const Kind& KindOf(UpgradeType type) {
  for (const Kind& kind : Kinds())
    if (kind.type == type) return kind;
  return Kinds().front();
}

// The row of kind buttons, in the browse order.
UpgradeButtonGroup* KindButtons(Transform& root, UpgradePane& pane) {
  GameObject* row = Child(root, "UpgradeButtons", {0, 3.45f, 0});
  UpgradeButtonGroup* group = row->AddComponent<UpgradeButtonGroup>();
  group->control = &pane;
  // Centres the row on x 0: seven kinds give -1.65 * 6 / 2 = -4.95 for the first button and 4.95
  // for the last.
  const float first = -kKindButtonStep * (upgradeTypeCount - 1) / 2.0f;
  for (size_t i = 0; i < pane.upgradeOrder.size(); ++i) {
    // The place comes from the browse order and the action from the kind, so reordering
    // upgradeOrder moves the buttons without mixing up what they do.
    const Kind& kind = KindOf(pane.upgradeOrder[i]);
    GameObject* object =
        Child(row->transform(), std::string(MemberName(kind.type)) + "Button",
              {first + kKindButtonStep * static_cast<float>(i), 0, 0});
    engine::SpriteDisplay* face = Panel(*object, kKindButtonStep - 0.1f, 0.6f, kKindColor);
    // Small enough for the longest part name of every language.
    StringLabel* label = Words(object->transform(), "Label", {0, 0, -0.01f}, 13, NameId(kind.type));
    // The tap's target is the group, not the button: the group's action knows the kind and tells
    // the pane.
    UpgradeButton* button =
        Touch<UpgradeButton>(*object, kKindButtonStep - 0.1f, 0.6f, kScreenTargetDepth, *group, kind.action, "upgrade_type");
    button->upgradeType = kind.type;
    button->bg = face;
    button->labelDisplay = label;
    // The same name in both states, so the kind shown keeps its label when its button is disabled.
    button->enabledText = NameId(kind.type);
    button->disabledText = NameId(kind.type);
    // SetUpgradeActive goes through this list; a button left out of it would not follow the kind
    // shown.
    group->buttons.emplace_back(button);
  }
  return group;
}

// The part's picture between the browse arrows, over the swipe area.
void PartPicture(Transform& root, UpgradePane& pane) {
  pane.upgradeNameDisplay = ScreenLabel(root, "UpgradeName", {0, 2.45f, 0}, 30);
  // Lies behind the arrows, 0.4 against -0.05 in depth, because it spans x -3.2 to 3.2 and so
  // covers their places too.
  GameObject* swipe = Child(root, "UpgradeSwipe", {0, kPictureY, 0.4f});
  swipe->AddComponent<engine::BoxCollider>()->SetSize({6.4f, 2.8f, kScreenTargetDepth});
  UpgradeSwipe* area = swipe->AddComponent<UpgradeSwipe>();
  area->control = &pane;
  area->screenPercentThreshold = 0.12f;
  // Only a place for the picture: no sprite is added to it here.
  pane.pic = &Child(root, "PartPicture", {0, kPictureY, 0})->transform();
  // Each row also names the pane's field that receives the arrow's transform, so one loop can
  // build and store both.
  const struct {
    const char* name;
    float x;
    const char* sign;
    engine::MethodDelegate action;
    engine::Ref<Transform> UpgradePane::*field;
  } arrows[] = {{"PrevUpgradeArrow", -2.3f, "<", METHOD_NAME(UpgradePane, PrevUpgradeAction), &UpgradePane::arrowLeft},
                {"NextUpgradeArrow", 2.3f, ">", METHOD_NAME(UpgradePane, NextUpgradeAction), &UpgradePane::arrowRight}};
  for (const auto& arrow : arrows) {
    GameObject* object = Child(root, arrow.name, {arrow.x, kPictureY, -0.05f});
    Panel(*object, 0.8f, 1.1f, car_parts::kArrowColor);
    engine::TextLabel* sign = ScreenLabel(object->transform(), "Arrow", {0, 0, -0.01f}, 36);
    sign->SetText(arrow.sign);
    sign->SetColor({0.1f, 0.1f, 0.2f, 1});
    // The touch area is 0.1 larger each way than the arrow's panel. The hint for the next arrow
    // points at its right edge, 2.3 + 0.9 / 2 = 2.75.
    Touch(*object, 0.9f, 1.2f, kScreenTargetDepth, pane, arrow.action, "upgrade_type");
    pane.*arrow.field = &object->transform();
  }
  pane.upgradeDescDisplay = Words(root, "UpgradeDescription", {0, -0.55f, 0}, 20, "");
}

void BuyGroups(Transform& root, UpgradePane& pane) {
  GameObject* underlay = Child(root, "StageUnderlay", {0, -1.35f, 0.05f});
  pane.stageButtonUnderlay = Panel(*underlay, 2.8f, 0.7f, car_parts::kBoxColor);
  pane.stageDisplay = car_parts::Cycler(root, "StageCycler", {0, -1.35f, 0}, 1.9f, 26, "upgrade_stage");

  pane.priceButtonGroup = car_parts::Prices(root, {0, kBottomY, 0}, pane, "buy_upgrade");

  // Takes two text ids, one for a stage that can be fitted and one for a stage that already is.
  pane.fitButton = car_parts::ToggleButton(root, "FitButton", {0, kBottomY, 0}, 2.8f, 0.8f, car_parts::kCashColor,
                                           "upgrade_fit", "upgrade_fitted", pane, METHOD_NAME(UpgradePane, FitAction),
                                           "fit_upgrade");
  pane.deliveryButtonGroup =
      car_parts::Delivery(root, {0, kBottomY, 0}, pane);

  pane.deliveryPic = car_parts::Badge(root, "DeliveryPic", {4.6f, 0.2f, 0}, 1.8f, 0.6f, {0.4f, 0.4f, 0.5f, 1},
                                      "DeliveryLabel", 16, "dealer_import");
  pane.noImportStamp = car_parts::Badge(root, "NoImportStamp", {4.6f, -0.5f, 0}, 1.8f, 0.5f, car_parts::kPremiumColor,
                                        "NoImportLabel", 14, "dealer_no_import");
}

// The screen's own tutorial hints, hidden until its script shows them.
void Hints(Transform& root, UpgradePane& pane) {
  // Built before this screen; its own wake-up comes later.
  MenuTutorialItems* items = engine::FindFirstComponent<MenuTutorialItems>(true);
  // Without the tutorial's items the screen is still complete, only without hints.
  if (!items) return;
  const engine::Vector2 up{0, 1}, down{0, -1}, left{-1, 0};
  const struct {
    const char* name;
    engine::Ref<GameObject> MenuTutorialItems::*field;
    Vector3 tip;
    engine::Vector2 toward;
  } hints[] = {
      // The next part's arrow, the cash price, the bar's back button.
      {"UpgradeChangeHint", &MenuTutorialItems::upgradeChange, {2.75f, kPictureY, -0.5f}, left},
      {"UpgradeBuyHint", &MenuTutorialItems::upgradeBuy, {-1.6f, kBottomY + 0.42f, -0.5f}, down},
      {"UpgradeLeaveHint", &MenuTutorialItems::upgradeLeave, {-6.0f, 3.95f, -0.5f}, up},
      // The cash in the bar.
      {"GetMoneyForUpgradesHint", &MenuTutorialItems::getMoneyForUpgrades, {-1.3f, 3.95f, -0.5f}, up},
  };
  for (const auto& hint : hints) items->*hint.field = menu_parts::Hint(root, hint.name, hint.tip, hint.toward);
  // Under the engine's kind button.
  for (size_t i = 0; i < pane.upgradeOrder.size(); ++i) {
    // The engine's button is searched for because its place depends on the browse order.
    if (pane.upgradeOrder[i] != UpgradeType::Engine) continue;
    // Must match the formula in KindButtons: at index 3 of seven the hint comes to x 0. Its height
    // of 3.12 is just under the buttons' lower edge, 3.45 - 0.3 = 3.15.
    const float first = -kKindButtonStep * (upgradeTypeCount - 1) / 2.0f;
    items->upgradeEngine = menu_parts::Hint(
        root, "UpgradeEngineHint", {first + kKindButtonStep * static_cast<float>(i), 3.12f, -0.5f}, up);
  }
}

}  // namespace

void RegisterUpgradeTemplates() { upgrade_pictures::Register(); }

// Expects pane.upgradeOrder to be final: the buttons and the engine's hint read it once here, and
// a later change would not move them.
void BuildUpgradeScreen(UpgradePane& pane) {
  Transform& root = pane.transform();
  pane.buttonGroup = KindButtons(root, pane);
  // Stored first, as the next line reaches the group's object through this field.
  pane.statDisplay = car_parts::Stats(root, {-4.8f, 1.9f, 0}, true);
  menu_parts::KeepToSide(pane.statDisplay->gameObject(), FloatingSide::Left);
  PartPicture(root, pane);
  BuyGroups(root, pane);
  Hints(root, pane);
}
