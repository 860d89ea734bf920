/*
 * Builds the ranking window under its own transform and stores in its fields the parts it will
 * fill in later. The root takes a depth and a scale that turns pixels into menu units, so the code
 * below it lays out in pixels. Under it stand a shade across the screen and a body that carries
 * the rows, the progress bar, two captions and the close button. Rows get empty displays only,
 * while the backgrounds and trophies they can show are made once and kept on the window. It should
 * run once per window.
 */
#include "menu/menu_scene_ranking.h"

#include <memory>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_label.h"
#include "engine/world/game_object.h"
#include "map/ranking/ranking_window.h"
#include "menu/pictures/menu_pictures.h"
#include "menu/widgets/menu_button.h"
#include "menu/widgets/menu_button_flash.h"
#include "race/hud/hud_text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Laid out in the pixels of a 720-pixel-high screen, as the results screen.
constexpr float kLayoutScale = 10.0f / 720;
// Times the root's 10 / 720 this is about 0.139, equal to 1 / (0.1 * 72), the character size for
// text in unscaled menu units.
constexpr float kCharacterSize = 10;
// About 0.2 menu units after the root's scale.
constexpr float kTargetDepth = 15;
// In front of the results screen, behind the level-up popup and the dialogs.
constexpr float kDepth = -150;
// Rows 60 high at this pitch leave 10 between them.
constexpr float kRowHeight = 70;

GameObject* Child(Transform& parent, const std::string& name, Vector3 local) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetParent(&parent, false);
  object->transform().SetLocalPosition(local);
  return object;
}

// The colour goes on the display, not into the pixels as in Solid, so it would also tint a sprite
// set later.
engine::SpriteDisplay* Panel(GameObject& object, float width, float height, Color color) {
  engine::SpriteDisplay* display = object.AddComponent<engine::SpriteDisplay>();
  display->SetSprite(menu_pictures::Panel(object.name, width, height));
  display->SetColor(color);
  return display;
}

// A picture drawn in its own colour, so one display can switch between them.
std::shared_ptr<engine::Sprite> Solid(const std::string& name, float width, float height, Color color) {
  // One pixel covers ten layout units, so a 620 by 60 background takes a texture of just 62 by 6.
  constexpr float kPixelsPerUnit = 0.1f;
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  // The cast drops fractions: a side of 44 gives 4 pixels, which span 40 units, and a side under
  // 10 would give none.
  texture->width = static_cast<int>(width * kPixelsPerUnit);
  texture->height = static_cast<int>(height * kPixelsPerUnit);
  texture->pixels.assign(static_cast<size_t>(texture->width) * static_cast<size_t>(texture->height),
                         engine::ByteColor::FromColor(color));
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
  sprite->pixelsPerUnit = kPixelsPerUnit;
  return sprite;
}

// Leaves the text unset; Words adds a text id, and the rows' labels are stored on their item
// instead.
engine::TextLabel* Label(Transform& parent, const std::string& name, Vector3 local, int pixels,
                         engine::TextPivot pivot = engine::TextPivot::Center) {
  engine::TextLabel* label = Child(parent, name, local)->AddComponent<engine::TextLabel>();
  label->SetFontSize(pixels);
  label->SetCharacterSize(kCharacterSize);
  label->SetColor(Color::White());
  label->SetAnchor(pivot);
  label->SetAlignment(engine::TextAlignment::Center);
  return label;
}

void Words(Transform& parent, const std::string& name, Vector3 local, int pixels, const char* textId) {
  engine::TextLabel* label = Label(parent, name, local, pixels);
  HudText* text = label->gameObject().AddComponent<HudText>();
  text->id = textId;
  text->label = label;
}

}  // namespace

