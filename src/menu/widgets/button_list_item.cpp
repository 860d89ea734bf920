/*
 * Builds the two kinds of list entry out of game objects and spawns them by template path.
 * RegisterTemplates ties each path to a builder that runs BuildEntry with its own Look, and Create
 * and CreateFilter ask for those paths, so registration has to come first. A valid press travels
 * from the child MenuButton, by method name, to PressedAction, which hands the entry's type and id
 * to the stored callback.
 */
#include "menu/widgets/button_list_item.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/creation_helper.h"
#include "engine/assets/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/pictures/menu_sprites.h"
#include "menu/widgets/menu_button_flash.h"
#include "text/font_swapper.h"

namespace {

using engine::GameObject;

constexpr const char* kTierTextId = "dealer_tier";

// Entry sizes in menu units (the menus are 10 units high).
struct Look {
  float width;
  float height;
  engine::Color face;
};
constexpr Look kEntry{3.6f, 1.0f, {0.16f, 0.22f, 0.36f, 1}};
constexpr Look kFilterEntry{3.2f, 0.8f, {0.30f, 0.20f, 0.40f, 1}};
// Icons are drawn two units wide at most; they take the left part of the entry.
constexpr float kIconShare = 0.4f;
constexpr float kNameScale = 0.5f;
// Text is laid out for a 720-pixel-high screen.
constexpr float kCharacterSize = 1 / (0.1f * 72);

// The parent is set before the position, because local is measured from the parent.
GameObject* Child(GameObject& parent, const char* name, engine::Vector3 local) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent.transform(), false);
  object->transform().SetLocalPosition(local);
  return object;
}

// The root carries only the ButtonListItem. Face, collider, button and flash share one child, and
// icon and name hang under that child, so they move with it.
GameObject* BuildEntry(const char* name, const Look& look) {
  GameObject* root = GameObject::Create(name);
  ButtonListItem* item = root->AddComponent<ButtonListItem>();

  GameObject* buttonObject = Child(*root, "Button", {0, 0, 0});
  engine::SpriteDisplay* face = buttonObject->AddComponent<engine::SpriteDisplay>();
  face->SetSprite(menu_pictures::Panel(name, look.width, look.height));
  face->SetColor(look.face);
  // The collider has the face's width and height, so the whole visible panel takes touches.
  buttonObject->AddComponent<engine::BoxCollider>()->SetSize({look.width, look.height, 0.2f});
  MenuButton* button = buttonObject->AddComponent<MenuButton>();
  button->control = item;
  // The call goes by name, so PressedAction must stay listed in the class's CALLABLE_METHODS.
  button->methodToCall = METHOD_NAME(ButtonListItem, PressedAction);
  // Only the face is given to the flash; the icon keeps its brightness during a press.
  buttonObject->AddComponent<MenuButtonFlash>()->sprites.push_back(face);
  item->button = button;

  const float iconWidth = look.width * kIconShare;
  // Centres the icon in the left share, nudged 0.05 inwards. For kEntry the share is 3.6 * 0.4 =
  // 1.44, so x = -1.8 + 0.72 + 0.05 = -1.03.
  GameObject* icon = Child(*buttonObject, "Icon", {-look.width / 2 + iconWidth / 2 + 0.05f, 0, -0.01f});
  // Half the share, since a picture may be two units wide, but at most 0.8 of the height. kEntry
  // gets min(0.72, 0.8) = 0.72, which makes a full-width picture 1.44 wide.
  const float iconScale = std::min(iconWidth / 2, look.height * 0.8f);
  icon->transform().SetLocalScale({iconScale, iconScale, 1});
  engine::SpriteDisplay* iconDisplay = icon->AddComponent<engine::SpriteDisplay>();
  iconDisplay->SetSortingOrder(1);
  item->iconRenderer = iconDisplay;

  // The middle of what the icon leaves free: for kEntry that runs from -0.36 to 1.8, so x = 0.72.
  GameObject* nameObject = Child(*buttonObject, "Name", {look.width * kIconShare / 2, 0, -0.01f});
  // The language's font brings its own base size: the label is scaled to fit.
  nameObject->transform().SetLocalScale({kNameScale, kNameScale, 1});
  engine::TextLabel* label = nameObject->AddComponent<engine::TextLabel>();
  label->SetFontSize(24);
  label->SetCharacterSize(kCharacterSize);
  label->SetAnchor(engine::TextPivot::Center);
  label->SetAlignment(engine::TextAlignment::Center);
  StringLabel* text = nameObject->AddComponent<StringLabel>();
  text->display = label;
  // As large in the second font set as in the main one.
  text->altFontSizeOverride = FontSwapper::kMainFontSize;
  item->nameDisplay = text;
  return root;
}

}  // namespace

ButtonListItem* ButtonListItem::Create() {
  return CreationHelper::Spawn<ButtonListItem>(TemplatePath, engine::Vector3::Zero());
}

ButtonListItem* ButtonListItem::CreateFilter() {
  return CreationHelper::Spawn<ButtonListItem>(FilterTemplatePath, engine::Vector3::Zero());
}

void ButtonListItem::RegisterTemplates() {
  engine::Resources::RegisterTemplate(std::string(TemplatePath), [] { return BuildEntry("ButtonListItem", kEntry); });
  engine::Resources::RegisterTemplate(std::string(FilterTemplatePath),
                                      [] { return BuildEntry("FilterButtonListItem", kFilterEntry); });
}

// Tier "3" gives the id "T3". The id and type are set even when the label or icon is gone, so
// presses still report correctly.
void ButtonListItem::SetTier(const std::string& tier) {
  if (StringLabel* label = nameDisplay.Get()) label->Refresh(kTierTextId, {tier});
  itemId = "T" + tier;
  if (engine::SpriteDisplay* icon = iconRenderer.Get()) icon->SetSprite(MenuSprites::GetTierSprite(tier));
  type = ButtonListItemType::FilterTier;
}

// Passing null detaches the button from its list, and drags then scroll nothing.
void ButtonListItem::SetRoller(Roller* roller) {
  if (MenuButton* live = button.Get()) live->roller = roller;
}

void ButtonListItem::PressedAction() {
  // Calling an empty std::function would throw, so an entry without an action ignores its press.
  if (pressedAction) pressedAction(type, itemId);
}
