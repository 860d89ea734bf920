/*
 * Builds the car customisation screen in code: the bar of paint, decal and kit choices at the
 * right, the main bar at the bottom and the number plate window. The small helpers make labels,
 * buttons, cyclers and swatch rows; the builders place them and store pointers to them in the pane
 * and its windows, which drive them later. Buttons reach their targets by method name, so a target
 * component is added before the buttons that call it. The templates have to be registered before
 * the screen is built.
 */
#include "garage/customize/customize_car_layout.h"

#include <string>

#include "core/device/device.h"
#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/clip_area.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "garage/customize/color_picker.h"
#include "garage/customize/color_picker_element.h"
#include "garage/customize/customize_car_pane.h"
#include "garage/customize/customize_decals_window.h"
#include "garage/customize/decal_bonus_display.h"
#include "garage/customize/plate_window.h"
#include "live/price_button_group.h"
#include "live/price_button_layout.h"
#include "menu/displays/option_cycler.h"
#include "menu/widgets/compact_list.h"
#include "menu/widgets/compact_list_item.h"
#include "menu/widgets/horizontal_scroll_list.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/roller_button.h"
#include "menu/widgets/toggle_menu_button.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Shared by RegisterCustomizeTemplates and BuildDecalsBar, so the name registered and the name
// loaded stay the same.
constexpr const char* kMarkerTemplate = "Prefabs/DecalMarker";
// The menu camera shows 10 units from top to bottom.
constexpr float kHalfScreenHeight = 5;
// A swatch and its gap take 0.6 units, so about five show at once in a row 3 units wide.
constexpr float kSwatchSize = 0.5f, kSwatchGap = 0.1f;
// The room between a cycler's arrows.
constexpr float kSwatchRowWidth = 3;
const Color kButtonColor{0.15f, 0.45f, 0.8f, 1};
const Color kBuyColor{0.2f, 0.65f, 0.25f, 1};
const Color kPremiumColor{0.85f, 0.6f, 0.1f, 1};
const Color kArrowColor{1, 0.85f, 0.2f, 1};
const Color kBackColor{0.08f, 0.12f, 0.22f, 0.95f};
constexpr const char* kPremiumIcon = "Sprites/Menu/premium";

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::ShowText;

// Rich text is off so that characters which could be read as markup, such as the "<" on a cycler's
// arrow or a plate's text, are drawn as they stand.
engine::TextLabel* Text(Transform& parent, const std::string& name, Vector3 local, int pixels) {
  engine::TextLabel* label = menu_parts::ScreenLabel(parent, name, local, pixels);
  label->SetRichText(false);
  return label;
}

// A button calling `method` of `target` by name.
GameObject* MakeButton(Transform& parent, const std::string& name, Vector3 local, float width, float height, Color color,
                   engine::Behaviour& target, engine::MethodDelegate method, const std::string& action,
                   int order = 0) {
  // The face and the touch target share one width and height, so the button answers where it is
  // seen. The object is returned for the caller to put a label on or to take the face from.
  GameObject* object = Child(parent, name, local);
  Panel(*object, width, height, color, order);
  menu_parts::Touch(*object, width, height, menu_parts::kScreenTargetDepth, target, method, action);
  return object;
}

// Arrows either side of the shown option; the option itself in the middle.
OptionCycler* Cycler(Transform& parent, const std::string& name, Vector3 local, const char* captionId) {
  // Builds the panel, the two arrows, the option's text and picture, and the caption, which a null
  // captionId leaves out. The cycler component comes first because both arrows call it.
  GameObject* object = Child(parent, name, local);
  OptionCycler* cycler = object->AddComponent<OptionCycler>();
  Panel(*object, 4.4f, 0.9f, kBackColor, 0);
  // The arrows reach from 1.55 to 2.15 units off the centre, inside the panel's half width of 2.2.
  // That leaves 3.1 units between them, just over kSwatchRowWidth; widening the arrows or the row
  // would make them overlap. The small negative z puts them in front of the panel.
  GameObject* previous = MakeButton(object->transform(), "Previous", {-1.85f, 0, -0.01f}, 0.6f, 0.7f, kArrowColor,
                                *cycler, METHOD_NAME(OptionCycler, PreviousButtonPressed), name + " previous");
  GameObject* next = MakeButton(object->transform(), "Next", {1.85f, 0, -0.01f}, 0.6f, 0.7f, kArrowColor, *cycler,
                            METHOD_NAME(OptionCycler, NextButtonPressed), name + " next");
  // Panel puts the face on the button's own object, so it can be fetched from there.
  cycler->previousArrow = previous->GetComponent<engine::SpriteDisplay>();
  cycler->nextArrow = next->GetComponent<engine::SpriteDisplay>();
  Text(previous->transform(), "Label", {0, 0, -0.01f}, 26)->SetText("<");
  Text(next->transform(), "Label", {0, 0, -0.01f}, 26)->SetText(">");
  // The option's text and picture share the middle of the panel; the picture's sorting order of 3
  // is above the panel's 0.
  cycler->label = Text(object->transform(), "Option", {0, 0, -0.01f}, 22);
  GameObject* pic = Child(object->transform(), "Pic", {0, 0, -0.01f});
  pic->transform().SetLocalScale({0.6f, 0.6f, 1});
  cycler->pic = pic->AddComponent<engine::SpriteDisplay>();
  cycler->pic->SetSortingOrder(3);
  if (captionId) ShowText(*Text(object->transform(), "Caption", {0, 0.65f, -0.01f}, 18), captionId);
  return cycler;
}

