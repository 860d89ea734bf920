/*
 * Builds the dealer and garage screens in code: it creates the objects and components under each
 * pane and stores pointers to them in the pane's fields. BuildCarScreens is the entry; it
 * registers the marker template first, because Markers loads it while the panes are being built.
 * Positions are local to the parent, and labels on panels sit at a depth of -0.01 to lie over
 * them. Several controls share one spot, so the pane has to show just one of them at a time.
 */
#include "garage/dealer/dealer_layout.h"

#include <string>

#include "engine/assets/resources.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "engine/world/lifecycle.h"
#include "engine/world/method_table.h"
#include "garage/dealer/dealer_pane.h"
#include "garage/dealer/garage_car_display.h"
#include "garage/dealer/garage_pane.h"
#include "garage/filter_display.h"
#include "garage/filter_list.h"
#include "garage/stat_display.h"
#include "garage/stat_display_group.h"
#include "live/delivery_button_group.h"
#include "live/price_button_group.h"
#include "live/special_price_button_group.h"
#include "menu/control/menu_control.h"
#include "garage/car_screen_parts.h"
#include "menu/displays/colored_bar.h"
#include "menu/displays/option_cycler.h"
#include "menu/displays/rating_display.h"
#include "menu/widgets/compact_list.h"
#include "menu/widgets/compact_list_item.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/toggle_menu_button.h"
#include "text/rich_string_label.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr const char* kMarkerTemplate = "Prefabs/CompactListItem";
// Wider than the 0.3 dot and its 0.4 touch area, so neighbours one step apart keep their touch
// areas 0.05 clear of each other.
constexpr float kMarkerStep = 0.45f;
// Divided below into an element of 3.6 and an offset of 0.2.
constexpr float kTierStep = 3.8f;

using car_parts::Badge;
using car_parts::Button;
using car_parts::Cycler;
using car_parts::Delivery;
using car_parts::kBoxColor;
using car_parts::kButtonColor;
using car_parts::kCashColor;
using car_parts::kPremiumColor;
using car_parts::kStampColor;
using car_parts::RichWords;
using car_parts::Stats;
using car_parts::Words;
using menu_parts::Child;
using menu_parts::KeepToSide;
using menu_parts::Panel;
using menu_parts::ScreenLabel;
using menu_parts::Touch;
using menu_parts::kScreenTargetDepth;

// Makes an empty list that holds the marker template for its items, so the template must be
// registered before this runs.
CompactList* Markers(Transform& parent, const std::string& name, Vector3 local) {
  CompactList* list = Child(parent, name, local)->AddComponent<CompactList>();
  list->itemPrefab = engine::Resources::LoadTemplate(kMarkerTemplate);
  return list;
}

// One marker: a dot, pressed by name.
GameObject* BuildMarker() {
  GameObject* root = GameObject::Create("Marker");
  CompactListItem* item = root->AddComponent<CompactListItem>();
  item->width = kMarkerStep;
  item->pic = Panel(*root, 0.3f, 0.3f, Color::White(), 1);
  // The touch area is a little larger than the dot, and the press goes to the item itself rather
  // than to a pane.
  Touch(*root, 0.4f, 0.4f, kScreenTargetDepth, *item, METHOD_NAME(CompactListItem, PressedAction), "shop_item");
  return root;
}

// Shared by both panes: the caller passes the pane and the method to call on it, while size,
// colour and the two texts stay the same.
ToggleMenuButton* UseButton(Transform& parent, Vector3 local, engine::Behaviour& pane, engine::MethodDelegate use) {
  return car_parts::ToggleButton(parent, "UseButton", local, 2.8f, 0.8f, kCashColor, "garage_use", "garage_in_use", pane,
                                 use, "change_car");
}

