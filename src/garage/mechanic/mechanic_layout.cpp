/*
 * Builds the mechanic's screen in code under the pane and stores the parts the pane works with in
 * its fields. BuildMechanicScreen makes three groups, for boost offers, fuel refill and free fuel,
 * each on its own backdrop, and then the tutorial hints. The fuel and free-fuel groups start
 * hidden, leaving the boost offers in front. Buttons call back into the pane through method
 * delegates, so the pane's callable methods and the names used here have to agree.
 */
#include "garage/mechanic/mechanic_layout.h"

#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "garage/mechanic/mechanic_button.h"
#include "garage/mechanic/mechanic_pane.h"
#include "live/fuel_countdown_display.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/pictures/pixel_picture.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/widgets/disableable_menu_button.h"
#include "menu/widgets/menu_parts.h"
#include "text/font_swapper.h"
#include "text/string_label.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::ScreenLabel;
using menu_parts::ScreenWords;
using menu_parts::Touch;
using menu_parts::kScreenTargetDepth;

constexpr const char* kPremiumIcon = "Sprites/Menu/premium";
// The language's font brings its own base size: such labels are scaled to fit.
constexpr float kWordsScale = 0.5f;
// Distance between neighbouring columns, shared by the boost offers, the free-fuel cards and the
// first offer's hint.
constexpr float kOfferX = 3.8f;
constexpr float kTitleY = 2.9f;

const Color kBackColor{0.08f, 0.12f, 0.22f, 0.95f};
const Color kOfferColor{0.93f, 0.52f, 0.13f, 1};
const Color kRefillColor{0.2f, 0.65f, 0.25f, 1};
const Color kButtonColor{0.15f, 0.45f, 0.8f, 1};
const Color kGreyColor{0.45f, 0.46f, 0.5f, 1};

// A label of a text id that takes parameters.
StringLabel* Counted(Transform& parent, const std::string& name, Vector3 local, int pixels, const char* textId) {
  engine::TextLabel* label = ScreenLabel(parent, name, local, pixels);
  label->transform().SetLocalScale({kWordsScale, kWordsScale, 1});
  StringLabel* text = label->gameObject().AddComponent<StringLabel>();
  // The StringLabel writes into the text label on its own object, so the link is made before the
  // id is set.
  text->display = label;
  text->SetId(textId);
  // As large in the second font set as in the main one.
  text->altFontSizeOverride = FontSwapper::kMainFontSize;
  return text;
}

GameObject* Backdrop(Transform& parent, const std::string& name) {
  GameObject* group = Child(parent, name);
  // The panel lies at z 0.05, behind buttons at 0 and words at -0.01. At 7 high and centred on
  // -0.2 it runs from -3.7 to 3.3, which takes in the title at 2.9.
  Panel(*Child(group->transform(), "Backdrop", {0, -0.2f, 0.05f}), 12.4f, 7, kBackColor);
  return group;
}

// The premium icon with a price beside it.
engine::TextLabel* Price(Transform& parent, Vector3 local, float costX, engine::SpriteDisplay** icon) {
  // The icon is placed relative to the given point, but the cost's x is the separate costX,
  // measured from the parent.
  GameObject* iconObject = Child(parent, "Icon", local + Vector3{-0.55f, 0, 0});
  engine::SpriteDisplay* picture = iconObject->AddComponent<engine::SpriteDisplay>();
  picture->SetSprite(engine::Resources::LoadSprite(kPremiumIcon));
  iconObject->transform().SetLocalScale({0.7f, 0.7f, 1});
  // The icon is handed out only when asked for; the refill button passes null because its icon
  // never changes here.
  if (icon) *icon = picture;
  return ScreenLabel(parent, "Cost", {costX, local.y, local.z}, 34);
}

// The free offers' cards, drawn once: a face of their colour, their name.
std::shared_ptr<engine::Sprite> OfferCard(const char* name, const char* words, engine::ByteColor face) {
  PixelPicture picture(218, 166);
  picture.Fill(face);
  picture.Border(3, {20, 24, 40, 255});
  // The letter size is worked out from the words, so short and long names both fit the same card.
  picture.Words(words, picture.CellToFit(words), {20, 24, 40, 255});
  // The picture is moved from and must not be used after this.
  return std::move(picture).ToSprite(name, menu_pictures::kPixelsPerUnit);
}

struct Cards {
  std::shared_ptr<engine::Sprite> post, follow, watch;
};

