#include "menu/widgets/menu_parts.h"

#include "menu/pictures/menu_pictures.h"
#include "race/hud/hud_text.h"

namespace menu_parts {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

GameObject* Child(Transform& parent, const std::string& name, Vector3 local, bool active) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent, false);
  object->transform().SetLocalPosition(local);
  object->SetActive(active);
  return object;
}

engine::SpriteDisplay* Panel(GameObject& object, float width, float height, Color color, int order) {
  engine::SpriteDisplay* display = object.AddComponent<engine::SpriteDisplay>();
  display->SetSprite(menu_pictures::Panel(object.name, width, height));
  display->SetColor(color);
  display->SetSortingOrder(order);
  return display;
}

engine::TextLabel* Label(Transform& parent, const std::string& name, Vector3 local, int pixels, float characterSize,
                         engine::TextPivot pivot) {
  engine::TextLabel* label = Child(parent, name, local)->AddComponent<engine::TextLabel>();
  label->SetFontSize(pixels);
  label->SetCharacterSize(characterSize);
  label->SetColor(Color::White());
  label->SetAnchor(pivot);
  label->SetAlignment(engine::TextAlignment::Center);
  return label;
}

engine::TextLabel* ScreenLabel(Transform& parent, const std::string& name, Vector3 local, int pixels,
                               engine::TextPivot pivot) {
  return Label(parent, name, local, pixels, kScreenCharacterSize, pivot);
}

engine::TextLabel* PixelLabel(Transform& parent, const std::string& name, Vector3 local, int pixels,
                              engine::TextPivot pivot) {
  return Label(parent, name, local, pixels, kPixelCharacterSize, pivot);
}

HudText* ShowText(engine::TextLabel& label, const char* textId) {
  HudText* text = label.gameObject().AddComponent<HudText>();
  text->label = &label;
  text->id = textId;
  return text;
}

engine::TextLabel* ScreenWords(Transform& parent, const std::string& name, Vector3 local, int pixels,
                               const char* textId, engine::TextPivot pivot) {
  engine::TextLabel* label = ScreenLabel(parent, name, local, pixels, pivot);
  ShowText(*label, textId);
  return label;
}

engine::TextLabel* PixelWords(Transform& parent, const std::string& name, Vector3 local, int pixels,
                              const char* textId, engine::TextPivot pivot) {
  engine::TextLabel* label = PixelLabel(parent, name, local, pixels, pivot);
  ShowText(*label, textId);
  return label;
}

}  // namespace menu_parts
