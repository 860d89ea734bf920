/*
 * Builds the friend-key promotion: a window resting beyond the right screen edge, the shade and
 * tap lock behind it, and the main screen's button that opens it. The parts are made here but
 * driven elsewhere, so each one that changes later is stored in a field of SocialPromotion or
 * SocialPromotionWindow. The window's root stays inactive while it is filled and is activated as
 * the last step. Sizes in the window are in pixels, brought to world units by the scale of its
 * layer, while the open button sits on an unscaled pane and is measured in world units.
 */
#include "menu_scene/menu_scene_promotion.h"

#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/transform.h"
#include "garage/dealer/dealer_pane.h"
#include "menu/control/menu_control.h"
#include "menu/panes/main_pane.h"
#include "menu/widgets/menu_parts.h"
#include "menu/windows/on_screen_keyboard_field.h"
#include "social/key_promotion.h"
#include "social/screens/social_promotion.h"
#include "social/screens/social_promotion_window.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::PixelLabel;
using menu_parts::PixelWords;

// In front of the panes and the other windows' backs, behind the popups.
constexpr float kDepth = -140;
// Colliders are this deep so that their order along the camera's ray is clear. Window buttons
// stand at z -1 and begin at -8.5, the window itself at 0 begins at -7.5, and the lock at 8 begins
// at 0.5, so a ray meets button, window and lock in that order.
constexpr float kTargetDepth = 15;
constexpr float kWidth = 500, kHeight = 660;
// At rest the window stands just past the right edge of a 4:3 screen.
constexpr float kRestX = 480 + kWidth / 2;
// Base of the draw order: the shade lies one below it, the window on it, slots and fields one
// above, buttons and keys two above, badges three above.
constexpr int kOrder = menu_parts::kWindowOrder;

const Color kWindowColor{0.1f, 0.12f, 0.2f, 1};
const Color kKeyColor{0.95f, 0.75f, 0.15f, 1};
const Color kSlotColor{0.05f, 0.06f, 0.1f, 1};
const Color kAskColor{0.2f, 0.62f, 0.3f, 1};
const Color kSendColor{0.2f, 0.45f, 0.85f, 1};
const Color kBadgeColor{0.9f, 0.15f, 0.15f, 1};

// Returns the label it was given, so that building a label and lifting it over the window fit in
// one expression.
engine::TextLabel* Over(engine::TextLabel* label) {
  menu_parts::OverWindow(*label);
  return label;
}

// The picture and the touch target share one size, so the whole face reacts. The target object has
// to live as long as the button, since a press calls the action on it.
engine::GameObject* Button(Transform& parent, const std::string& name, Vector3 local, Color color,
                           engine::Behaviour& target, engine::MethodDelegate action, const char* textId) {
  constexpr float kW = 232, kH = 64;
  GameObject* button = Child(parent, name, local);
  Panel(*button, kW, kH, color, kOrder + 2);
  menu_parts::Touch(*button, kW, kH, kTargetDepth, target, action, name);
  Over(PixelWords(button->transform(), "Label", {0, 0, -1}, 19, textId));
  return button;
}

engine::GameObject* Badge(Transform& parent, const std::string& name, Vector3 local) {
  // Badges start hidden; the objects are handed to the promotion, which holds them for later
  // switching.
  GameObject* badge = Child(parent, name, local, false);
  Panel(*badge, 22, 22, kBadgeColor, kOrder + 3);
  return badge;
}

// A burst of gold sparks when a key comes in; sizes in world units.
engine::ParticleSystem* Sparks(Transform& parent) {
  GameObject* object = Child(parent, "KeyParticles", {0, 0, -5});
  engine::ParticleSystem* sparks = object->AddComponent<engine::ParticleSystem>();
  // The sparks neither start by themselves nor repeat, so each burst has to be asked for.
  sparks->settings().playOnAwake = false;
  sparks->settings().loop = false;
  sparks->settings().duration = 0.3f;
  sparks->settings().startColor = kKeyColor;
  sparks->settings().startSize = 0.12f;
  sparks->settings().startSpeed = 2.5f;
  sparks->settings().startLifetime = 0.6f;
  // At 160 a second for 0.3 seconds, a burst makes about 48 sparks. Each lives 0.6 seconds, so the
  // last is gone roughly 0.9 seconds after the start.
  sparks->emission().ratePerSecond = 160;
  return sparks;
}

void BuildKeys(SocialPromotion& promotion, Transform& parent) {
  for (size_t i = 0; i < promotion.keys.size(); ++i) {
    // Slots 0, 1 and 2 land at -130, 0 and 130. With slots 104 wide that leaves gaps of 26. The
    // row is centred on slot 1, so another number of keys would need another offset.
    const float x = (static_cast<float>(i) - 1) * 130;
    GameObject* slot = Child(parent, "KeySlot" + std::to_string(i), {x, 10, 0});
    Panel(*slot, 104, 104, kSlotColor, kOrder + 1);
    // Grey until the friend's key is in.
    GameObject* key = Child(slot->transform(), "Key", {0, 0, -1});
    Panel(*key, 84, 84, kKeyColor, kOrder + 2)->material()->SetFloat("_GrayscaleFactor", 1);
    promotion.keys[i] = key;
    // Uses the same index as the keys, so keysParticle must be at least as long as keys.
    promotion.keysParticle[i] = Sparks(slot->transform());
  }
}

