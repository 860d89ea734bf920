#include "menu/tutorial/script/menu_tutorial_items_layout.h"

#include "engine/world/game_object.h"
#include "garage/dealer/dealer_pane.h"
#include "map/map_pane.h"
#include "menu/control/menu_control.h"
#include "menu/panes/main_pane.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/widgets/menu_parts.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Where the screens put what the hints point at, in their own units.
constexpr float kBackX = -6.0f, kBarBottom = 3.95f;
constexpr Vector2 kUp{0, 1}, kDown{0, -1}, kLeft{-1, 0}, kRight{1, 0};

}  // namespace

void BuildTutorialHints(MenuControl& control) {
  GameObject* root = GameObject::Create("TutorialItems");
  MenuTutorialItems* items = root->AddComponent<MenuTutorialItems>();
  // In front of the screen each hint stands on.
  constexpr float kFront = -0.3f;
  const auto screen = [](const auto& pane) -> Transform* { return pane ? &pane->transform() : nullptr; };
  Transform* main = screen(control.mainPane);
  Transform* map = screen(control.mapPane);
  Transform* dealer = screen(control.dealerPane);
  // The dealer's car hints go with its car view.
  Transform* dealerCars = control.dealerPane && control.dealerPane->carGroup ? &control.dealerPane->carGroup->transform()
                                                                              : dealer;
  const struct {
    const char* name;
    engine::Ref<GameObject> MenuTutorialItems::*field;
    Transform* screen;
    Vector3 tip;
    Vector2 toward;
  } hints[] = {
      // The main screen's race button, its upgrades button.
      {"GoMapHint", &MenuTutorialItems::goMap, main, {2.3f, 1.6f, kFront}, kLeft},
      {"GoUpgradesHint", &MenuTutorialItems::goUpgrades, main, {1.4f, 0.1f, kFront}, kDown},
      // The map's race button and the race's fuel cost, its back button.
      {"GoRaceHint", &MenuTutorialItems::goRace, map, {5.2f, -3.3f, kFront}, kDown},
      {"RaceCostsHint", &MenuTutorialItems::raceCosts, map, {2.55f, -4.55f, kFront}, kRight},
      {"MapBackHint", &MenuTutorialItems::mapBack, map, {kBackX, kBarBottom, kFront}, kUp},
      // The dealer's back button, next car, next paint and price.
      {"DealerGoBackHint", &MenuTutorialItems::dealerGoBack, dealer, {kBackX, kBarBottom, kFront}, kUp},
      {"DealerCarSwitchHint", &MenuTutorialItems::dealerCarSwitch, dealerCars, {3.45f, 3.4f, kFront}, kLeft},
      {"DealerColorSwitchHint", &MenuTutorialItems::dealerColorSwitch, dealerCars, {2.05f, -2.6f, kFront}, kLeft},
      {"DealerBuyHint", &MenuTutorialItems::dealerBuy, dealerCars, {-3.05f, -3.7f, kFront}, kRight},
  };
  for (const auto& hint : hints)
    if (hint.screen) items->*hint.field = menu_parts::Hint(*hint.screen, hint.name, hint.tip, hint.toward);
}
