#include "menu/widgets/menu_parts.h"

#include "engine/render/renderer.h"
#include "menu/displays/horizontal_ui_scaler.h"
#include "menu/pictures/menu_pictures.h"
#include "race/hud/hud_text.h"

namespace menu_parts {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

const Color kWindowColor{0.08f, 0.12f, 0.22f, 0.97f};
const Color kHintColor{1, 0.9f, 0.1f, 1};

}  // namespace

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

GameObject* ScreenButton(Transform& parent, const std::string& name, Vector3 local, float width, float height,
                         Color color, const char* textId, engine::Behaviour& target, engine::MethodDelegate action,
                         const std::string& actionName, int pixels) {
  GameObject* object = Child(parent, name, local);
  Panel(*object, width, height, color);
  ScreenWords(object->transform(), "Label", {0, 0, -0.01f}, pixels, textId);
  Touch(*object, width, height, kScreenTargetDepth, target, action, actionName);
  return object;
}

void WindowPanel(GameObject& root, float width, float height) {
  Transform& t = root.transform();
  t.SetLocalPosition({0, 0, -1});
  Panel(root, width, height, kWindowColor, kWindowOrder);
  Child(t, "Blocker", {0, 0, -0.02f})->AddComponent<engine::BoxCollider>()->SetSize({40, 20, kScreenTargetDepth});
}

void OverWindow(engine::TextLabel& label) {
  // Text is drawn in the order of a renderer beside it.
  label.gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(kWindowOrder + 3);
}

GameObject* WindowButton(Transform& parent, const std::string& name, Vector3 local, float width, float height,
                         Color color, engine::Behaviour& target, engine::MethodDelegate action,
                         const std::string& actionName, const char* textId, int pixels) {
  GameObject* button = Child(parent, name, local);
  Panel(*button, width, height, color, kWindowOrder + 2);
  Touch(*button, width, height, kScreenTargetDepth, target, action, actionName);
  engine::TextLabel* label = textId ? ScreenWords(button->transform(), "Label", {0, 0, -0.01f}, pixels, textId)
                                    : ScreenLabel(button->transform(), "Label", {0, 0, -0.01f}, pixels);
  OverWindow(*label);
  return button;
}

GameObject* Hint(Transform& parent, const std::string& name, Vector3 local) {
  GameObject* object = Child(parent, name, local, false);
  Panel(*object, 0.5f, 0.5f, kHintColor);
  return object;
}

void KeepToSide(GameObject& object, FloatingSide side, float camScale) {
  UIFloatingElement* floating = object.AddComponent<UIFloatingElement>();
  floating->side = side;
  floating->type = FloatingPlacement::Relative;
  floating->camScale = camScale;
}

void KeepShare(GameObject& object, bool scaleColliders) {
  UIFloatingElement* floating = object.AddComponent<UIFloatingElement>();
  floating->type = FloatingPlacement::Proportional;
  floating->scaleColliders = scaleColliders;
}

void Widen(GameObject& object) { object.AddComponent<HorizontalUIScaler>(); }

}  // namespace menu_parts
