/*
 * Builds menu screens out of small game objects: Child makes and places them, and the other
 * functions hang a face, text, a collider or a scaling element on them. The label helpers all end
 * in Label and differ in the character size and in what feeds the text. What covers what is
 * settled by sorting order first and by depth within one order, where a lower z is nearer. Panel
 * has to come before Touch on the same object, because Touch looks for a face there to flash.
 */
#include "menu/widgets/menu_parts.h"

#include <cmath>
#include <numbers>

#include "engine/render/renderer.h"
#include "menu/displays/horizontal_ui_scaler.h"
#include "menu/pictures/menu_pictures.h"
#include "race/hud/hud_text.h"
#include "text/string_label.h"

namespace menu_parts {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {

const Color kWindowColor{0.08f, 0.12f, 0.22f, 0.97f};
const Color kHintColor{1, 0.9f, 0.1f, 1};
const Color kHintEdgeColor{0.15f, 0.1f, 0, 1};
// Over the screen's own faces and text, under its windows and popups.
constexpr int kHintOrder = kWindowOrder - 5;

}  // namespace

// The parent is set before the position, so `local` is measured from the parent. With `active`
// false, whatever the caller adds afterwards lands on an object that is still hidden, as in
// TypingFrame and Hint.
GameObject* Child(Transform& parent, const std::string& name, Vector3 local, bool active) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent, false);
  object->transform().SetLocalPosition(local);
  object->SetActive(active);
  return object;
}

// The picture is asked for by the object's name as well as its size, so the name given to Child
// reaches the picture code too.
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
  // Lines stay centred on each other whatever the pivot; the pivot only moves the block as a
  // whole.
  label->SetAlignment(engine::TextAlignment::Center);
  return label;
}

