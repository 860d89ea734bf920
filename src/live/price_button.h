#pragma once
// A buy button showing one currency's part of a price beside its icon, or
// the free text without the icon. A price of ten characters or more pushes
// the icon 10 units left to keep it clear of the digits.

#include <string>

#include "content/price.h"
#include "core/currency_type.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/object.h"
#include "menu/widgets/menu_button.h"

class PriceButton : public MenuButton {
 public:
  static constexpr const char* kFreeTextId = "upgrades_free";
  static constexpr float kWideShift = 10;
  static constexpr size_t kWideCharacters = 10;

  engine::Ref<engine::SpriteDisplay> sprite;
  CurrencyType currency = CurrencyType::Cash;
  engine::Ref<engine::TextLabel> display;
  bool isFree = false;
  float displayStartX = 0;
  float spriteStartX = 0;
  bool isInitialized = false;

  // Takes where the layout put the amount and the icon.
  void Init();
  void Set(const Price& price);
  // The given text, or the free text when it is empty; the amount centred.
  void SetFree(const std::string& text = "");
};
