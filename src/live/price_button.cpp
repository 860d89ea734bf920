/*
 * Switches a buy button between an amount with its currency icon and a free text without it,
 * moving label and icon relative to the places Init recorded.
 */
#include "live/price_button.h"

#include "engine/world/game_object.h"
#include "text/format_helper.h"
#include "text/string_manager.h"

namespace {

void PlaceX(engine::Component& component, float x) {
  engine::Transform& t = component.transform();
  engine::Vector3 position = t.localPosition();
  position.x = x;
  t.SetLocalPosition(position);
}

// The digit groups' blank may take more than one byte.
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  // Counts the bytes that start a UTF-8 character by skipping continuation bytes (binary
  // 10xxxxxx). "1 000" with a two-byte blank is six bytes but five characters.
  for (const unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

}  // namespace

void PriceButton::Init() {
  if (display) displayStartX = display->transform().localPosition().x;
  if (sprite) spriteStartX = sprite->transform().localPosition().x;
  isInitialized = true;
}

void PriceButton::Set(const Price& price) {
  if (!isInitialized) Init();
  // SetFree has moved the label to 0, so it goes back to its recorded place.
  if (isFree) {
    isFree = false;
    if (display) PlaceX(*display, displayStartX);
  }
  if (sprite) sprite->gameObject().SetActive(true);
  const std::string text =
      FormatHelper::FormatNumber(currency == CurrencyType::Premium ? price.PremiumCurrency() : price.Cash());
  if (display) display->SetText(text);
  // Measured from spriteStartX, so repeated calls never add up: nine characters leave the icon
  // there, ten put it 10 lower.
  if (sprite) PlaceX(*sprite, CharacterCount(text) >= kWideCharacters ? spriteStartX - kWideShift : spriteStartX);
}

void PriceButton::SetFree(const std::string& text) {
  if (!isInitialized) Init();
  isFree = true;
  if (sprite) sprite->gameObject().SetActive(false);
  if (display) {
    display->SetText(text.empty() ? StringManager::Get(kFreeTextId) : text);
    PlaceX(*display, 0);
  }
}
