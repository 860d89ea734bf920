// The popup templates and the popup buttons' templates, drawn in code until
// packaged ones replace them. A popup is laid out in layout units (768 to
// the screen's height) and scaled down to the menus' 10 units.

#include <string>

#include <type_traits>

#include "core/device/renderer_extensions.h"
#include "engine/physics/box_collider.h"
#include "engine/assets/resources.h"
#include "engine/render/renderer.h"
#include "engine/render/rich_text_label.h"
#include "engine/world/game_object.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/popups/character_popup.h"
#include "menu/popups/popup.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "menu/widgets/menu_button_flash.h"
#include "menu/widgets/menu_parts.h"
#include "text/spritable_rich_text.h"

namespace {

using engine::Color;
using engine::GameObject;

constexpr float kLayoutToMenu = 10.0f / 768;
// Wider than any screen, and deep enough to stop the camera's ray.
constexpr float kShadeWidth = 3000, kShadeHeight = 800, kShadeDepth = 20;
constexpr float kShadeAlpha = 0.6f;
// Wide enough for the longest caption of any language, and apart by a little more.
constexpr float kButtonWidth = 300, kButtonHeight = 90, kButtonSpacing = 320;
// The button row's centre above the panel's bottom, and the room kept
// between it (and the picture slot) and the panel's edges.
constexpr float kRowFromBottom = 80, kRowMargin = 40;
// A caption keeps this far from its button's ends.
constexpr float kCaptionMargin = 12;

struct Look {
  const char* name;
  float width;
  float height;
  bool character;
};
constexpr Look kNormal{"Popup", 820, 440, false};
constexpr Look kCharacter{"CharacterPopup", 900, 440, true};
constexpr Look kCharacterBig{"CharacterBigPopup", 1000, 560, true};

GameObject* Child(GameObject& parent, const std::string& name, engine::Vector3 local) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent.transform(), false);
  object->transform().SetLocalPosition(local);
  return object;
}

// A popup is drawn over every screen and window under it, its parts in the
// order of these layers.
enum Layer { kShadeLayer, kPanelLayer, kSlotLayer, kCharacterLayer, kButtonLayer, kTextLayer };
int OrderOf(Layer layer) { return menu_parts::kPopupOrder + layer; }

engine::SpriteDisplay* Face(GameObject& object, float width, float height, Color color, Layer layer) {
  engine::SpriteDisplay* display = object.AddComponent<engine::SpriteDisplay>();
  display->SetSprite(menu_pictures::Panel(object.name, width, height));
  display->SetColor(color);
  display->SetSortingOrder(OrderOf(layer));
  return display;
}

engine::RichTextLabel* RichText(GameObject& object, float size, float width, float height) {
  engine::RichTextLabel* rich = object.AddComponent<engine::RichTextLabel>();
  rich->SetFontSize(size);
  rich->SetRectSize({width, height});
  rich->SetAlignment(engine::TextAlignment::Center);
  // Text takes the sorting order of a renderer on its object.
  object.AddComponent<engine::Renderer>()->SetSortingOrder(OrderOf(kTextLayer));
  return rich;
}

// A text whose first line's top stands at `top`, over `lines` lines.
RichStringLabel* Text(GameObject& parent, const char* name, float x, float top, float size, float width,
                      float lines) {
  // The text hangs from its rect's top edge.
  const float height = size * 1.2f * lines;
  GameObject* object = Child(parent, name, {x, top - height / 2, -2});
  engine::RichTextLabel* rich = RichText(*object, size, width, height);
  rich->SetWordWrapping(true);
  SpritableRichText* spritable = object->AddComponent<SpritableRichText>();
  spritable->richText = rich;
  RichStringLabel* label = object->AddComponent<RichStringLabel>();
  label->display = spritable;
  return label;
}