// The body of the swatch template, run through the resource registry and not called directly. It
// leaves out the picker, the index and the scroll list, which ColorPicker::LoadColors fills in for
// each swatch.
GameObject* BuildSwatch() {
  GameObject* object = GameObject::Create("ColorPickerElement");
  ColorPickerElement* element = object->AddComponent<ColorPickerElement>();
  // White is a placeholder: ColorPickerElement::Create sets the real colour after spawning.
  element->sprite = Panel(*object, kSwatchSize, kSwatchSize, Color::White(), 3);
  // ColorPicker::Update switches this collider off while the swatch is outside the frame.
  object->AddComponent<engine::BoxCollider>()->SetSize({kSwatchSize, kSwatchSize, menu_parts::kScreenTargetDepth});
  // A RollerButton, because LoadColors looks for one to hand it the list; with another kind of
  // button, a drag begun on a swatch would not be passed to the row.
  RollerButton* tap = object->AddComponent<RollerButton>();
  tap->control = element;
  tap->methodToCall = METHOD_NAME(ColorPickerElement, PressedAction);
  return object;
}

// A row of swatches in the room between a cycler's arrows, dragged sideways.
ColorPicker* Swatches(OptionCycler& cycler) {
  // The depth lies between the panel at 0 and the arrows and option at -0.01. For the list,
  // camScale comes to half the screen's width in units: 5 times the aspect ratio, about 6.67 at
  // 4:3.
  GameObject* object = Child(cycler.transform(), "Swatches", {0, 0, -0.005f});
  ColorPicker* picker = object->AddComponent<ColorPicker>();
  engine::ClipArea* frame = object->AddComponent<engine::ClipArea>();
  // Slightly lower than the cycler's 0.9 panel, so swatches are cut before its edge. The picker
  // uses the same area to decide which swatches take taps.
  frame->size = {kSwatchRowWidth, 0.88f};
  picker->frame = frame;
  GameObject* strip = Child(object->transform(), "Strip");
  GameObject* slot = Child(strip->transform(), "Slot");
  HorizontalScrollList* list = strip->AddComponent<HorizontalScrollList>();
  list->slots.emplace_back(&slot->transform());
  list->elementLength = kSwatchSize;
  list->offset = kSwatchGap;
  // The row follows the finger and stays where it is let go; the chosen
  // swatch, not the middle one, is the colour.
  list->camScale = kHalfScreenHeight * Device::UIRange();
  list->snapToElement = false;
  picker->scrollList = list;
  return picker;
}

// The body of the marker template, which the compact list in BuildDecalsBar takes as its item.
GameObject* BuildMarker() {
  GameObject* object = GameObject::Create("DecalMarker");
  CompactListItem* item = object->AddComponent<CompactListItem>();
  item->pic = Panel(*object, 0.3f, 0.3f, kArrowColor, 3);
  return object;
}

