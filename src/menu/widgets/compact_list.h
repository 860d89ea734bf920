#pragma once
// A fixed row of small toggle entries laid out around the list's origin,
// without scrolling (the dealer's, garage's and decal screens' pickers).

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class CompactListItem;

class CompactList : public engine::Behaviour {
 public:
  using PressedAction = std::function<void(const std::string&)>;

  // The object template of one entry.
  engine::TemplateRef itemPrefab;
  std::vector<engine::Ref<CompactListItem>> items;
  PressedAction itemPressedAction;

  void Create(const std::vector<std::string>& ids);
  void ClearExisting();
  // On for the entry with that id, off for every other.
  void SetItemActive(const std::string& id);
  void SetItemPressedAction(PressedAction action) { itemPressedAction = std::move(action); }
  void SetActive(bool active);
  void ItemPressed(const std::string& id);

  static constexpr const char* GetTag() { return "[CompactList] "; }
};