void BuildDealer(DealerPane& pane) {
  Transform& root = pane.transform();
  // The filter view.
  GameObject* filters = Child(root, "FilterGroup", {0, 0, 0});
  pane.filterGroup = filters;
  // Kept apart from the strip, at a depth of 0.05 behind it, and handed to the list as its
  // underlay.
  GameObject* highlightObject = Child(filters->transform(), "TierHighlight", {0, -2.8f, 0.05f});
  engine::SpriteDisplay* highlight = Panel(*highlightObject, 4.4f, 1.5f, {0.95f, 0.75f, 0.1f, 1});
  {
    engine::BuildScope scope;
    GameObject* strip = Child(filters->transform(), "TierStrip", {0, -2.8f, 0});
    FilterList* list = strip->AddComponent<FilterList>();
    GameObject* slot = Child(strip->transform(), "Slot", {0, 0, 0});
    list->slots.emplace_back(&slot->transform());
    // Length and offset add up to kTierStep, 3.6 + 0.2 = 3.8; when the constant changes, the
    // length follows.
    list->elementLength = kTierStep - 0.2f;
    list->offset = 0.2f;
    list->camScale = 5;
    list->underlay = highlight;
    list->singleSwipeElementLimitEnabled = true;
    pane.filterList = list;
  }
  GameObject* filterLine = Child(filters->transform(), "FilterDisplay", {0, -4.2f, 0});
  FilterDisplay* display = filterLine->AddComponent<FilterDisplay>();
  display->label = Words(filterLine->transform(), "FilterLabel", {0, 0, 0}, 22, "");
  pane.filterDisplay = display;

  // The car view.
  GameObject* cars = Child(root, "CarGroup", {0, 0, 0}, false);
  pane.carGroup = cars;
  Transform& car = cars->transform();
  pane.carCycler = Cycler(car, "CarCycler", {0, 3.4f, 0}, 3, 30, "cycle_car");
  pane.carCompactList = Markers(car, "CarMarkers", {0, 2.75f, 0});
  pane.statDisplayGroup = Stats(car, {-5, 1.9f, 0});
  KeepToSide(pane.statDisplayGroup->gameObject(), FloatingSide::Left);
  GameObject* paint = Child(car, "PaintGroup", {0, -2.6f, 0});
  Words(paint->transform(), "PaintLabel", {0, 0, 0}, 20, "dealer_paint");
  pane.colorPicker = Cycler(paint->transform(), "ColorPicker", {0, 0, 0}, 1.6f, 20, "change_color");

  // The price buttons, special price, delivery, use button and reward badge all lie at (0, -3.7),
  // so two shown together would cover each other.
  pane.priceButtonGroup = car_parts::Prices(car, {0, -3.7f, 0}, pane, "buy_car");

  GameObject* special = Child(car, "SpecialPriceButtonGroup", {0, -3.7f, 0}, false);
  SpecialPriceButtonGroup* specialGroup = special->AddComponent<SpecialPriceButtonGroup>();
  specialGroup->inactivePriceDisplay = ScreenLabel(special->transform(), "OldPrice", {-2.6f, 0, 0}, 22);
  specialGroup->inactivePriceDisplay->SetColor({0.7f, 0.7f, 0.7f, 1});
  // The button gets an empty text; the new price is a label parented to it, so the two move
  // together.
  GameObject* buy = Button(special->transform(), "SpecialBuyButton", {0, 0, 0}, 2.8f, 0.8f, kPremiumColor, "", pane,
                           METHOD_NAME(DealerPane, BuyWithPremiumAction), "buy_car");
  specialGroup->activePriceDisplay = ScreenLabel(buy->transform(), "NewPrice", {0, 0, -0.01f}, 26);
  specialGroup->discountDisplay = ScreenLabel(special->transform(), "Percent", {2.4f, 0, 0}, 26);
  specialGroup->bonusDisplay = RichWords(special->transform(), "Bonus", {0, -0.7f, 0}, 18, 6);
  pane.specialPriceButtonGroup = specialGroup;

  pane.deliveryGroup = Delivery(car, {0, -3.7f, 0}, pane);
  pane.useCarButton = UseButton(car, {0, -3.7f, 0}, pane, METHOD_NAME(DealerPane, UseAction));

  // Sign, number and percent mark are separate labels, so only the number has to be set: 25 reads
  // as -25%.
  GameObject* discount = Child(car, "DiscountGroup", {5, 2.6f, 0}, false);
  Panel(*discount, 1.4f, 0.8f, kStampColor);
  ScreenLabel(discount->transform(), "Minus", {-0.45f, 0, -0.01f}, 26)->SetText("-");
  pane.discountDisplay = ScreenLabel(discount->transform(), "DiscountValue", {0.05f, 0, -0.01f}, 26);
  ScreenLabel(discount->transform(), "PerCent", {0.5f, 0, -0.01f}, 26)->SetText("%");
  pane.discountGroup = discount;

  GameObject* reward = Badge(car, "RewardGroup", {0, -3.7f, 0}, 3.2f, 0.8f, kPremiumColor, "RewardLabel", 22,
                             "dealer_reward_car");
  // The badge's panel is on the badge object itself, which is why it can be fetched here.
  pane.rewardBtnUnderlay = reward->GetComponent<engine::SpriteDisplay>();
  pane.rewardGroup = reward;
  menu_parts::Touch(*reward, 3.2f, 0.8f, menu_parts::kScreenTargetDepth, pane, METHOD_NAME(DealerPane, RewardAction),
                    "reward_car");

  pane.specialStamp =
      Badge(car, "SpecialStamp", {5, 1.6f, 0}, 1.6f, 0.6f, kStampColor, "StampLabel", 18, "dealer_special");
  pane.importPic =
      Badge(car, "ImportPic", {5, -2.6f, 0}, 2.2f, 0.6f, {0.4f, 0.4f, 0.5f, 1}, "ImportLabel", 16, "dealer_import");
  pane.noImportStamp =
      Badge(car, "NoImportStamp", {5, -3.3f, 0}, 2.2f, 0.5f, kPremiumColor, "NoImportLabel", 14, "dealer_no_import");
  // Each row names the pane field its logo goes into, so one loop fills both. Both logos lie on
  // the same spot, (5, 3.5).
  const struct {
    const char* name;
    engine::Ref<GameObject> DealerPane::*field;
    Color color;
  } logos[] = {{"LogoForCar38", &DealerPane::logoForCar38, {0.8f, 0.1f, 0.1f, 1}},
               {"LogoForCar76", &DealerPane::logoForCar76, {0.1f, 0.3f, 0.8f, 1}}};
  for (const auto& logo : logos) {
    GameObject* object = Child(car, logo.name, {5, 3.5f, 0}, false);
    Panel(*object, 1.2f, 0.9f, logo.color);
    pane.*logo.field = object;
  }
  // The column of stamps and badges keeps to the right edge of a wide screen.
  for (GameObject* right : {discount, pane.specialStamp.Get(), pane.importPic.Get(), pane.noImportStamp.Get(),
                            pane.logoForCar38.Get(), pane.logoForCar76.Get()})
    if (right) KeepToSide(*right, FloatingSide::Right);
}

