#include "menu/panes/info_bar_layout.h"

#include <string>

#include "core/mechanic_pane_mode.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_display.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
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

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

constexpr float kBarY = 4.45f;

const Color kBarColor{0.1f, 0.1f, 0.16f, 1};
const Color kButtonColor{0.15f, 0.45f, 0.8f, 1};
const Color kMarkColor{0.9f, 0.15f, 0.15f, 1};

using menu_parts::Child;
using menu_parts::Panel;
using menu_parts::ScreenButton;
using menu_parts::ScreenLabel;
using menu_parts::ScreenWords;
using menu_parts::Touch;
using menu_parts::kScreenTargetDepth;

AnimatedDisplay* Counter(Transform& parent, const std::string& name, Vector3 local, Color icon) {
  GameObject* holder = Child(parent, name, local);
  Panel(*Child(holder->transform(), "Icon", {-0.75f, 0, 0}), 0.32f, 0.32f, icon);
  AnimatedDisplay* display = holder->AddComponent<AnimatedDisplay>();
  // From the icon on, so that a long amount grows away from it.
  display->display =
      ScreenLabel(holder->transform(), "Count", {-0.48f, 0, -0.01f}, 24, engine::TextPivot::MiddleLeft);
  return display;
}

}  // namespace

void BuildInfoBarDisplays(InfoBar& bar, MenuControl& control) {
  Transform& root = bar.transform();
  root.SetLocalPosition({0, 0, -0.5f});
  Panel(*Child(root, "InfoBarBackground", {0, kBarY, 0.05f}), 13.4f, 1.1f, kBarColor);

  // Wide enough for the longest word for back with room at its ends.
  GameObject* back = ScreenButton(root, "BackButton", {-5.95f, kBarY, 0}, 1.4f, 0.8f, kButtonColor, "infobar_back",
                                  control, METHOD_NAME(MenuControl, GoBack), "back", 18);
  bar.backButton = back;
  engine::Ref<MenuButton> backButton(back->GetComponent<MenuButton>());
  bar.setBackButtonActionName = [backButton](const std::string& name) {
    if (backButton) backButton->actionName = name;
  };

  bar.carDisplay = ScreenLabel(root, "CarDisplay", {-3.9f, kBarY, 0}, 22);

  FundsDisplay* funds = Child(root, "FundsDisplay", {0, 0, 0})->AddComponent<FundsDisplay>();
  // The cash has room for ten digits, the premium currency for six.
  funds->cashDisplay = Counter(funds->transform(), "CashDisplay", {-1.6f, kBarY, 0}, {0.3f, 0.8f, 0.35f, 1});
  funds->premiumDisplay = Counter(funds->transform(), "PremiumDisplay", {0.9f, kBarY, 0}, {0.95f, 0.8f, 0.2f, 1});
  bar.fundsDisplay = funds;

  GameObject* levelObject = Child(root, "LevelDisplay", {2.6f, kBarY, 0});
  LevelDisplay* level = levelObject->AddComponent<LevelDisplay>();
  ScreenWords(levelObject->transform(), "Label", {-0.7f, 0.12f, -0.01f}, 18, "infobar_level");
  AnimatedDisplay* number = levelObject->AddComponent<AnimatedDisplay>();
  number->display = ScreenLabel(levelObject->transform(), "LevelNumber", {-0.25f, 0.12f, -0.01f}, 24);
  level->display = number;
  Panel(*Child(levelObject->transform(), "LevelTrack", {0, -0.28f, 0.01f}), 1.6f, 0.14f, {0.3f, 0.3f, 0.35f, 1});
  // The fill grows from the track's left end.
  GameObject* fillPivot = Child(levelObject->transform(), "LevelBar", {-0.8f, -0.28f, 0});
  Panel(*Child(fillPivot->transform(), "LevelFill", {0.8f, 0, 0}), 1.6f, 0.14f, {0.35f, 0.65f, 1, 1});
  AnimatedProgressBar* progress = fillPivot->AddComponent<AnimatedProgressBar>();
  progress->bar = &fillPivot->transform();
  level->bar = progress;
  bar.levelDisplay = level;

  GameObject* fuelObject = Child(root, "FuelDisplay", {5.2f, kBarY, 0});
  Panel(*fuelObject, 2.2f, 0.8f, {0.18f, 0.18f, 0.24f, 1});
  FuelDisplay* fuel = fuelObject->AddComponent<FuelDisplay>();
  bar.fuelDisplay = fuel;
  fuel->bg = &fuelObject->transform();
  GameObject* gauge = Child(fuelObject->transform(), "FuelGauge", {0, 0, -0.01f});
  fuel->main = &gauge->transform();
  constexpr float kGaugeWidth = 1.3f;
  // Three segments end to end from the gauge's left end, each scaled by its
  // share of the tank: a picture a unit long, its pivot scaled to the gauge.
  const Color segmentColors[] = {{0.3f, 0.85f, 0.35f, 1}, {0.95f, 0.75f, 0.2f, 1}, {0.95f, 0.25f, 0.2f, 1}};
  ColoredBar* segments = gauge->AddComponent<ColoredBar>();
  engine::Ref<Transform>* parts[] = {&segments->mainBar, &segments->secondaryBar, &segments->tertiaryBar};
  for (int i = 0; i < 3; ++i) {
    GameObject* pivot = Child(gauge->transform(), "FuelSegment" + std::to_string(i), {-1.0f, 0, -0.001f * i});
    pivot->transform().SetLocalScale({kGaugeWidth, 1, 1});
    engine::SpriteDisplay* picture =
        Panel(*Child(pivot->transform(), "FuelSegmentPicture", {0.5f, 0, 0}), 1, 0.3f, segmentColors[i]);
    *parts[i] = &pivot->transform();
    if (i == 0) fuel->mainPicture = picture;
  }
  segments->Init();
  fuel->bar = segments;
  fuel->noninfColor = segmentColors[0];
  fuel->infColor = {0.35f, 0.75f, 1, 1};
  fuel->countDisplay = ScreenLabel(fuelObject->transform(), "FuelCount", {0.7f, 0, -0.02f}, 24);
  GameObject* mark = Child(fuelObject->transform(), "NoFuelMark", {0.95f, 0.3f, -0.03f}, false);
  Panel(*mark, 0.25f, 0.25f, kMarkColor);
  fuel->noFuelMark = mark;
  GameObject* infinity = Child(fuelObject->transform(), "InfinityPic", {0.7f, 0, -0.02f}, false);
  Panel(*infinity, 0.4f, 0.25f, {0.35f, 0.75f, 1, 1});
  fuel->infinityPic = infinity;
  // Sparks off the gauge as the fuel spent on a race is drawn.
  GameObject* sparks = Child(gauge->transform(), "FuelParticles", {0, 0, -0.05f}, false);
  engine::ParticleSystem* burst = sparks->AddComponent<engine::ParticleSystem>();
  burst->settings().playOnAwake = false;
  burst->settings().loop = false;
  burst->settings().duration = 0.3f;
  burst->settings().startColor = {0.45f, 0.95f, 0.5f, 1};
  burst->settings().startSize = 0.08f;
  burst->settings().startSpeed = 1.5f;
  burst->settings().startLifetime = 0.5f;
  burst->emission().ratePerSecond = 120;
  sparks->SetActive(true);
  fuel->particles = burst;
  engine::Ref<MenuControl> menu(&control);
  fuel->openMechanic = [menu] {
    if (menu) menu->ShowMechanic(MechanicPaneMode::Fuel);
  };
  Touch(*fuelObject, 2.2f, 0.8f, kScreenTargetDepth, *fuel, METHOD_NAME(FuelDisplay, PressedAction), "fuel");
}
