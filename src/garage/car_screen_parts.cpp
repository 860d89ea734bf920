/*
 * Builds the car screens' widgets as small object trees: each builder makes a child under the
 * given parent, adds the components that drive it, fills in their references and hands back the
 * component or object the screen works with. Words makes the captions that follow a text id, and
 * the buttons, badges and figure rows are put together from it, Panel for the faces and Touch for
 * the press areas. Nothing is kept here between calls, so the returned pointer and the child names
 * are the ways back to what was built. Within a widget a lower z lies in front: captions sit at
 * -0.01 over their face, boxes and tracks at 0.01 or 0.02 behind their content.
 */
#include "garage/car_screen_parts.h"

#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/lifecycle.h"
#include "garage/changeable_stat_display.h"
#include "garage/stat_display.h"
#include "garage/stat_display_group.h"
#include "live/delivery_button_group.h"
#include "live/price_button.h"
#include "live/price_button_group.h"
#include "live/price_button_layout.h"
#include "menu/displays/colored_bar.h"
#include "menu/displays/option_cycler.h"
#include "menu/displays/rating_display.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/menu_parts.h"
#include "menu/widgets/toggle_menu_button.h"
#include "engine/render/rich_text_label.h"
#include "text/font_swapper.h"
#include "text/rich_string_label.h"
#include "text/spritable_rich_text.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using menu_parts::Child;
using menu_parts::kScreenTargetDepth;
using menu_parts::Panel;
using menu_parts::ScreenLabel;
using menu_parts::Touch;

// A figure's row: its name over its bar, the value at the bar's right end and,
// previewing a change, the change at the name's right end.
constexpr float kRowLeft = -1.35f, kRowRight = 1.35f;
// Heights from the row's centre. Stats steps rows by 0.6, so a bar at -0.12 has the next row's
// name at -0.43, 0.31 below it; a smaller step or taller text eats into that gap.
constexpr float kNameY = 0.17f, kBarY = -0.12f;
// From kRowLeft the track runs to 0.55, which leaves 0.8 units up to kRowRight for the
// right-aligned value.
constexpr float kStatBarLength = 1.9f;
constexpr int kStatPixels = 16;
const Color kTrackColor{0.3f, 0.3f, 0.35f, 1};
const Color kFillColor{0.35f, 0.65f, 1, 1};
const Color kGainColor{0.45f, 0.85f, 0.35f, 1};
const Color kLossColor{0.9f, 0.3f, 0.25f, 1};
const Color kRatingColor{0.9f, 0.5f, 0.1f, 1};

// A bar part: a pivot at the bar's left end, one unit long at scale 1, so
// the bar's fractions place the parts end to end.
Transform* BarPart(Transform& parent, const std::string& name, Color color, float depth) {
  // The z goes on the pivot; the fill inside stays at the pivot's own depth.
  GameObject* pivot = Child(parent, name, {kRowLeft, kBarY, depth});
  // Scaling the pivot's x stretches the part to the right while its left end stays put. At 1.9 it
  // covers -1.35 to 0.55, the whole track.
  pivot->transform().SetLocalScale({kStatBarLength, 1, 1});
  // Panels are centred, so a fill one unit wide needs the half unit offset to begin exactly at the
  // pivot.
  Panel(*Child(pivot->transform(), "Fill", {0.5f, 0, 0}), 1, 0.12f, color);
  return &pivot->transform();
}

}  // namespace