// The cards are drawn at the first call and kept in a static, so building the screen again reuses
// the same sprites.
const Cards& FreeFuelCards() {
  static const Cards cards{OfferCard("MechanicPostCard", "POST", {70, 180, 240, 255}),
                           OfferCard("MechanicFollowCard", "FOLLOW", {60, 200, 160, 255}),
                           OfferCard("MechanicWatchCard", "VIDEO", {170, 110, 230, 255})};
  return cards;
}

void BuildRaceMode(MechanicPane& pane) {
  GameObject* group = Backdrop(pane.transform(), "MainGroup");
  pane.mainGroup = group;
  Transform& at = group->transform();
  ScreenWords(at, "Title", {0, kTitleY, -0.01f}, 40, "mechanic_boost_title");

  GameObject* offers = Child(at, "MechInactiveGroup");
  pane.mechInactiveGroup = offers;
  ScreenWords(offers->transform(), "Info", {0, 2.1f, -0.01f}, 24, "mechanic_boost_info");
  // The order matters: entry i becomes the action of offer i + 1 and of pane.buttons[i].
  const engine::MethodDelegate actions[] = {METHOD_NAME(MechanicPane, MechanicHelp1Action),
                                            METHOD_NAME(MechanicPane, MechanicHelp2Action),
                                            METHOD_NAME(MechanicPane, MechanicHelp3Action)};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    // The columns fall at -3.8, 0 and 3.8. Cards 3.4 wide leave gaps of 0.4, and the outer edges
    // at 5.5 stay inside the backdrop's half width of 6.2.
    GameObject* object = Child(offers->transform(), "MechanicOffer" + n, {kOfferX * static_cast<float>(i - 1), -0.2f, 0});
    Panel(*object, 3.4f, 3, kOfferColor);
    MechanicButton* button = Touch<MechanicButton>(*object, 3.4f, 3, kScreenTargetDepth, pane, actions[i],
                                                   "mechanic_help_" + n);
    button->raceCountDisplay = Counted(object->transform(), "Races", {0, 0.7f, -0.01f}, 30, "mechanic_races");
    // Price places the cost at this same x, and SetData puts it back there after a free offer has
    // centred it.
    button->pricedCostX = 0.35f;
    engine::SpriteDisplay* icon = nullptr;
    button->costDisplay = Price(object->transform(), {0, -0.6f, -0.01f}, button->pricedCostX, &icon);
    button->icon = icon;
    pane.buttons.emplace_back(button);
  }

  GameObject* active = Child(at, "MechActiveGroup", {0, 0, 0}, false);
  pane.mechActiveGroup = active;
  ScreenWords(active->transform(), "ActiveInfo", {0, 1.3f, -0.01f}, 30, "mechanic_boost_active");
  pane.racesLeftDisplay = ScreenLabel(active->transform(), "RacesLeft", {0, -0.3f, -0.01f}, 90);
}

void BuildFuelMode(MechanicPane& pane) {
  GameObject* group = Backdrop(pane.transform(), "FuelGroup");
  group->SetActive(false);
  pane.fuelGroup = group;
  Transform& at = group->transform();
  ScreenWords(at, "Title", {0, kTitleY, -0.01f}, 40, "mechanic_fuel_title");

  GameObject* refill = Child(at, "FullRefillButton", {-2.6f, 0.2f, 0});
  // The same size goes to the panel and to the touch area below, so what is drawn is what reacts;
  // change both together.
  Panel(*refill, 4.6f, 2.4f, kRefillColor);
  DisableableMenuButton* button = Touch<DisableableMenuButton>(*refill, 4.6f, 2.4f, kScreenTargetDepth, pane,
                                                               METHOD_NAME(MechanicPane, FullRefillAction), "full_refill");
  // Lets the button fade to the alpha below when it is disabled.
  button->canChangeAlpha = true;
  button->disabledAlpha = 0.35f;
  pane.fullRefillButton = button;
  ScreenWords(refill->transform(), "Label", {0, 0.5f, -0.01f}, 30, "mechanic_full_tank");
  pane.refillCostDisplay = Price(refill->transform(), {0, -0.45f, -0.01f}, 0.35f, nullptr);

  GameObject* free = Child(at, "MechanicFreeFuelButton", {2.6f, 0.2f, 0});
  Panel(*free, 4.6f, 2.4f, kButtonColor);
  Touch(*free, 4.6f, 2.4f, kScreenTargetDepth, pane, METHOD_NAME(MechanicPane, FreeFuelAction), "free_fuel");
  ScreenWords(free->transform(), "Label", {0, 0, -0.01f}, 30, "mechanic_free_fuel");

  StringLabel* countdownLabel = Counted(at, "FuelCountdown", {0, -2.2f, -0.01f}, 26, "mechanic_next_fuel");
  // The countdown sits on its label's own object and updates the text through display, so hiding
  // the fuel group hides both.
  FuelCountdownDisplay* countdown = countdownLabel->gameObject().AddComponent<FuelCountdownDisplay>();
  countdown->display = countdownLabel;
  pane.fuelCountdownDisplay = countdown;
}

