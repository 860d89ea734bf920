/*
 * Builds the pieces of a loading screen in code: the camera, texts, touch areas, the race's info
 * row and painted sprites. The pieces hang below a transform or object the caller passes in.
 * Camera and OnLayer both take their layer from Layer, so a tree run through OnLayer is one that
 * the camera draws. InfoRow hands RaceInfoDisplayGroup its references and spans, ready for SetInfo
 * to fill.
 */
#include "map/loader_layout.h"

#include <vector>

#include "engine/assets/texture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layer_mask.h"
#include "map/info/race_info_display_group.h"
#include "map/race_loader.h"
#include "menu/pictures/menu_pictures.h"
#include "text/string_label.h"
#include "text/string_manager.h"

namespace loader_layout {

// Looks the name up first, so a layer already carrying it keeps its own number; only an unknown
// name is given RaceLoader::kLayer.
int Layer() {
  int layer = engine::LayerMask::LayerIndex(RaceLoader::kLayerName);
  if (layer < 0) {
    engine::LayerMask::SetLayerName(RaceLoader::kLayer, RaceLoader::kLayerName);
    layer = RaceLoader::kLayer;
  }
  return layer;
}

engine::Camera* Camera(engine::Transform& parent, engine::Color background) {
  engine::GameObject* object = Child(parent, "LoaderCamera", {0, 0, -10});
  engine::Camera* camera = object->AddComponent<engine::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kHalfHeight);
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(100);
  camera->SetClearMode(engine::CameraClear::SolidColor);
  camera->SetBackgroundColor(background);
  camera->SetDepth(kCameraDepth);
  // One bit for the one layer, used for drawing and for events alike: layer 9 would give 512.
  // Objects on other layers are neither drawn nor touched through this camera.
  const int32_t mask = 1 << Layer();
  camera->SetCullingMask(mask);
  camera->SetEventMask(mask);
  return camera;
}

engine::TextLabel* Text(engine::GameObject& object, int pixels, engine::Color color) {
  engine::TextLabel* label = object.AddComponent<engine::TextLabel>();
  label->SetFontSize(pixels);
  label->SetCharacterSize(kCharacterSize);
  label->SetColor(color);
  label->SetAnchor(engine::TextPivot::Center);
  label->SetAlignment(engine::TextAlignment::Center);
  // In the current font already, so the text's own refresh keeps this size.
  label->SetFont(StringManager::CurrentFont());
  return label;
}

StringLabel* Words(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                   const std::string& textId) {
  engine::GameObject* object = Child(parent, name, local);
  Text(*object, pixels);
  StringLabel* words = object->AddComponent<StringLabel>();
  words->id = textId;
  return words;
}

void Touch(engine::GameObject& object, engine::Vector3 size) {
  engine::BoxCollider* collider = object.AddComponent<engine::BoxCollider>();
  collider->SetSize(size);
}