void BuildRankingWindow(RankingWindow& window) {
  Transform& root = window.transform();
  // The depth is in the parent's units: the scale set next applies to the children, not to this
  // place.
  root.SetLocalPosition({0, 0, kDepth});
  root.SetLocalScale(Vector3::One() * kLayoutScale);
  GameObject* shade = Child(root, "RankingShade", {0, 0, 10});
  Panel(*shade, 1400, 760, {0.02f, 0.03f, 0.08f, 0.85f});
  // Covers the whole layout with a collider that has no button. Its front face is at z 2.5 and the
  // close button's at -8.5, so a ray from the front meets the button first.
  shade->AddComponent<engine::BoxCollider>()->SetSize({1400, 760, kTargetDepth});

  GameObject* body = Child(root, "RankingBody", {0, 10, 0});
  Panel(*body, 700, 560, {0.12f, 0.14f, 0.22f, 1});
  // The shade is not under the body, so moving or scaling the body leaves the shade where it is.
  window.body = &body->transform();
  // The three backgrounds share one size, so a row keeps its shape whichever of them it shows; the
  // same goes for the trophies.
  window.inactiveBG = Solid("RankingBeaten", 620, 60, {0.25f, 0.27f, 0.32f, 1});
  window.activeBG = Solid("RankingToBeat", 620, 60, {0.55f, 0.2f, 0.2f, 1});
  window.playerBG = Solid("RankingPlayer", 620, 60, {0.2f, 0.55f, 0.3f, 1});
  window.trophyGold = Solid("TrophyGold", 44, 44, {0.95f, 0.8f, 0.2f, 1});
  window.trophySilver = Solid("TrophySilver", 44, 44, {0.75f, 0.77f, 0.8f, 1});
  window.trophyBronze = Solid("TrophyBronze", 44, 44, {0.7f, 0.45f, 0.25f, 1});

  GameObject* rows = Child(body->transform(), "RankingRows", {0, 40, -1});
  window.itemParent = &rows->transform();
  for (int i = 0; i < RankingWindow::kRows; ++i) {
    // For rows 0 to 4 this gives y 140, 70, 0, -70 and -140, centred on the parent. The 2 is the
    // middle index of five, so another row count needs another value.
    GameObject* object = Child(rows->transform(), "RankingRow" + std::to_string(i),
                               {0, (2 - i) * kRowHeight, 0});
    RankingWindowItem* item = object->AddComponent<RankingWindowItem>();
    item->underlay = object->AddComponent<engine::SpriteDisplay>();
    item->positionDisplay = Label(object->transform(), "Place", {-250, 0, -1}, 24);
    item->nameDisplay = Label(object->transform(), "Name", {-60, 0, -1}, 24);
    item->carDisplay = Label(object->transform(), "Car", {150, 0, -1}, 20);
    GameObject* trophy = Child(object->transform(), "Trophy", {270, 0, -1});
    item->trophyDisplay = trophy->AddComponent<engine::SpriteDisplay>();
    // Index 0 is the top row.
    window.items[static_cast<size_t>(i)] = item;
  }

  GameObject* track = Child(body->transform(), "RankingBarTrack", {0, -175, -1});
  Panel(*track, 560, 14, {0.3f, 0.3f, 0.35f, 1});
  // The fill grows from the track's left end.
  GameObject* pivot = Child(body->transform(), "RankingBar", {-280, -175, -2});
  // The track, 560 wide around x 0, begins at -280, where the pivot stands. The fill's middle is
  // 280 further right, so a pivot scale of 0.5 shows it from -280 to 0.
  Panel(*Child(pivot->transform(), "RankingBarFill", {280, 0, 0}), 560, 14, {0.35f, 0.65f, 1, 1});
  ProgressBar* progress = pivot->AddComponent<ProgressBar>();
  // The pivot is scaled, not the fill, which would shrink towards its own middle. Init records
  // nothing while mainBar is empty, so the first Set can still take the scale.
  progress->mainBar = &pivot->transform();
  window.bar = progress;

  GameObject* grats = Child(body->transform(), "RankingGrats", {0, 240, -1});
  Words(grats->transform(), "Label", {0, 0, 0}, 32, "ranking_grats");
  window.gratsGroup = grats;
  // Stands on the same spot as the other caption, so only one group should be active at a time;
  // that choice is left to the window.
  GameObject* plain = Child(body->transform(), "RankingTitle", {0, 240, -1});
  Words(plain->transform(), "Label", {0, 0, 0}, 32, "ranking_title");
  window.nonGratsGroup = plain;

  GameObject* close = Child(body->transform(), "RankingCloseButton", {0, -235, -1});
  engine::SpriteDisplay* face = Panel(*close, 220, 64, {0.2f, 0.65f, 0.3f, 1});
  Words(close->transform(), "Label", {0, 0, -1}, 26, "popup_ok");
  close->AddComponent<engine::BoxCollider>()->SetSize({220, 64, kTargetDepth});
  MenuButton* button = close->AddComponent<MenuButton>();
  // The press calls the window itself, so the method has to be one of RankingWindow's.
  button->control = &window;
  button->methodToCall = METHOD_NAME(RankingWindow, ButtonAction);
  button->actionName = "ranking_close";
  close->AddComponent<MenuButtonFlash>()->sprites.push_back(face);
}