// Stacks the choices from the paint at the top to the bonus at the bottom. The window component is
// added first, since the use button and the price buttons call it.
void BuildDecalsBar(CustomizeCarPane& pane) {
  GameObject* bar = Child(pane.transform(), "DecalsBar", {4, 0.6f, 0});
  menu_parts::KeepToSide(*bar, FloatingSide::Right);
  CustomizeDecalsWindow* window = bar->AddComponent<CustomizeDecalsWindow>();
  pane.decalsBar = bar;
  pane.paintAndDecalsWindow = window;
  Transform& at = bar->transform();
  window->colorPicker = Cycler(at, "ColorPicker", {0, 2.4f, 0}, "customize_paint");
  window->decalCycler = Cycler(at, "DecalCycler", {0, 0.9f, 0}, "customize_decal");
  // Stands on the same spot as the decal cycler, so the two would cover each other if both were
  // shown. The use button and the price buttons share a place at -1.8 in the same way.
  window->partGroupCycler = Cycler(at, "PartGroupCycler", {0, 0.9f, 0}, "customize_kit");
  window->decalColorPicker = Cycler(at, "DecalColorPicker", {0, -0.6f, 0}, "customize_decal_color");
  // The option's text would lie in the middle of the row, where this cycler has its swatches.
  window->decalColorPicker->label->SetText("");
  // The swatches sit between the arrows and hide with their cycler.
  window->colorSwatches = Swatches(*window->colorPicker);
  window->decalColorSwatches = Swatches(*window->decalColorPicker);

  // The row of markers fits between the decal cycler, whose panel ends at 0.45, and the decal
  // colour's, which begins at -0.15.
  CompactList* markers = Child(at, "DecalMarkers", {0, 0.2f, -0.01f})->AddComponent<CompactList>();
  // Loads by name, so RegisterCustomizeTemplates has to run before this.
  markers->itemPrefab = engine::Resources::LoadTemplate(kMarkerTemplate);
  window->decalCompactList = markers;

  // Put together by hand and not with MakeButton, because the window needs a ToggleMenuButton and
  // the toggle needs the face as its bg.
  GameObject* use = Child(at, "UseButton", {0, -1.8f, 0});
  engine::SpriteDisplay* useFace = Panel(*use, 3, 0.9f, kButtonColor, 0);
  ToggleMenuButton* toggle =
      menu_parts::Touch<ToggleMenuButton>(*use, 3, 0.9f, menu_parts::kScreenTargetDepth, *window,
                                          METHOD_NAME(CustomizeDecalsWindow, UseButtonAction), "customize use");
  toggle->bg = useFace;
  toggle->transparentWhenDisabled = true;
  ShowText(*Text(use->transform(), "Label", {0, 0, -0.01f}, 24), "customize_use");
  window->button = toggle;

  price_parts::GroupLook priceLook;
  priceLook.button = {.width = 1.8f, .height = 0.9f, .pixels = 24};
  priceLook.spacing = 1.2f;
  priceLook.cashColor = kBuyColor;
  priceLook.premiumColor = kPremiumColor;
  priceLook.cashName = "BuyWithCash";
  priceLook.premiumName = "BuyWithPremium";
  PriceButtonGroup* group = price_parts::Group(at, "PriceButtons", {0, -1.8f, 0}, priceLook, *window, "customize buy");
  window->priceButtons = group;

  GameObject* bonus = Child(at, "Bonus", {0, -2.6f, 0});
  DecalBonusDisplay* bonusDisplay = bonus->AddComponent<DecalBonusDisplay>();
  bonusDisplay->bonusDisplay = Text(bonus->transform(), "Amount", {0, 0, 0}, 20);
  window->bonusDisplay = bonusDisplay;
}