// The layout variants the promotion switches between; this build shows the
// simple one with the prize.
void BuildVariants(SocialPromotion& promotion, Transform& root) {
  GameObject* prize = Child(root, "FreeCarBigSimplified", {0, 170, -1});
  Panel(*prize, 440, 150, {0.18f, 0.2f, 0.32f, 1}, kOrder + 1);
  promotion.prizeName = Over(PixelLabel(prize->transform(), "CarName", {0, 0, -1}, 34));
  promotion.freeCarBigSimplified = prize;
  // These objects have no picture and start inactive. They give the promotion's fields something
  // real to switch, so the other variants need no null object here.
  promotion.freeCarBig = Child(root, "FreeCarBig", {0, 170, -1}, false);
  promotion.freeCarSmall = Child(root, "FreeCarSmall", {0, 170, -1}, false);
  promotion.separatorLow = Child(root, "SeparatorLow", {0, -120, -1}, false);
  promotion.promoInfoButton = Child(root, "PromoInfoButton", {200, 280, -1}, false);

  // The event's race count, with its bar and its join state.
  GameObject* event = Child(root, "EventSmall", {0, -60, -1}, false);
  GameObject* bar = Child(event->transform(), "ProgressBar", {-200, 0, 0});
  // The fill is 1 wide and shifted by half of that, so its left edge sits on the bar's origin.
  // Scaling the bar in x therefore moves only the right end: at 400 the fill runs from -200 to
  // 200, at 100 from -200 to -100.
  Panel(*Child(bar->transform(), "Fill", {0.5f, 0, 0}), 1, 12, kKeyColor, kOrder + 2);
  bar->transform().SetLocalScale({400, 1, 1});
  promotion.progressBar = bar;
  promotion.currRacesCntLabel = Over(PixelLabel(event->transform(), "RacesDone", {-40, 30, 0}, 20));
  promotion.refRacesCntLabel = Over(PixelLabel(event->transform(), "RacesRequired", {40, 30, 0}, 20));
  // Starts in the state of an event not yet joined: the on picture hidden, the off picture shown.
  promotion.joinEventOn = Child(event->transform(), "JoinEventOn", {0, -30, 0}, false);
  promotion.joinEventOff = Child(event->transform(), "JoinEventOff", {0, -30, 0});
  promotion.eventSmall = event;
}

void BuildAskArea(SocialPromotion& promotion, Transform& root) {
  GameObject* request = Child(root, "RequestCode", {0, -210, -1});
  // The message that goes with a key.
  GameObject* field = Child(request->transform(), "MessageField", {0, 40, 0});
  Panel(*field, 440, 46, kSlotColor, kOrder + 1);
  OnScreenKeyboardField* message = field->AddComponent<OnScreenKeyboardField>();
  message->display = Over(PixelLabel(field->transform(), "Text", {0, 0, -1}, 20));
  // The message may hold more than its label shows, 60 characters against 30. Label and limits are
  // set before the default text goes in.
  message->maxLength = 60;
  message->displayMaxLength = 30;
  message->SetText(SocialPromotion::kDefaultMessage);
  promotion.nameField = message;
  Button(request->transform(), "AskKeyButton", {-119, -30, 0}, kAskColor, promotion,
         METHOD_NAME(SocialPromotion, RequestCode), "promo_ask_key");
  // At 119 either side of the middle and 232 wide, the two buttons leave a gap of 6 and reach 235
  // outward, inside the window's half width of 250.
  GameObject* send = Button(request->transform(), "SendKeyButton", {119, -30, 0}, kSendColor, promotion,
                            METHOD_NAME(SocialPromotion, ShareCode), "promo_send_key");
  // Sits on the button's upper right corner, and at z -2 in front of its label.
  promotion.sendToFriendIndicator = Badge(send->transform(), "SendToFriendIndicator", {106, 26, -2});
  promotion.requestCode = request;

  // Occupies the same place as the request area, so the two are meant to take turns; this one
  // starts hidden.
  GameObject* done = Child(root, "Complete", {0, -210, -1}, false);
  Over(PixelWords(done->transform(), "Label", {0, 0, 0}, 34, "promo_complete"));
  promotion.complete = done;
}