void BuildFreeFuel(MechanicPane& pane) {
  GameObject* group = Backdrop(pane.transform(), "FreeFuelGroup");
  group->SetActive(false);
  pane.freeFuelGroup = group;
  Transform& at = group->transform();
  ScreenWords(at, "Title", {0, kTitleY, -0.01f}, 40, "mechanic_free_fuel");
  const Cards& cards = FreeFuelCards();
  // One row per free offer. The icon column is a pointer to the pane's field that receives the
  // card's display; it is null for the video card, which the pane keeps no reference to.
  const struct {
    const char* name;
    float x;
    const std::shared_ptr<engine::Sprite>* card;
    engine::MethodDelegate action;
    const char* actionName;
    const char* textId;
    engine::Ref<engine::SpriteDisplay> MechanicPane::*icon;
  } offers[] = {
      {"PostButton", -kOfferX, &cards.post, METHOD_NAME(MechanicPane, Tweet), "tweet", "mechanic_post",
       &MechanicPane::twitterFuelIcon},
      {"FollowButton", 0, &cards.follow, METHOD_NAME(MechanicPane, FollowOnTwitter), "follow", "mechanic_follow",
       &MechanicPane::followFuelIcon},
      {"WatchButton", kOfferX, &cards.watch, METHOD_NAME(MechanicPane, WatchAction), "watch", "mechanic_watch", nullptr},
  };
  for (const auto& offer : offers) {
    GameObject* object = Child(at, offer.name, {offer.x, 0.4f, 0});
    engine::SpriteDisplay* face = object->AddComponent<engine::SpriteDisplay>();
    face->SetSprite(*offer.card);
    Touch(*object, 3.4f, 2.6f, kScreenTargetDepth, pane, offer.action, offer.actionName);
    // The label hangs under the group, not the button, so it repeats the card's x. The card, 2.6
    // high round 0.4, ends at -0.9, and the words at -1.5 stand clear below it.
    ScreenWords(at, std::string(offer.name) + "Label", {offer.x, -1.5f, -0.01f}, 24, offer.textId);
    if (offer.icon) pane.*offer.icon = face;
  }
  GameObject* back = Child(at, "FreeFuelBack", {0, -2.6f, 0});
  Panel(*back, 2.6f, 0.8f, kGreyColor);
  Touch(*back, 2.6f, 0.8f, kScreenTargetDepth, pane, METHOD_NAME(MechanicPane, BackAction), "free_fuel_back");
  ScreenWords(back->transform(), "Label", {0, 0, -0.01f}, 24, "infobar_back");
}

// The tutorial's pointers on this screen, under it: the first offer and the
// bar's back button.
void BuildHints(MechanicPane& pane) {
  // Without the tutorial's items there is nowhere to store the hints, so none are built.
  MenuTutorialItems* items = engine::FindFirstComponent<MenuTutorialItems>(true);
  if (!items) return;
  const struct {
    const char* name;
    engine::Ref<GameObject> MenuTutorialItems::*field;
    Vector3 tip;
    engine::Vector2 toward;
  } hints[] = {{"MechanicBuyHint", &MenuTutorialItems::mechanicBuy, {-kOfferX, 1.35f, -0.5f}, {0, -1}},
               {"MechanicLeaveHint", &MenuTutorialItems::mechanicLeave, {-6.0f, 3.95f, -0.5f}, {0, 1}}};
  // The hints hang under the pane itself, not under a group, so switching groups does not hide
  // them.
  for (const auto& hint : hints)
    items->*hint.field = menu_parts::Hint(pane.transform(), hint.name, hint.tip, hint.toward);
}

}  // namespace

// Meant to run once per pane: each call adds new groups and points the pane's fields at them, and
// the offers are appended to pane.buttons.
void BuildMechanicScreen(MechanicPane& pane) {
  BuildRaceMode(pane);
  BuildFuelMode(pane);
  BuildFreeFuel(pane);
  BuildHints(pane);
}