void BuildGarage(GaragePane& pane) {
  Transform& root = pane.transform();
  pane.carCycler = Cycler(root, "CarCycler", {0, 3.4f, 0}, 3, 30, "cycle_car");
  pane.carList = Markers(root, "CarMarkers", {0, 2.75f, 0});
  // The count shares its place with the markers and starts hidden, so the pane must swap the one
  // for the other.
  pane.carCountDisplay = ScreenLabel(root, "CarCount", {0, 2.75f, 0}, 22);
  pane.carCountDisplay->gameObject().SetActive(false);
  pane.statDisplay = Stats(root, {-5, 1.9f, 0});
  KeepToSide(pane.statDisplay->gameObject(), FloatingSide::Left);
  pane.noCars = Badge(root, "NoCars", {0, 0.5f, 0}, 5, 1, kBoxColor, "NoCarsLabel", 24, "garage_no_cars");
  pane.useButton = UseButton(root, {0, -2.7f, 0}, pane, METHOD_NAME(GaragePane, UseAction));
  // On the same spot as the use button, so only one of them should show at a time.
  pane.deliveryButton = Delivery(root, {0, -2.7f, 0}, pane);

  // One marker a tier, its id the tier's number.
  GameObject* tiers = Child(root, "TierMarkers", {0, -3.9f, 0});
  // Filled by hand rather than from a template: the tiers are fixed when the screen is built, so
  // each item is set up with its list and id and appended here.
  CompactList* tierList = tiers->AddComponent<CompactList>();
  constexpr float kTierMarkerStep = 1.3f;
  for (int tier = 1; tier <= DealerPane::kTierCount; ++tier) {
    const std::string id = std::to_string(tier);
    // Tier 1 lies at -2.6, tier 3 at 0 and tier 5 at 2.6, which centres a row of five; another
    // count needs another middle.
    GameObject* marker = Child(tiers->transform(), "TierMarker" + id,
                               {(static_cast<float>(tier) - 3) * kTierMarkerStep, 0, 0});
    CompactListItem* item = marker->AddComponent<CompactListItem>();
    item->width = kTierMarkerStep;
    // A panel 1.1 wide on a step of 1.3 leaves a gap of 0.2.
    item->pic = Panel(*marker, 1.1f, 0.7f, kButtonColor);
    ScreenLabel(marker->transform(), "TierName", {0, 0, -0.01f}, 24)->SetText("T" + id);
    Touch(*marker, 1.1f, 0.7f, kScreenTargetDepth, *item, METHOD_NAME(CompactListItem, PressedAction), "garage_tier");
    item->Setup(*tierList, id);
    tierList->items.emplace_back(item);
  }
  pane.tierFilterList = tierList;
}

}  // namespace

void BuildCarScreens(MenuControl& control) {
  // Registering only when absent lets this run more than once.
  if (!engine::Resources::HasTemplate(kMarkerTemplate))
    engine::Resources::RegisterTemplate(kMarkerTemplate, BuildMarker);
  GarageCarDisplay::RegisterTemplate();
  // A pane the control does not have is skipped.
  if (DealerPane* dealer = control.dealerPane.Get()) BuildDealer(*dealer);
  if (GaragePane* garage = control.garagePane.Get()) BuildGarage(*garage);
}