RaceInfoDisplayGroup* InfoRow(engine::Transform& parent, engine::Vector3 at, float unitsPerPixel) {
  engine::GameObject* row = Child(parent, "RaceInfoDisplays", at);
  // From here on the children are placed in row pixels: at 0.01 units per pixel, the span of 450
  // set below covers 4.5 units of the parent.
  row->transform().SetLocalScale({unitsPerPixel, unitsPerPixel, unitsPerPixel});
  RaceInfoDisplayGroup* displays = row->AddComponent<RaceInfoDisplayGroup>();
  // Text in row units: a pixel of text is a pixel of the row.
  const float characterSize = kCharacterSize / unitsPerPixel;
  // The distance and difficulty pictures come from the menus' pictures, a
  // menu unit big: their holders scale them to the row.
  const float pictureScale = 0.6f / unitsPerPixel;
  // Makes a group with its icon left of the middle and returns the object that DistributeGroups
  // moves. The picture goes out through the reference, for SetInfo to change later.
  auto group = [&](const char* name, engine::Ref<engine::SpriteDisplay>& picture, engine::Color tint, bool menuPicture) {
    engine::GameObject* object = Child(row->transform(), name, {0, 0, 0});
    engine::GameObject* icon = Child(object->transform(), "Icon", {-24, 0, 0});
    const float scale = menuPicture ? pictureScale : 1;
    icon->transform().SetLocalScale({scale, scale, 1});
    // Dividing by the scale cancels the icon's own: at 0.01 units per pixel a menu picture has
    // scale 60 and size 0.667, which is 40 row pixels again.
    picture = Panel(*icon, 40 / scale, 40 / scale, tint, 4);
    // The menus' own pictures are drawn at this size, not their own.
    picture->SetFillMode(engine::SpriteFill::Sliced);
    picture->SetSize({40 / scale, 40 / scale});
    return object;
  };
  // Each value from just right of its picture, so that a long one grows
  // away from it; the groups far enough apart for the longest word.
  auto text = [&](engine::GameObject& owner, const char* name) {
    engine::TextLabel* label = Text(*Child(owner.transform(), name, {0, 0, 0}), 14);
    // Replaces the size and anchor that Text has set, which are meant for text outside the scaled
    // row.
    label->SetCharacterSize(characterSize);
    label->SetAnchor(engine::TextPivot::MiddleLeft);
    return label;
  };
  // The premium pair is still widened by the first SetInfo: at 16:9 its ends move to -262.5 and
  // 262.5, while the row of three stays at 225.
  displays->withPremiumStartX = displays->withoutPremiumStartX = -225;
  displays->withPremiumEndX = displays->withoutPremiumEndX = 225;
  displays->distanceGroup = group("Distance", displays->distancePic, engine::Color::White(), true);
  displays->difficultyGroup = group("Difficulty", displays->difficultyPic, engine::Color::White(), true);
  engine::TextLabel* difficulty = text(*displays->difficultyGroup, "DifficultyText");
  displays->difficultyDisplay = difficulty->gameObject().AddComponent<StringLabel>();
  // Needed only as targets for group. The row keeps no reference to these two icons, so SetInfo
  // leaves their look alone.
  engine::Ref<engine::SpriteDisplay> cashIcon, premiumIcon;
  displays->cashRewardGroup = group("CashReward", cashIcon, {0.3f, 0.8f, 0.35f, 1}, false);
  displays->cashRewardDisplay = text(*displays->cashRewardGroup, "CashValue");
  displays->premiumRewardGroup = group("PremiumReward", premiumIcon, {0.95f, 0.8f, 0.2f, 1}, false);
  displays->premiumRewardDisplay = text(*displays->premiumRewardGroup, "PremiumValue");
  return displays;
}

// Reaches the children present at the time of the call, so it belongs after the tree is built;
// objects added later need a call of their own.
void OnLayer(engine::GameObject& root) {
  const int layer = Layer();
  root.layer = layer;
  for (engine::Transform* child : root.transform().Children()) OnLayer(child->gameObject());
}

// Paints a texture pixel by pixel, row after row from y = 0, and wraps the whole of it in a
// sprite. At 100 pixels per unit, a width of 64 comes out 0.64 units wide. The painter is a plain
// function pointer and can't capture anything, so variation has to come in through the seed.
std::shared_ptr<engine::Sprite> Drawn(const std::string& name, int width, int height, float pixelsPerUnit,
                                      engine::ByteColor (*paint)(int x, int y, int w, int h, uint32_t seed),
                                      uint32_t seed) {
  auto texture = std::make_shared<engine::Texture>();
  texture->name = name;
  texture->width = width;
  texture->height = height;
  texture->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          paint(x, y, width, height, seed);
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->texture = texture;
  sprite->rect = {0, 0, static_cast<float>(width), static_cast<float>(height)};
  sprite->pixelsPerUnit = pixelsPerUnit;
  return sprite;
}

}  // namespace loader_layout
