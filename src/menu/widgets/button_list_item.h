#pragma once
// One entry of a scrolling list: a menu button, a name and an icon, that
// reports its kind and id to whoever set its action. Spawned from one of two
// object templates; drags on its button scroll the list once its roller is set.

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/sprite_display.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/widgets/button_list_item_type.h"
#include "menu/widgets/menu_button.h"
#include "text/string_label.h"

class ButtonListItem : public engine::Behaviour {
  CALLABLE_METHODS(ButtonListItem, engine::Behaviour, PressedAction)

 public:
  static constexpr std::string_view TemplatePath = "Prefabs/ButtonListItem";
  static constexpr std::string_view FilterTemplatePath = "Prefabs/FilterButtonListItem";

  using Action = std::function<void(ButtonListItemType, const std::string&)>;

  engine::Ref<MenuButton> button;
  ButtonListItemType type = ButtonListItemType::FilterTier;
  std::string itemId;
  Action pressedAction;
  engine::Ref<StringLabel> nameDisplay;
  engine::Ref<engine::SpriteDisplay> iconRenderer;

  // At the world origin; null when the template is missing.
  static ButtonListItem* Create();
  static ButtonListItem* CreateFilter();
  // The two templates, drawn in code until packaged ones replace them.
  static void RegisterTemplates();

  // A tier filter: "Tier n", the tier's picture, id "T" + tier.
  void SetTier(const std::string& tier);
  void SetRoller(Roller* roller);
  void SetAction(Action action) { pressedAction = std::move(action); }
  void PressedAction();
};