void BuildPlateWindow(CustomizeCarPane& pane) {
  // Stands 1.5 units nearer the camera than the bars, so that it lies over them when open.
  GameObject* root = Child(pane.transform(), "PlateWindow", {0, 0, -1.5f});
  Panel(*root, 7, 4.6f, kBackColor, 0);
  PlateWindow* window = root->AddComponent<PlateWindow>();
  // The window and the pane point at each other: the pane opens the window, and the window can
  // reach the pane it belongs to.
  window->control = &pane;
  pane.plateWindow = window;
  Transform& at = root->transform();
  // The title under the close button's row, clear of it in every language.
  ShowText(*Text(at, "Title", {0, 1.5f, -0.01f}, 24), "customize_plate_title");
  // The plate itself is the button: a tap on it calls InputAction, and the text the window updates
  // lies on its face.
  GameObject* input = MakeButton(at, "PlateInput", {0, 0.7f, -0.01f}, 4.5f, 1.1f, {0.9f, 0.9f, 0.85f, 1}, *window,
                             METHOD_NAME(PlateWindow, InputAction), "plate input");
  engine::TextLabel* plate = Text(input->transform(), "PlateText", {0, 0, -0.01f}, 40);
  plate->SetColor({0.1f, 0.1f, 0.2f, 1});
  window->plateTextDisplay = plate;
  GameObject* ok = MakeButton(at, "PlateConfirm", {0, -0.7f, -0.01f}, 2.4f, 0.8f, kButtonColor, *window,
                          METHOD_NAME(PlateWindow, ConfirmAction), "plate confirm");
  ShowText(*Text(ok->transform(), "Label", {0, 0, -0.01f}, 24), "customize_plate_done");
  // With its centre at 2.0 and a height of 0.6, the button ends at 1.7, above the title's line at
  // 1.5. Its top meets the panel's edge at 2.3.
  GameObject* close = MakeButton(at, "PlateClose", {3.15f, 2.0f, -0.01f}, 0.6f, 0.6f, {0.8f, 0.25f, 0.2f, 1}, *window,
                             METHOD_NAME(PlateWindow, CloseAction), "plate close");
  Text(close->transform(), "Label", {0, 0, -0.01f}, 26)->SetText("X");

  // The question after the typing: buy, or back to the keyboard.
  GameObject* confirmation = Child(at, "PlateConfirmation", {0, -1.2f, -0.05f});
  // Reaches from -2.1 to -0.3, so it covers the confirm button, which spans -1.1 to -0.3. Its
  // depth of -0.05 against the button's -0.01 puts it in front.
  Panel(*confirmation, 6, 1.8f, {0.12f, 0.18f, 0.3f, 1}, 0);
  GameObject* buy = MakeButton(confirmation->transform(), "PlateBuy", {-1.4f, 0, -0.01f}, 2.4f, 0.8f, kBuyColor, *window,
                           METHOD_NAME(PlateWindow, BuyAction), "plate buy");
  // What the plate costs, in its currency, on the button that charges it.
  ShowText(*Text(buy->transform(), "Label", {0, 0.17f, -0.01f}, 20), "customize_plate_buy");
  // Left without text here; the window holds this label to write the price into.
  window->priceDisplay = Text(buy->transform(), "Price", {-0.15f, -0.18f, -0.01f}, 22);
  GameObject* currency = Child(buy->transform(), "PriceCurrency", {0.35f, -0.18f, -0.01f});
  // The premium icon is fixed when the button is built. The window is given just the number, so a
  // price in another currency would need this sprite changed too.
  currency->AddComponent<engine::SpriteDisplay>()->SetSprite(engine::Resources::LoadSprite(kPremiumIcon));
  currency->transform().SetLocalScale({0.4f, 0.4f, 1});
  GameObject* back = MakeButton(confirmation->transform(), "PlateBack", {1.4f, 0, -0.01f}, 2.4f, 0.8f, kButtonColor,
                            *window, METHOD_NAME(PlateWindow, BackAction), "plate back");
  ShowText(*Text(back->transform(), "Label", {0, 0, -0.01f}, 24), "customize_plate_back");
  // Hidden separately from the window around it, so showing the window does not by itself bring up
  // the question.
  confirmation->SetActive(false);
  window->confirmationWindow = confirmation;
  root->SetActive(false);
}

}  // namespace

// Stores the builder functions under their names. Needed before BuildCustomizeScreen, which loads
// the marker, and before ColorPicker::LoadColors, whose row stays empty without the swatch
// template.
void RegisterCustomizeTemplates() {
  engine::Resources::RegisterTemplate(kMarkerTemplate, BuildMarker);
  engine::Resources::RegisterTemplate(ColorPickerElement::kTemplate, BuildSwatch);
}

// Fills a pane with its three parts. The decals bar and the main bar are left active, while the
// plate window ends up hidden.
void BuildCustomizeScreen(CustomizeCarPane& pane) {
  BuildDecalsBar(pane);
  // With a pane at the screen's centre, the buttons span -4.55 to -3.65, a little above the lower
  // edge at -5.
  GameObject* bar = Child(pane.transform(), "MainBar", {0, -4.1f, 0});
  pane.mainBar = bar;
  // One row of the table makes one button, so a new button needs its position, a callable method
  // of the pane, an action name and a text id. At 3.4 units apart and 3.2 wide, the buttons leave
  // gaps of 0.2 and together reach from -5 to 5.
  const struct {
    const char* name;
    float x;
    engine::MethodDelegate method;
    const char* action;
    const char* textId;
  } buttons[] = {{"PaintDecalsButton", -3.4f, METHOD_NAME(CustomizeCarPane, PaintDecalsAction), "paint decals",
                  "customize_paint_decals"},
                 {"PlateButton", 0, METHOD_NAME(CustomizeCarPane, ChoosePlateAction), "plate", "customize_plate"},
                 {"NextButton", 3.4f, METHOD_NAME(CustomizeCarPane, NextAction), "next", "customize_next"}};
  for (const auto& entry : buttons) {
    GameObject* button =
        MakeButton(bar->transform(), entry.name, {entry.x, 0, 0}, 3.2f, 0.9f, kButtonColor, pane, entry.method, entry.action);
    ShowText(*Text(button->transform(), "Label", {0, 0, -0.01f}, 22), entry.textId);
  }
  BuildPlateWindow(pane);
}