engine::TextLabel* ScreenLabel(Transform& parent, const std::string& name, Vector3 local, int pixels,
                               engine::TextPivot pivot) {
  // kScreenCharacterSize is kPixelCharacterSize times kPixelScale (10 × 10 / 720 ≈ 0.139), so the
  // same `pixels` looks equally large here and on a pixel screen scaled by kPixelScale.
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

StringLabel* PixelStringLabel(Transform& parent, const std::string& name, Vector3 local, int pixels,
                              const std::string& textId) {
  engine::TextLabel* mesh = PixelLabel(parent, name, local, pixels);
  StringLabel* label = mesh->gameObject().AddComponent<StringLabel>();
  label->display = mesh;
  label->SetId(textId);
  // The label takes the language's font at its own size; the character size
  // brings that to the size asked for.
  label->AutoInit();
  label->Refresh();
  // Read after the font is in place, since the ratio depends on it: asked for 30 pixels with a
  // font of effective size 60, the character size becomes 10 × 30 / 60 = 5. The fit is made once,
  // here.
  mesh->SetCharacterSize(kPixelCharacterSize * static_cast<float>(pixels) /
                         static_cast<float>(mesh->EffectiveFontSize()));
  return label;
}

GameObject* ScreenButton(Transform& parent, const std::string& name, Vector3 local, float width, float height,
                         Color color, const char* textId, engine::Behaviour& target, engine::MethodDelegate action,
                         const std::string& actionName, int pixels) {
  GameObject* object = Child(parent, name, local);
  // The face goes on first: without a SpriteDisplay on the object, Touch would add no flash.
  Panel(*object, width, height, color);
  ScreenWords(object->transform(), "Label", {0, 0, -0.01f}, pixels, textId);
  Touch(*object, width, height, kScreenTargetDepth, target, action, actionName);
  return object;
}

GameObject* TouchBlocker(Transform& parent, float z) {
  // Wider than any screen the menu camera shows.
  GameObject* blocker = Child(parent, "Blocker", {0, 0, z});
  // The blocker is as deep as the screen buttons' targets, so whichever has the lower z has the
  // nearer front. Under WindowPanel, which puts it at -0.02, a button needs a local z below -0.02
  // to get its tap first.
  blocker->AddComponent<engine::BoxCollider>()->SetSize({40, 20, kScreenTargetDepth});
  return blocker;
}

void WindowPanel(GameObject& root, float width, float height) {
  Transform& t = root.transform();
  // This replaces the root's own position: a window is always centred on its parent, one unit
  // nearer than it.
  t.SetLocalPosition({0, 0, -1});
  Panel(root, width, height, kWindowColor, kWindowOrder);
  TouchBlocker(t, -0.02f);
}

void OverWindow(engine::TextLabel& label) {
  // Text is drawn in the order of a renderer beside it.
  label.gameObject().AddComponent<engine::Renderer>()->SetSortingOrder(kWindowOrder + 3);
}

// The face is drawn at order 22 and the caption at 23, over a window panel at 20. The button is
// returned, not the caption; a caller that passes a null textId reaches the empty label as the
// child named "Label".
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

GameObject* TypingFrame(GameObject& field, float width, float height, int order) {
  constexpr float kBorder = 0.08f;
  // Slightly farther away than the field, so that at equal order the face covers all but the
  // border: a 4 × 1 field gets a 4.16 × 1.16 frame, showing 0.08 on each side.
  GameObject* frame = Child(field.transform(), "TypingFrame", {0, 0, 0.005f}, false);
  // The face's order, behind it by depth: over whatever the face stands on.
  Panel(*frame, width + 2 * kBorder, height + 2 * kBorder, {1, 0.85f, 0.2f, 1}, order);
  return frame;
}

GameObject* Hint(Transform& parent, const std::string& name, Vector3 tip, engine::Vector2 toward) {
  // The arrow lies along its own +x, its tip at its origin, and is turned
  // to point along `toward`.
  GameObject* object = Child(parent, name, tip, false);
  // Only the direction of `toward` counts, not its length: (0, 1) gives 90 degrees and turns the
  // arrow upwards. A zero vector gives 0, an arrow along +x.
  const float degrees = std::atan2(toward.y, toward.x) * 180 / std::numbers::pi_v<float>;
  object->transform().SetLocalEulerAngles({0, 0, degrees});
  constexpr float kLength = 0.8f, kBar = 0.16f, kHead = 0.42f, kOutline = 0.05f;
  // Half a head bar's length seen along x or y once it is turned by 45 degrees: 0.21 × 0.707 ≈
  // 0.148. A bar centred that far back and that far to the side has its front end exactly at the
  // origin, the tip.
  const float headOffset = kHead / 2 * std::numbers::sqrt2_v<float> / 2;
  const struct {
    const char* name;
    Vector3 at;
    // `at` is a bar's middle and `turn` its angle in degrees. The shaft, 0.76 long about x =
    // -0.42, runs from -0.8 to -0.04 and so stops just short of the tip, where the two head bars
    // meet.
    float length, turn;
  } bars[] = {{"Shaft", {-kLength / 2 - 0.02f, 0, 0}, kLength - 0.04f, 0},
              {"HeadUpper", {-headOffset, headOffset, 0}, kHead, -45},
              {"HeadLower", {-headOffset, -headOffset, 0}, kHead, 45}};
  // A dark edge keeps the arrow seen on light and dark screens alike.
  for (bool edge : {true, false})
    for (const auto& bar : bars) {
      // Every part shares one sorting order, so depth alone keeps the edges behind: all three lie
      // 0.002 farther back than all three fills, and no bar's edge cuts across another bar's fill.
      GameObject* part = Child(object->transform(), std::string(bar.name) + (edge ? "Edge" : ""),
                               bar.at + Vector3{0, 0, edge ? 0.002f : 0});
      part->transform().SetLocalEulerAngles({0, 0, bar.turn});
      // Grown by twice the outline, once for each side: the shaft's edge is 0.86 × 0.26 behind a
      // fill of 0.76 × 0.16.
      const float grow = edge ? 2 * kOutline : 0;
      Panel(*part, bar.length + grow, kBar + grow, edge ? kHintEdgeColor : kHintColor, kHintOrder);
    }
  return object;
}

void KeepToSide(GameObject& object, FloatingSide side, float camScale) {
  UIFloatingElement* floating = object.AddComponent<UIFloatingElement>();
  floating->side = side;
  floating->type = FloatingPlacement::Relative;
  // The scale must match the parent's units: 5 in menu units, kPixelHalfHeight (360) on a screen
  // laid out in pixels.
  floating->camScale = camScale;
}

void KeepShare(GameObject& object, bool scaleColliders) {
  UIFloatingElement* floating = object.AddComponent<UIFloatingElement>();
  floating->type = FloatingPlacement::Proportional;
  floating->scaleColliders = scaleColliders;
}

void Widen(GameObject& object) { object.AddComponent<HorizontalUIScaler>(); }

}  // namespace menu_parts