namespace car_parts {

// The StringLabel sits on the same object as the label it writes to. Callers that need the drawn
// label itself, as Stats does for the name, reach it through the result's display.
StringLabel* Words(Transform& parent, const std::string& name, Vector3 local, int pixels, const std::string& textId,
                   engine::TextPivot pivot) {
  engine::TextLabel* label = ScreenLabel(parent, name, local, pixels, pivot);
  StringLabel* text = label->gameObject().AddComponent<StringLabel>();
  text->display = label;
  text->SetId(textId);
  // The language's font set brings its own size; in either set the label
  // is drawn `pixels` high.
  text->altFontSizeOverride = FontSwapper::kMainFontSize;
  // Overrides the size ScreenLabel chose from `pixels`: the font is now always set at
  // kMainFontSize, so the characters shrink or grow by the ratio instead. Asking for half the main
  // size gives half the character size. Both casts matter, since an integer division would give 0
  // for every size below the main one.
  label->SetCharacterSize(menu_parts::kScreenCharacterSize * static_cast<float>(pixels) /
                          static_cast<float>(FontSwapper::kMainFontSize));
  return text;
}

RichStringLabel* RichWords(Transform& parent, const std::string& name, Vector3 local, int pixels, float width) {
  // Rich text is laid out in pixels, a hundredth of a unit.
  GameObject* object = Child(parent, name, local);
  // Brings the pixel layout back to menu units: a width of 3 becomes a rect of 300 pixels, drawn 3
  // units wide.
  object->transform().SetLocalScale({0.01f, 0.01f, 1});
  engine::RichTextLabel* rich = object->AddComponent<engine::RichTextLabel>();
  rich->SetFontSize(static_cast<float>(pixels));
  // The rect is 1.4 times the font size high, room for one line: 33.6 pixels, or about 0.34 units,
  // at size 24.
  rich->SetRectSize({width * 100, static_cast<float>(pixels) * 1.4f});
  rich->SetAlignment(engine::TextAlignment::Center);
  rich->SetColor(Color::White());
  // Text passes through a chain on this one object: the RichStringLabel writes to the
  // SpritableRichText, which works on the RichTextLabel. The screen fills the first and leaves the
  // other two alone.
  SpritableRichText* sprites = object->AddComponent<SpritableRichText>();
  sprites->richText = rich;
  RichStringLabel* label = object->AddComponent<RichStringLabel>();
  label->display = sprites;
  return label;
}

// With an empty textId no "Label" child exists at all, so a caller that draws its own content
// finds nothing to hide.
GameObject* Button(Transform& parent, const std::string& name, Vector3 local, float width, float height, Color color,
                   const std::string& textId, engine::Behaviour& target, engine::MethodDelegate action,
                   const std::string& actionName) {
  GameObject* object = Child(parent, name, local);
  Panel(*object, width, height, color);
  if (!textId.empty()) Words(object->transform(), "Label", {0, 0, -0.01f}, 24, textId);
  Touch(*object, width, height, kScreenTargetDepth, target, action, actionName);
  return object;
}

GameObject* Badge(Transform& parent, const std::string& name, Vector3 local, float width, float height, Color color,
                  const std::string& labelName, int pixels, const std::string& textId) {
  // Created inactive; face and caption appear together once the caller activates the returned
  // object.
  GameObject* object = Child(parent, name, local, false);
  Panel(*object, width, height, color);
  Words(object->transform(), labelName, {0, 0, -0.01f}, pixels, textId);
  return object;
}

// Starts inactive and with the enabled caption. The button keeps both text ids and the label,
// which is all it needs to swap the caption when its state changes.
ToggleMenuButton* ToggleButton(Transform& parent, const std::string& name, Vector3 local, float width, float height,
                               Color color, const std::string& enabledText, const std::string& disabledText,
                               engine::Behaviour& target, engine::MethodDelegate action,
                               const std::string& actionName) {
  GameObject* object = Child(parent, name, local, false);
  engine::SpriteDisplay* face = Panel(*object, width, height, color);
  StringLabel* label = Words(object->transform(), "Label", {0, 0, -0.01f}, 24, enabledText);
  ToggleMenuButton* button = Touch<ToggleMenuButton>(*object, width, height, kScreenTargetDepth, target, action,
                                                     actionName);
  button->bg = face;
  button->labelDisplay = label;
  button->enabledText = enabledText;
  button->disabledText = disabledText;
  // The face does not fade, so the caption carries the difference between the two states.
  button->transparentWhenDisabled = false;
  return button;
}

// The label between the arrows is a plain one without a text id, as the names come from the
// cycler. The arrows call the cycler itself and share one actionName.
OptionCycler* Cycler(Transform& parent, const std::string& name, Vector3 local, float halfWidth, int pixels,
                     const std::string& actionName) {
  GameObject* object = Child(parent, name, local);
  OptionCycler* cycler = object->AddComponent<OptionCycler>();
  cycler->label = ScreenLabel(object->transform(), "Name", {0, 0, 0}, pixels);
  // The sign of x decides both the character drawn and which arrow field is filled, so halfWidth
  // must be above zero. The button objects take the cycler's name as prefix: "Paint" gives
  // "PaintPrevious" and "PaintNext".
  const struct {
    const char* name;
    float x;
    engine::MethodDelegate action;
  } arrows[] = {{"Previous", -halfWidth, METHOD_NAME(OptionCycler, PreviousButtonPressed)},
                {"Next", halfWidth, METHOD_NAME(OptionCycler, NextButtonPressed)}};
  for (const auto& arrow : arrows) {
    GameObject* button = Child(object->transform(), name + arrow.name, {arrow.x, 0, 0});
    engine::SpriteDisplay* face = Panel(*button, 0.7f, 0.7f, kArrowColor);
    engine::TextLabel* sign = ScreenLabel(button->transform(), "Arrow", {0, 0, -0.01f}, 30);
    sign->SetText(arrow.x < 0 ? "<" : ">");
    sign->SetColor({0.1f, 0.1f, 0.2f, 1});
    // The touch area reaches 0.1 past the 0.7 face on each side, to make the small arrows easier
    // to hit.
    Touch(*button, 0.9f, 0.9f, kScreenTargetDepth, *cycler, arrow.action, actionName);
    (arrow.x < 0 ? cycler->previousArrow : cycler->nextArrow) = face;
  }
  return cycler;
}

StatDisplayGroup* Stats(Transform& parent, Vector3 local, bool withChanges) {
  GameObject* object = Child(parent, "StatDisplayGroup", local);
  Panel(*Child(object->transform(), "StatBox", {0, -0.75f, 0.02f}), 3, 3.3f, kBoxColor);
  StatDisplayGroup* group = object->AddComponent<StatDisplayGroup>();
  // One entry per figure, top to bottom. The member pointer says which field of the group receives
  // the row, so a new figure needs only an entry here, a field there and room in the box.
  const struct {
    const char* name;
    const char* textId;
    engine::Ref<StatDisplay> StatDisplayGroup::*field;
    bool lowerIsBetter;
  } rows[] = {{"Power", "stat_power", &StatDisplayGroup::power, false},
              {"Weight", "stat_weight", &StatDisplayGroup::weight, true},
              {"Grip", "stat_grip", &StatDisplayGroup::grip, false},
              {"Gearbox", "stat_gearbox", &StatDisplayGroup::gearbox, true}};
  // Rows land at 0.5, -0.1, -0.7 and -1.3. The loop leaves y at -1.9, which puts the rating at
  // -2.0, still inside the box that spans 0.9 down to -2.4.
  float y = 0.5f;
  for (const auto& row : rows) {
    GameObject* line = Child(object->transform(), row.name, {0, y, 0});
    StringLabel* name = Words(line->transform(), "Name", {kRowLeft, kNameY, 0}, kStatPixels, row.textId,
                              engine::TextPivot::MiddleLeft);
    Panel(*Child(line->transform(), "Track", {kRowLeft + kStatBarLength / 2, kBarY, 0.01f}), kStatBarLength, 0.12f,
          kTrackColor);
    // Lives to the end of the loop body, so the row's figure, its change parts and its bar are all
    // added and wired within it.
    engine::BuildScope scope;
    StatDisplay* stat = nullptr;
    if (withChanges) {
      ChangeableStatDisplay* changeable = line->AddComponent<ChangeableStatDisplay>();
      changeable->lowerIsBetter = row.lowerIsBetter;
      changeable->labelDisplay = name->display;
      // Inactive until there is a change to show. Its centre is at x 1.0, with the arrow at 0.8
      // and the number at 1.15.
      GameObject* change = Child(line->transform(), "Change", {kRowRight - 0.35f, kNameY, 0}, false);
      // The arrow pictures are a unit square.
      GameObject* arrow = Child(change->transform(), "ChangeArrow", {-0.2f, 0, -0.01f});
      arrow->transform().SetLocalScale({0.22f, 0.22f, 1});
      changeable->changeArrowRenderer = arrow->AddComponent<engine::SpriteDisplay>();
      changeable->changeDisplay = ScreenLabel(change->transform(), "ChangeValue", {0.15f, 0, 0}, 16);
      changeable->changeGroup = change;
      stat = changeable;
    } else {
      stat = line->AddComponent<StatDisplay>();
    }
    stat->valueDisplay = ScreenLabel(line->transform(), "Value", {kRowRight, kBarY, 0}, 18, engine::TextPivot::MiddleRight);
    ColoredBar* bar = line->AddComponent<ColoredBar>();
    if (withChanges) {
      // The bar's own parts: the figure, then a gain or a loss after it.
      bar->mainBar = BarPart(line->transform(), "BarPivot", kFillColor, 0);
      bar->secondaryBar = BarPart(line->transform(), "GainPivot", kGainColor, 0);
      bar->tertiaryBar = BarPart(line->transform(), "LossPivot", kLossColor, 0);
    } else {
      // Here the fill is built at full length under a pivot of scale 1, so a full bar means scale
      // 1; the BarPart pivots above are full at 1.9. The two kinds of fill can't be exchanged
      // without their scales.
      GameObject* pivot = Child(line->transform(), "BarPivot", {kRowLeft, kBarY, 0});
      Panel(*Child(pivot->transform(), "Fill", {kStatBarLength / 2, 0, 0}), kStatBarLength, 0.12f, kFillColor);
      bar->mainBar = &pivot->transform();
    }
    stat->bar = bar;
    group->*row.field = stat;
    y -= 0.6f;
  }
  GameObject* rating = Child(object->transform(), "Rating", {0, y - 0.1f, 0});
  RatingDisplay* display = rating->AddComponent<RatingDisplay>();
  // Drawn in its own colour: the rating's pop tints it and gives back white.
  // Solid pictures are laid out in pixels: one a hundredth of the size.
  GameObject* underlay = Child(rating->transform(), "RatingUnderlay", {0, 0, 0.01f});
  underlay->transform().SetLocalScale({0.01f, 0.01f, 1});
  display->underlay = underlay->AddComponent<engine::SpriteDisplay>();
  // 240 by 50 pixels come out as 2.4 by 0.5 units, wide enough for the old and the new rating side
  // by side; the plain rating needs only 1.4.
  display->underlay->SetSprite(menu_pictures::Solid("RatingUnderlay", withChanges ? 240 : 140, 50, kRatingColor));
  display->display = ScreenLabel(rating->transform(), "RatingValue", {0, 0, -0.01f}, 24);
  if (withChanges) {
    GameObject* upgraded = Child(rating->transform(), "UpgradedRating", {0.5f, 0, -0.01f}, false);
    ScreenLabel(upgraded->transform(), "Arrow", {-0.15f, 0, 0}, 20)->SetText(">");
    display->toDisplay = ScreenLabel(upgraded->transform(), "UpgradedValue", {0.35f, 0, 0}, 24);
    display->upgradeGroup = upgraded;
    // Mirrors the upgraded group's offset of 0.5, so the two ratings lie on either side of the
    // centre.
    display->upgradePosition = -0.5f;
  }
  group->ratingDisplay = display;
  return group;
}

PriceButtonGroup* Prices(Transform& parent, Vector3 local, engine::Behaviour& pane, const std::string& actionName) {
  price_parts::GroupLook look;
  // Room between the buttons for the longest "or" of the languages.
  look.spacing = 1.75f;
  look.cashColor = kCashColor;
  look.premiumColor = kPremiumColor;
  return price_parts::Group(parent, "PriceButtonGroup", local, look, pane, actionName);
}

// Starts inactive. The skip button calls the group, not the pane; the pane is handed over as the
// group's control.
DeliveryButtonGroup* Delivery(Transform& parent, Vector3 local, engine::Behaviour& pane) {
  GameObject* object = Child(parent, "DeliveryGroup", local, false);
  DeliveryButtonGroup* group = object->AddComponent<DeliveryButtonGroup>();
  group->control = &pane;
  // The box spans -2.7 to -0.3 and the button 0.3 to 2.7, so the pair is centred on the group with
  // 0.6 between.
  Panel(*Child(object->transform(), "TimeBox", {-1.5f, 0, 0.01f}), 2.4f, 0.8f, kBoxColor);
  group->timeDisplay = ScreenLabel(object->transform(), "DeliveryTime", {-1.5f, 0, 0}, 24);
  // The price is moved down by 0.15 to make room for the skip caption above it.
  price_parts::ButtonLook look{.width = 2.4f, .height = 0.8f, .pixels = 22, .contentY = -0.15f};
  PriceButton* button = price_parts::Button(object->transform(), "SkipButton", {1.5f, 0, 0}, look, kPremiumColor,
                                            CurrencyType::Premium, *group,
                                            METHOD_NAME(DeliveryButtonGroup, SkipDeliveryAction), "skip_delivery");
  Words(button->transform(), "SkipLabel", {0, 0.18f, -0.01f}, 16, "dealer_skip");
  group->button = button;
  return group;
}

}  // namespace car_parts
