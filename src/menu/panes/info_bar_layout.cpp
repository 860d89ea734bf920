/*
 * Builds the info bar's objects along the top of the menu and links them to the InfoBar.
 * BuildInfoBarDisplays sets out the back button, car badge, currency counters, level and fuel
 * gauge from left to right, and stores most of them in the bar's fields; the badge and the back
 * button's action name are reached through callbacks instead. Parts near the ends go through
 * KeepToSide and the middle ones through KeepShare, to suit wider screens. Order counts in the
 * fuel gauge, where the segments must be linked and scaled before ColoredBar::Init.
 */
#include "menu/panes/info_bar_layout.h"

#include <string>

#include "core/mechanic_pane_mode.h"
#include "engine/render/particle_system.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "garage/car_info_display.h"
#include "menu/control/menu_control.h"
#include "menu/displays/colored_bar.h"
#include "menu/player_info/animated_display.h"
#include "menu/player_info/animated_progress_bar.h"
#include "menu/player_info/fuel_display.h"
#include "menu/player_info/funds_display.h"
#include "menu/player_info/info_bar.h"
#include "menu/player_info/level_display.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/menu_parts.h"
#include "text/rich_string_label.h"
#include "text/spritable_rich_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// In menu units, on a screen 10 high: the background, 1.1 high, reaches from 3.9 to 5, the
// screen's top edge.
constexpr float kBarY = 4.45f;
// The fuel dip's depths are in the pixels of a 768-pixel-high screen.
constexpr float kDipScale = 10.0f / 768;
// The car badge is laid out in the pixels of a 720-pixel-high screen.
constexpr float kBadgeScale = 10.0f / 720;
constexpr float kBadgeWidth = 2.9f;
constexpr float kBadgeHeight = 0.86f;

const Color kBarColor{0.1f, 0.1f, 0.16f, 1};
const Color kButtonColor{0.15f, 0.45f, 0.8f, 1};
const Color kMarkColor{0.9f, 0.15f, 0.15f, 1};
const Color kBadgeColor{0.16f, 0.18f, 0.28f, 1};
const Color kRatingColor{0.95f, 0.55f, 0.15f, 1};

using menu_parts::Child;
using menu_parts::KeepShare;
using menu_parts::KeepToSide;
using menu_parts::Panel;
using menu_parts::PixelLabel;
using menu_parts::ScreenButton;
using menu_parts::ScreenLabel;
using menu_parts::ScreenWords;
using menu_parts::Touch;
using menu_parts::kScreenTargetDepth;

// The icon, 0.32 wide around -0.75, ends at -0.59, which leaves 0.11 before the count begins at
// -0.48.
AnimatedDisplay* Counter(Transform& parent, const std::string& name, Vector3 local, Color icon) {
  GameObject* holder = Child(parent, name, local);
  Panel(*Child(holder->transform(), "Icon", {-0.75f, 0, 0}), 0.32f, 0.32f, icon);
  AnimatedDisplay* display = holder->AddComponent<AnimatedDisplay>();
  // From the icon on, so that a long amount grows away from it.
  display->display =
      ScreenLabel(holder->transform(), "Count", {-0.48f, 0, -0.01f}, 24, engine::TextPivot::MiddleLeft);
  return display;
}

// The current car's badge: its tier icon, its name and its rating; a press
// opens the garage. The bar draws it through the two hooks it is given.
void CarBadge(InfoBar& bar, Transform& root) {
  // Spans x -5.2 to -2.3, so it begins 0.05 to the right of the back button, which ends at -5.25.
  GameObject* object = Child(root, "CarInfoDisplay", {-3.75f, kBarY, 0});
  Panel(*object, kBadgeWidth, kBadgeHeight, kBadgeColor);
  CarInfoDisplay* badge = object->AddComponent<CarInfoDisplay>();
  GameObject* pixels = Child(object->transform(), "BadgeLayout", {0, 0, -0.01f});
  // Below this holder places are in pixels, in which the badge measures about 209 by 62.
  pixels->transform().SetLocalScale(Vector3::One() * kBadgeScale);
  // Dividing by kBadgeScale cancels the holder's scale: 0.62 * 72 is 44.64, which the holder
  // brings back to 0.62 menu units.
  GameObject* tier = Child(pixels->transform(), "TierPic", {-78, 0, -1});
  // The tier icons are a menu unit a side.
  tier->transform().SetLocalScale(Vector3::One() * (0.62f / kBadgeScale));
  badge->tierPic = tier->AddComponent<engine::SpriteDisplay>();
  GameObject* name = Child(pixels->transform(), "CarName", {22, 13, -1});
  engine::RichTextLabel* rich = name->AddComponent<engine::RichTextLabel>();
  rich->SetFontSize(22);
  rich->SetRectSize({150, 26});
  rich->SetAlignment(engine::TextAlignment::Center);
  rich->SetColor(Color::White());
  // The name passes through three components on one object: the RichStringLabel is given the
  // SpritableRichText as its display, and that is given the RichTextLabel. The badge holds only
  // the first, so these links must be kept.
  SpritableRichText* sprites = name->AddComponent<SpritableRichText>();
  sprites->richText = rich;
  RichStringLabel* label = name->AddComponent<RichStringLabel>();
  label->display = sprites;
  badge->carNameDisplayTMP = label;
  badge->rankDisplay = PixelLabel(pixels->transform(), "Rating", {22, -15, -1}, 22);
  badge->rankDisplay->SetColor(kRatingColor);
  // The press is sent to the badge, not to the MenuControl.
  Touch(*object, kBadgeWidth, kBadgeHeight, kScreenTargetDepth, *badge, METHOD_NAME(CarInfoDisplay, PressedAction),
        "car_badge");
  KeepToSide(*object, FloatingSide::Left);
  // The hooks stay with the bar, so they hold a Ref and do nothing once the badge is gone; a plain
  // pointer would be left dangling.
  engine::Ref<CarInfoDisplay> shown(badge);
  bar.showCurrentCar = [shown] {
    if (shown) shown->SetCurrentPlayerCar();
  };
  bar.showCar = [shown](const CarData& car) {
    if (shown) shown->SetCar(car);
  };
}

}  // namespace