// The main screen's button that opens the window, at its bottom right.
void BuildOpenButton(MainPane& pane, SocialPromotion& promotion, SocialPromotionWindow& window) {
  // World units: centred at 4.2 and 2.6 wide, the button ends at 5.5, inside the 6.67 that a 4:3
  // screen shows to the right of its middle.
  constexpr float kW = 2.6f, kH = 0.9f;
  GameObject* button = Child(pane.transform(), "SocialPromoButton", {4.2f, -3.0f, 0});
  Panel(*button, kW, kH, {0.35f, 0.3f, 0.5f, 1});
  // A strip 0.08 high along the button's lower edge, from -0.45 to -0.37. It starts hidden and the
  // off object shown, to match a window that starts closed.
  GameObject* on = Child(button->transform(), "On", {0, -kH / 2 + 0.04f, -0.01f}, false);
  Panel(*on, kW - 0.2f, 0.08f, kKeyColor);
  window.buttonOn = on;
  window.buttonOff = Child(button->transform(), "Off", {}, true);
  menu_parts::Touch(*button, kW, kH, menu_parts::kScreenTargetDepth, pane,
                    METHOD_NAME(MainPane, ToggleSocialPromoWindowAction), "social_promo");
  // Looked up after Touch has set the button up as a target, since before that there may be no
  // collider to find.
  promotion.openButtonCol = button->GetComponent<engine::BoxCollider>();
  GameObject* text = Child(button->transform(), "LabelRoot", {0, 0, -0.01f});
  // From here down the children are measured in pixels again, as in the window, which is why the
  // label size and the badge offset are large numbers.
  text->transform().SetLocalScale(Vector3::One() * menu_parts::kPixelScale);
  promotion.openButtonLabel = menu_parts::PixelStringLabel(text->transform(), "Label", {}, 18, "main_competition_button_off");
  promotion.indicator = Badge(text->transform(), "Indicator", {170, 25, -1});
}

}  // namespace

void BuildSocialPromotion(MenuControl& control, Transform& windows) {
  GameObject* layer = Child(windows, "SocialPromotionLayer", {0, 0, kDepth});
  layer->transform().SetLocalScale(Vector3::One() * menu_parts::kPixelScale);
  GameObject* shade = Child(layer->transform(), "Underlay", {0, 0, 10}, false);
  Panel(*shade, 2600, 760, {0.02f, 0.03f, 0.08f, 0.6f}, kOrder - 1);
  // Takes every tap meant for the screen under the open window.
  GameObject* lock = Child(layer->transform(), "Lock", {0, 0, 8});
  engine::BoxCollider* lockCollider = lock->AddComponent<engine::BoxCollider>();
  lockCollider->SetSize({2600, 760, kTargetDepth});
  // Off while the window is closed, or it would lie across the whole screen and catch taps meant
  // for the panes. The window gets the collider and the shade to switch them.
  lockCollider->SetEnabled(false);

  // Woken once it is whole: the promotion starts from what it holds.
  GameObject* root = Child(layer->transform(), "SocialPromotionWindow", {kRestX, 0, 0}, false);
  menu_parts::KeepToSide(*root, FloatingSide::Right, menu_parts::kPixelHalfHeight);
  Panel(*root, kWidth, kHeight, kWindowColor, kOrder);
  // Gives the bare parts of the window a target of their own, in front of the lock and behind the
  // buttons.
  root->AddComponent<engine::BoxCollider>()->SetSize({kWidth, kHeight, kTargetDepth});
  SocialPromotionWindow* window = root->AddComponent<SocialPromotionWindow>();
  window->lockCol = lockCollider;
  window->underlay = shade;
  SocialPromotion* promotion = root->AddComponent<SocialPromotion>();
  promotion->socialPromotionWindow = window;

  Transform& t = root->transform();
  Over(PixelWords(t, "Title", {-25, 285, -1}, 26, "promo_title"));
  GameObject* close = Child(t, "CloseButton", {205, 285, -1});
  Panel(*close, 56, 56, {0.3f, 0.32f, 0.42f, 1}, kOrder + 2);
  menu_parts::Touch(*close, 56, 56, kTargetDepth, *window, METHOD_NAME(SocialPromotionWindow, Hide), "promo_close");
  // A plain letter set directly, with no text id as the other labels have, since it reads the same
  // in each language.
  Over(PixelLabel(close->transform(), "Label", {0, 0, -1}, 28))->SetText("X");
  BuildVariants(*promotion, t);
  BuildKeys(*promotion, t);
  Over(PixelWords(t, "Info", {0, -92, -1}, 20, "promo_info"));
  BuildAskArea(*promotion, t);

  // Without a main pane the window is still built, but gets no open button. Main and dealer panes
  // are given the same window, so both act on one shared state.
  if (MainPane* main = control.mainPane.Get()) {
    BuildOpenButton(*main, *promotion, *window);
    main->socialPromotionWindow = window;
  }
  if (DealerPane* dealer = control.dealerPane.Get()) dealer->rewardWindow = window;
  // Has to stay last: activation wakes the components, and by then their fields must be filled. On
  // a 4:3 screen nothing appears yet, because at its resting place of 730 the window's left edge
  // is exactly at the screen's edge of 480.
  root->SetActive(true);
}