template <class T>
GameObject* BuildPopup(const Look& look) {
  GameObject* root = GameObject::Create(look.name);
  root->transform().SetLocalScale({kLayoutToMenu, kLayoutToMenu, kLayoutToMenu});
  T* popup = root->AddComponent<T>();

  GameObject* shade = Child(*root, "Background", {0, 0, 0});
  engine::SpriteDisplay* shadeFace = Face(*shade, kShadeWidth, kShadeHeight, Color::Black(), kShadeLayer);
  RendererExtensions::SetMaterialAlpha(*shadeFace, kShadeAlpha);
  // The popup's own touch target: a touch on it never reaches a pane behind.
  shade->AddComponent<engine::BoxCollider>()->SetSize({kShadeWidth, kShadeHeight, kShadeDepth});
  popup->background = shadeFace;

  GameObject* body = Child(*root, "Body", {0, 0, -kShadeDepth});
  popup->bodyGroup = &body->transform();
  GameObject* panel = Child(*body, "Panel", {0, 0, 0});
  Face(*panel, look.width, look.height, {0.10f, 0.14f, 0.28f, 1}, kPanelLayer);

  const float textX = look.character ? look.width * 0.12f : 0;
  const float textWidth = look.character ? look.width * 0.66f : look.width * 0.86f;
  const float top = look.height / 2;
  popup->labelDisplay = Text(*body, "Label", textX, top - 30, 40, textWidth, 1);
  popup->bodyDisplay = Text(*body, "Body", textX, top - 110, 30, textWidth, 4);
  // Under the text; a longer row takes the panel's whole width.
  popup->buttonPivot = {textX, -top + kRowFromBottom};
  popup->buttonRowWidth = look.width - 2 * kRowMargin;
  popup->buttonSpacing = kButtonSpacing;

  if constexpr (std::is_base_of_v<CharacterPopup, T>) {
    // Over the button row, so that a row of any length passes under it.
    const float slotTop = top - kRowMargin, slotBottom = -top + kRowFromBottom + kButtonHeight / 2 + kRowMargin / 2;
    GameObject* slot = Child(*body, "Pic", {-look.width / 2 + look.width * 0.16f, (slotTop + slotBottom) / 2, -1});
    const float slotHeight = slotTop - slotBottom;
    engine::SpriteDisplay* slotFace =
        Face(*slot, look.width * 0.26f, slotHeight, {0.85f, 0.6f, 0.25f, 1}, kSlotLayer);
    popup->pic = slotFace;
    // The character the template carries, dressed over the slot.
    GameObject* character = Child(*slot, "Character", {0, 0, -1});
    Face(*character, look.width * 0.18f, slotHeight * 0.65f, {0.95f, 0.85f, 0.7f, 1}, kCharacterLayer);
  }
  return root;
}

GameObject* BuildButton(const char* name, Color color) {
  GameObject* root = GameObject::Create(name);
  engine::SpriteDisplay* face = Face(*root, kButtonWidth, kButtonHeight, color, kButtonLayer);
  root->AddComponent<engine::BoxCollider>()->SetSize({kButtonWidth, kButtonHeight, 10});
  PopupButton* button = root->AddComponent<PopupButton>();
  root->AddComponent<MenuButtonFlash>()->sprites.push_back(face);
  constexpr float kCaptionSize = 26;
  GameObject* labelObject = Child(*root, "Label", {0, 0, -2});
  engine::RichTextLabel* rich = RichText(*labelObject, kCaptionSize, kButtonWidth - 2 * kCaptionMargin,
                                         kCaptionSize * 1.2f);
  SpritableRichText* spritable = labelObject->AddComponent<SpritableRichText>();
  spritable->richText = rich;
  RichStringLabel* label = labelObject->AddComponent<RichStringLabel>();
  label->display = spritable;
  button->label = label;
  return root;
}

}  // namespace

void PopupManager::RegisterTemplates() {
  engine::Resources::RegisterTemplate(std::string(NormalPopupPath), [] { return BuildPopup<Popup>(kNormal); });
  engine::Resources::RegisterTemplate(std::string(CharacterPopupPath),
                                      [] { return BuildPopup<CharacterPopup>(kCharacter); });
  engine::Resources::RegisterTemplate(std::string(CharacterBigPopupPath),
                                      [] { return BuildPopup<CharacterPopup>(kCharacterBig); });
  engine::Resources::RegisterTemplate(std::string(PopupButton::GreyButtonPath),
                                      [] { return BuildButton("PopupButtonGrey", {0.45f, 0.46f, 0.5f, 1}); });
  engine::Resources::RegisterTemplate(std::string(PopupButton::GreenButtonPath),
                                      [] { return BuildButton("PopupButtonGreen", {0.2f, 0.62f, 0.3f, 1}); });
  engine::Resources::RegisterTemplate(std::string(PopupButton::OrangeButtonPath),
                                      [] { return BuildButton("PopupButtonOrange", {0.93f, 0.52f, 0.13f, 1}); });
}
