/*
 * Builds the window's two views in front of one panel and hands the window references to the parts
 * it updates later: the labels, the picture holders and the two groups. Both views use the same
 * title spot and button places, since SetDeliveryConfirmation shows one and turns the other off.
 * Button presses reach the window by method name, using names it lists in CALLABLE_METHODS.
 */
#include "live/delivery_window_layout.h"

#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "live/delivery_window.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/widgets/menu_parts.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using menu_parts::Child;
using menu_parts::OverWindow;
using menu_parts::ScreenWords;

constexpr float kWindowWidth = 12, kWindowHeight = 6.4f;
constexpr float kPictureX = -3.3f, kTextX = 2.2f;
// Pictures sort two steps above the window's base order; the premium icon on the skip button uses
// three.
constexpr int kPictureOrder = menu_parts::kWindowOrder + 2;
const Color kSkipColor{0.85f, 0.65f, 0.15f, 1};
const Color kWaitColor{0.4f, 0.42f, 0.48f, 1};
const Color kOkColor{0.2f, 0.6f, 0.3f, 1};
const Color kShowMeColor{0.2f, 0.45f, 0.8f, 1};

// A text id's text with a parameter, in a part laid out in pixels.
StringLabel* Description(Transform& parent, const char* textId) {
  GameObject* pixels = Child(parent, "DescriptionLayout", {kTextX, 0.5f, -0.05f});
  // At this scale a hundred layout pixels make one unit, so a length of 26 pixels becomes 0.26
  // units.
  pixels->transform().SetLocalScale({0.01f, 0.01f, 1});
  StringLabel* label = menu_parts::PixelStringLabel(pixels->transform(), "Description", {0, 0, 0}, 26, textId);
  OverWindow(*label->display);
  return label;
}

void BuildConfirmation(DeliveryWindow& window, Transform& view) {
  OverWindow(*ScreenWords(view, "Title", {0, 2.4f, -0.05f}, 34, "delivery_title"));

  GameObject* car = Child(view, "CarPic", {kPictureX, 0.5f, -0.05f}, false);
  car->transform().SetLocalScale({2, 2, 1});
  car->AddComponent<engine::SpriteDisplay>()->SetSortingOrder(kPictureOrder);
  window.carPic = car;
  // A scale set on this holder would also apply to the upgrade's model, which SetGameObject places
  // under it at scale one. SetForCar and SetGameObject each turn on one of the two pictures and
  // turn the other off.
  GameObject* holder = Child(view, "Pic", {kPictureX, 0.5f, -0.05f}, false);
  window.pic = holder->AddComponent<engine::SpriteDisplay>();
  window.pic->SetSortingOrder(kPictureOrder);

  window.descriptionDisplay = Description(view, "delivery_desc");

  GameObject* skip = menu_parts::WindowButton(view, "DeliverySkipButton", {-2.6f, -2.0f, -0.05f}, 4.6f, 1.2f,
                                              kSkipColor, window, METHOD_NAME(DeliveryWindow, SkipAction),
                                              "delivery_skip", "delivery_skip", 24);
  // The button carries two rows: its label moves up to 0.24, while the icon and the price share
  // the row at -0.24, the icon at x -0.9 and the price at 0.2.
  skip->transform().Find("Label")->SetLocalPosition({0, 0.24f, -0.01f});
  GameObject* icon = Child(skip->transform(), "PremiumIcon", {-0.9f, -0.24f, -0.01f});
  icon->transform().SetLocalScale({0.34f, 0.34f, 1});
  engine::SpriteDisplay* iconSprite = icon->AddComponent<engine::SpriteDisplay>();
  iconSprite->SetSprite(MenuSprites::Instance().GetCurrencySprite(CurrencySpriteKind::PremiumOrangeSmall));
  iconSprite->SetSortingOrder(menu_parts::kWindowOrder + 3);
  window.skipPriceDisplay = menu_parts::ScreenLabel(skip->transform(), "SkipPrice", {0.2f, -0.24f, -0.01f}, 24);
  OverWindow(*window.skipPriceDisplay);

  menu_parts::WindowButton(view, "DeliveryWaitButton", {2.6f, -2.0f, -0.05f}, 4.6f, 1.2f, kWaitColor, window,
                           METHOD_NAME(DeliveryWindow, WaitAction), "delivery_wait", "delivery_wait", 26);
}

void BuildDelivered(Transform& view, DeliveryWindow& window) {
  OverWindow(*ScreenWords(view, "Title", {0, 2.4f, -0.05f}, 34, "delivery_done_title"));
  OverWindow(*ScreenWords(view, "Text", {0, 0.5f, -0.05f}, 26, "delivery_done_desc"));
  menu_parts::WindowButton(view, "DeliveredShowMeButton", {-2.6f, -2.0f, -0.05f}, 4.6f, 1.2f, kShowMeColor, window,
                           METHOD_NAME(DeliveryWindow, ShowMeAction), "delivery_show_me", "delivery_show_me", 26);
  // This button goes straight to Hide, so dismissing the delivered view does nothing more, whereas
  // WaitAction may also ask about notifications.
  menu_parts::WindowButton(view, "DeliveredOkButton", {2.6f, -2.0f, -0.05f}, 4.6f, 1.2f, kOkColor, window,
                           METHOD_NAME(DeliveryWindow, Hide), "delivery_ok", "popup_ok", 26);
}

}  // namespace

void BuildDeliveryWindow(DeliveryWindow& window) {
  menu_parts::WindowPanel(window.gameObject(), kWindowWidth, kWindowHeight);
  Transform& t = window.transform();
  GameObject* confirmation = Child(t, "ConfirmationGroup");
  BuildConfirmation(window, confirmation->transform());
  window.confirmationGroup = confirmation;
  GameObject* delivered = Child(t, "DeliveredGroup", {0, 0, 0}, false);
  BuildDelivered(delivered->transform(), window);
  window.deliveredGroup = delivered;
}
