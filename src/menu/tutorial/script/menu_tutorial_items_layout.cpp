#include "menu/tutorial/script/menu_tutorial_items_layout.h"

#include "engine/world/game_object.h"
#include "menu/tutorial/menu_tutorial_items.h"
#include "menu/widgets/menu_parts.h"

namespace {

using engine::GameObject;
using engine::Vector3;

}  // namespace

void BuildTutorialHints() {
  GameObject* root = GameObject::Create("TutorialItems");
  root->transform().SetLocalPosition({0, 0, -0.8f});
  MenuTutorialItems* items = root->AddComponent<MenuTutorialItems>();
  const struct {
    const char* name;
    engine::Ref<GameObject> MenuTutorialItems::*field;
    Vector3 at;
  } hints[] = {
      {"GoMapHint", &MenuTutorialItems::goMap, {2.6f, 1.6f, 0}},
      {"GoRaceHint", &MenuTutorialItems::goRace, {-2.6f, 1.6f, 0}},
      {"RaceCostsHint", &MenuTutorialItems::raceCosts, {0, 0.5f, 0}},
      {"DealerGoBackHint", &MenuTutorialItems::dealerGoBack, {-6.0f, 3.6f, 0}},
      {"DealerCarSwitchHint", &MenuTutorialItems::dealerCarSwitch, {0, -3.2f, 0}},
      {"DealerColorSwitchHint", &MenuTutorialItems::dealerColorSwitch, {3, -3.2f, 0}},
      {"DealerBuyHint", &MenuTutorialItems::dealerBuy, {5, -3.2f, 0}},
      {"GetMoneyForUpgradesHint", &MenuTutorialItems::getMoneyForUpgrades, {-1.3f, 3.6f, 0}},
      {"GoUpgradesHint", &MenuTutorialItems::goUpgrades, {1.4f, 0.3f, 0}},
      {"MapBackHint", &MenuTutorialItems::mapBack, {-6.0f, 3.6f, 0}},
  };
  for (const auto& hint : hints) items->*hint.field = menu_parts::Hint(root->transform(), hint.name, hint.at);
}
