#pragma once
// The base of every race-map pin: its kind, its touch button, and the page
// its taps go to. Taps reach the page only while the pin is clickable.

#include <string_view>

#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "map/pages/map_item_type.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/roller.h"
#include "text/rich_string_label.h"
#include "text/string_label.h"

class MapTier;
class MechanicMapItem;

class MapItem : public engine::Behaviour {
  CALLABLE_METHODS(MapItem, engine::Behaviour, ButtonAction)

 public:
  static constexpr std::string_view MechanicTemplatePath = "Prefabs/MapItems/MechanicItem";

  // A new mechanic pin from its template; null (logged) without one.
  static MechanicMapItem* CreateMechanic();

  void SetControl(MapTier* page);
  // Drags on the pin's button scroll this roller.
  void SetRoller(Roller* roller);
  void SetActive(bool active);
  bool IsActive() const;
  // Bound to the pin's button: the page hears of the tap while clickable.
  void ButtonAction();

  virtual void Refresh() {}
  virtual void SetGrayedOut(bool grayed) { grayedOut = grayed; }
  virtual void SetClickable(bool clickable) { buttonEnabled = clickable; }

  engine::Ref<MapTier> control;
  MapItemType type = MapItemType::RaceInfluence;
  engine::Ref<StringLabel> itemNameDisplay;
  engine::Ref<RichStringLabel> nameDisplay;
  bool buttonEnabled = true;
  engine::Ref<MenuButton> menuButton;
  bool grayedOut = false;
};