// Adds a full set of parts at each call, so it should run once per bar. The control receives the
// back button's press and the fuel display's request for the mechanic.
void BuildInfoBarDisplays(InfoBar& bar, MenuControl& control) {
  Transform& root = bar.transform();
  // The root stays at 0 on x and y, and the parts carry kBarY themselves, so their x values can be
  // read as places on the screen.
  root.SetLocalPosition({0, 0, -0.5f});
  // Across the whole width of a wider screen; its ends keep to their sides.
  GameObject* background = Child(root, "InfoBarBackground", {0, kBarY, 0.05f});
  // A 4:3 screen 10 high is 13.33 wide, so 13.4 covers it with a little over at each end.
  Panel(*background, 13.4f, 1.1f, kBarColor);
  menu_parts::Widen(*background);

  // Wide enough for the longest word for back with room at its ends.
  GameObject* back = ScreenButton(root, "BackButton", {-5.95f, kBarY, 0}, 1.4f, 0.8f, kButtonColor, "infobar_back",
                                  control, METHOD_NAME(MenuControl, GoBack), InfoBar::kBackActionName, 18);
  bar.backButton = back;
  KeepToSide(*back, FloatingSide::Left);
  // Lets the bar change the action name without knowing the button widget. If the object has no
  // MenuButton, the Ref is empty and the callback does nothing.
  engine::Ref<MenuButton> backButton(back->GetComponent<MenuButton>());
  bar.setBackButtonActionName = [backButton](const std::string& name) {
    if (backButton) backButton->actionName = name;
  };

  CarBadge(bar, root);

  // Stands at the origin, so the counters under it are placed in the root's own coordinates.
  FundsDisplay* funds = Child(root, "FundsDisplay", {0, 0, 0})->AddComponent<FundsDisplay>();
  // The cash has room for ten digits, the premium currency for six.
  funds->cashDisplay = Counter(funds->transform(), "CashDisplay", {-1.6f, kBarY, 0}, {0.3f, 0.8f, 0.35f, 1});
  funds->premiumDisplay = Counter(funds->transform(), "PremiumDisplay", {0.9f, kBarY, 0}, {0.95f, 0.8f, 0.2f, 1});
  bar.fundsDisplay = funds;
  // Applied to the counters and not to their parent, which is at x 0, where a share of any width
  // is still 0.
  for (AnimatedDisplay* counter : {funds->cashDisplay.Get(), funds->premiumDisplay.Get()}) KeepShare(counter->gameObject());

  GameObject* levelObject = Child(root, "LevelDisplay", {2.6f, kBarY, 0});
  LevelDisplay* level = levelObject->AddComponent<LevelDisplay>();
  ScreenWords(levelObject->transform(), "Label", {-0.7f, 0.12f, -0.01f}, 18, "infobar_level");
  AnimatedDisplay* number = levelObject->AddComponent<AnimatedDisplay>();
  number->display = ScreenLabel(levelObject->transform(), "LevelNumber", {-0.25f, 0.12f, -0.01f}, 24);
  level->display = number;
  Panel(*Child(levelObject->transform(), "LevelTrack", {0, -0.28f, 0.01f}), 1.6f, 0.14f, {0.3f, 0.3f, 0.35f, 1});
  // The fill grows from the track's left end.
  GameObject* fillPivot = Child(levelObject->transform(), "LevelBar", {-0.8f, -0.28f, 0});
  // The track is 1.6 wide, so its left end is at -0.8, where the pivot stands. With the fill's
  // middle 0.8 further on, a pivot scale of 0.25 shows it from -0.8 to -0.4.
  Panel(*Child(fillPivot->transform(), "LevelFill", {0.8f, 0, 0}), 1.6f, 0.14f, {0.35f, 0.65f, 1, 1});
  AnimatedProgressBar* progress = fillPivot->AddComponent<AnimatedProgressBar>();
  // The bar must be the pivot: scaling the fill itself would shrink it towards its middle.
  progress->bar = &fillPivot->transform();
  level->bar = progress;
  bar.levelDisplay = level;
  // Applied to the whole level object, so that label, number and bar shift together.
  KeepShare(*levelObject);

  // Spans x 4.1 to 6.3.
  GameObject* fuelObject = Child(root, "FuelDisplay", {5.2f, kBarY, 0});
  Panel(*fuelObject, 2.2f, 0.8f, {0.18f, 0.18f, 0.24f, 1});
  FuelDisplay* fuel = fuelObject->AddComponent<FuelDisplay>();
  bar.fuelDisplay = fuel;
  fuel->dipScale = kDipScale;
  KeepToSide(*fuelObject, FloatingSide::Right);
  fuel->bg = &fuelObject->transform();
  GameObject* gauge = Child(fuelObject->transform(), "FuelGauge", {0, 0, -0.01f});
  // Only the gauge: the count and the two marks hang from the fuel object, so moving the gauge
  // leaves them in place.
  fuel->main = &gauge->transform();
  // From its left end at -1 a full gauge reaches 0.3, short of the count centred at 0.7.
  constexpr float kGaugeWidth = 1.3f;
  // Three segments end to end from the gauge's left end, each scaled by its
  // share of the tank: a picture a unit long, its pivot scaled to the gauge.
  const Color segmentColors[] = {{0.3f, 0.85f, 0.35f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.95f, 0.25f, 0.2f, 1}};
  ColoredBar* segments = gauge->AddComponent<ColoredBar>();
  // Pointers to the bar's own fields, so the loop can fill them. They go by index with
  // segmentColors, so both lists must keep the same order.
  engine::Ref<Transform>* parts[] = {&segments->mainBar, &segments->secondaryBar, &segments->tertiaryBar};
  for (int i = 0; i < 3; ++i) {
    // Each further segment stands 0.001 nearer, so no two lie in the same plane.
    GameObject* pivot = Child(gauge->transform(), "FuelSegment" + std::to_string(i), {-1.0f, 0, -0.001f * i});
    // The picture is one unit long with its middle 0.5 from the pivot, so it runs from 0 to 1 and
    // this scale stretches it to 1.3.
    pivot->transform().SetLocalScale({kGaugeWidth, 1, 1});
    engine::SpriteDisplay* picture =
        Panel(*Child(pivot->transform(), "FuelSegmentPicture", {0.5f, 0, 0}), 1, 0.3f, segmentColors[i]);
    *parts[i] = &pivot->transform();
    if (i == 0) fuel->mainPicture = picture;
  }
  // Records the main bar's scale and place once, so it has to follow the loop; taken before, it
  // would miss the 1.3.
  segments->Init();
  fuel->bar = segments;
  // The same colour the first segment was drawn in, so the two must be changed together.
  fuel->noninfColor = segmentColors[0];
  fuel->infColor = {0.35f, 0.75f, 1, 1};
  fuel->countDisplay = ScreenLabel(fuelObject->transform(), "FuelCount", {0.7f, 0, -0.02f}, 24);
  GameObject* mark = Child(fuelObject->transform(), "NoFuelMark", {0.95f, 0.3f, -0.03f}, false);
  Panel(*mark, 0.25f, 0.25f, kMarkColor);
  fuel->noFuelMark = mark;
  // Shares the count's place at 0.7, so one has to be hidden while the other shows.
  GameObject* infinity = Child(fuelObject->transform(), "InfinityPic", {0.7f, 0, -0.02f}, false);
  Panel(*infinity, 0.4f, 0.25f, {0.35f, 0.75f, 1, 1});
  fuel->infinityPic = infinity;
  // Sparks off the gauge as the fuel spent on a race is drawn.
  GameObject* sparks = Child(gauge->transform(), "FuelParticles", {0, 0, -0.05f}, false);
  // The object is created inactive and switched on only after the settings are in, so that
  // playOnAwake is already false when it wakes.
  engine::ParticleSystem* burst = sparks->AddComponent<engine::ParticleSystem>();
  burst->settings().playOnAwake = false;
  burst->settings().loop = false;
  burst->settings().duration = 0.3f;
  burst->settings().startColor = {0.45f, 0.95f, 0.5f, 1};
  burst->settings().startSize = 0.08f;
  burst->settings().startSpeed = 1.5f;
  burst->settings().startLifetime = 0.5f;
  // Over the 0.3 s duration this gives about 36 sparks, the last of them gone by about 0.8 s.
  burst->emission().ratePerSecond = 120;
  sparks->SetActive(true);
  fuel->particles = burst;
  // Held as a Ref, so a request after the menu control is gone does nothing.
  engine::Ref<MenuControl> menu(&control);
  fuel->openMechanic = [menu] {
    if (menu) menu->ShowMechanic(MechanicPaneMode::Fuel);
  };
  // The touch size repeats the 2.2 by 0.8 of the panel above; change them together.
  Touch(*fuelObject, 2.2f, 0.8f, kScreenTargetDepth, *fuel, METHOD_NAME(FuelDisplay, PressedAction), "fuel");
}
