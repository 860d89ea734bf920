/*
 * Shows rich text with coin icons laid over transparent placeholder letters. SetText removes the
 * old icons, swaps tokens for placeholders, spawns an icon for each kind found, and then lays the
 * text out. Icons are positioned last, because their places come from the laid-out character
 * boxes. The pics list carries the icons from one call to the next so that CleanupSprites can
 * destroy them. The drawn templates are registered when SetText first finds one lacking.
 */
#include "text/spritable_rich_text.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/creation_helper.h"
#include "core/debug.h"
#include "engine/assets/resources.h"
#include "engine/assets/texture.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_display.h"
#include "engine/world/utf8.h"
#include "engine/world/transform.h"
#include "text/string_manager.h"

namespace {

// Characters before a byte offset of the text, counted as the label counts them.
int CodePointIndex(std::string_view text, size_t byteOffset) {
  // Byte offsets and character positions part ways after non-ASCII text: in "é[cash]" the token
  // starts at byte 2 but at character 1.
  return static_cast<int>(engine::utf8::Length(text.substr(0, std::min(byteOffset, text.size()))));
}

// The icons as coins of the currency's colour: they sit where three letters
// would, a little less tall than a letter box so they stand clear of the
// line above and below.
constexpr float kIconPixels = 48;
constexpr float kIconUnitsAtSize50 = 44;

// Paints a filled disc with a rim four pixels wide on a transparent square. With size 48 the
// centre is 23.5, the outer radius 24 and the inner 20. Pixel (0, 23) has a squared distance of
// 552.5, between 400 and 576, so it takes the rim colour; the corner has 1104.5 and stays
// transparent.
engine::Texture Coin(const std::string& name, engine::ByteColor face, engine::ByteColor rim) {
  const int size = static_cast<int>(kIconPixels);
  engine::Texture texture{name, size, size};
  texture.pixels.resize(static_cast<size_t>(size) * static_cast<size_t>(size), engine::ByteColor{0, 0, 0, 0});
  const float centre = static_cast<float>(size - 1) / 2, outer = static_cast<float>(size) / 2, inner = outer - 4;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float dx = static_cast<float>(x) - centre, dy = static_cast<float>(y) - centre;
      const float d2 = dx * dx + dy * dy;
      if (d2 > outer * outer) continue;
      texture.pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] =
          d2 > inner * inner ? rim : face;
    }
  return texture;
}

// Carries an icon from spawning to positioning, within one SetText call, since the layout is not
// known until the text has been set.
struct Placed {
  engine::GameObject* icon;
  engine::Vector3 templateScale;
  int firstCodePoint;  // where the placeholder starts in the shown text
};

}  // namespace

std::vector<IconTag> SpritableRichText::DefaultIconTags() {
  const std::string placeholder(kPlaceholder);
  return {
      {"[cash]", placeholder, "Prefabs/Icons/IconCash"},
      {"[gold]", placeholder, "Prefabs/Icons/IconGold"},
      {"[gowh]", placeholder, "Prefabs/Icons/IconGoldWhite"},
      {"[cabl]", placeholder, "Prefabs/Icons/IconBlackCash"},
      {"[gobl]", placeholder, "Prefabs/Icons/IconBlackGold"},
  };
}

void SpritableRichText::CleanupSprites() {
  for (const engine::Ref<engine::GameObject>& pic : pics)
    if (pic) engine::Destroy(pic.Get());
  // Emptied after the destroy calls so that the next SetText starts a fresh list.
  pics.clear();
}

void SpritableRichText::SetText(std::string text) {
  initialised = true;
  // Runs before the label check, so the old icons go even when there is no label to show the new
  // text.
  CleanupSprites();
  engine::RichTextLabel* label = richText.Get();
  if (!label) {
    Debug::LogError("SpritableRichText: no rich-text label to show \"" + text + "\"", this);
    return;
  }
  // A change of language reaches this label here, at its next SetText, and an unchanged font is
  // not set again.
  if (label->font() != StringManager::CurrentRichFont()) label->SetFont(StringManager::CurrentRichFont());

  // One pass over the text replaces every token and notes where the first of
  // each kind lands. Placing by the laid-out position of that spot keeps an
  // icon on its placeholder whatever markup or other tokens come before it.
  std::string shown;
  shown.reserve(text.size());
  // Runs parallel to iconTags; an entry without a value means that token does not occur and gets
  // no icon.
  std::vector<std::optional<size_t>> firstAt(iconTags.size());
  for (size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (size_t tag = 0; tag < iconTags.size(); ++tag) {
      const IconTag& iconTag = iconTags[tag];
      // An empty pattern would match everywhere without moving i forward, and the loop would never
      // end. Where two patterns match at the same spot, the earlier tag wins.
      if (iconTag.pattern.empty() || text.compare(i, iconTag.pattern.size(), iconTag.pattern) != 0) continue;
      // The offset is into the output, not the input, because earlier replacements have already
      // shifted the text.
      if (!firstAt[tag]) firstAt[tag] = shown.size();
      shown += iconTag.replacement;
      i += iconTag.pattern.size();
      replaced = true;
      break;
    }
    if (!replaced) shown += text[i++];
  }

  std::vector<Placed> placed;
  for (size_t tag = 0; tag < iconTags.size(); ++tag) {
    if (!firstAt[tag]) continue;
    if (!engine::Resources::HasTemplate(iconTags[tag].templatePath)) RegisterGameIconTemplates();
    engine::GameObject* icon = CreationHelper::SpawnLocal(iconTags[tag].templatePath, nullptr, engine::Vector3::Zero());
    if (!icon) continue;
    // Read before parenting and scaling, so the later resize starts from the template's own scale.
    const engine::Vector3 templateScale = icon->transform().localScale();
    icon->transform().SetParent(&transform(), false);
    icon->transform().SetLocalPosition(engine::Vector3::Zero());
    // Drawn with its text: over what the text is drawn over.
    if (const auto* text = GetComponent<engine::Renderer>())
      for (engine::SpriteDisplay* face : icon->GetComponentsInChildren<engine::SpriteDisplay>())
        face->SetSortingOrder(std::max(face->sortingOrder(), text->sortingOrder()));
    placed.push_back({icon, templateScale, CodePointIndex(shown, *firstAt[tag])});
    pics.emplace_back(icon);
  }

  label->SetText(shown);
  // The character boxes are read right after this, so the layout has to match the new text by
  // then.
  label->RebuildLayout();
  const engine::RichTextInfo& info = label->textInfo();
  const float size = label->fontSize();
  for (const Placed& p : placed) {
    // The placeholder opens with a colour tag, so the first laid-out character at or after its
    // start is its first "o". In "Pay [cash]" the placeholder starts at 4 and, after the eleven
    // characters of the tag, that letter is at 15.
    size_t first = 0;
    while (first < info.characterInfo.size() && info.characterInfo[first].index < p.firstCodePoint) ++first;
    if (first >= info.characterInfo.size()) continue;
    // Two further on is the third "o"; the limit keeps the index inside a shorter layout.
    const size_t last = std::min(first + 2, info.characterInfo.size() - 1);
    const engine::Vector3 centre = (info.characterInfo[first].bottomLeft + info.characterInfo[last].topRight) / 2.0f;
    // At size 50 the icon is raised 2 units and keeps its template scale; at size 25 it is raised
    // 1 unit and halved.
    p.icon->transform().SetLocalPosition(centre + engine::Vector3{0, 2 * size / 50, 0});
    p.icon->transform().SetLocalScale(p.templateScale * (size / 50));
  }
}

void SpritableRichText::Reset() {
  // Clears without destroying, because the same objects may be collected again from the children
  // below. Whatever is collected is destroyed by the next CleanupSprites, even a sprite child that
  // SetText did not place.
  pics.clear();
  for (engine::Transform* child : transform().Children())
    if (child->gameObject().GetComponent<engine::SpriteDisplay>()) pics.emplace_back(&child->gameObject());
  if (!richText) richText = GetComponent<engine::RichTextLabel>();
}

void SpritableRichText::RegisterGameIconTemplates() {
  struct Icon {
    const char* path;
    const char* sprite;
    engine::ByteColor face;
    engine::ByteColor rim;
  };
  static constexpr Icon kIcons[] = {
      {"Prefabs/Icons/IconCash", "Sprites/Icons/Cash", {60, 175, 70, 255}, {20, 90, 30, 255}},
      {"Prefabs/Icons/IconGold", "Sprites/Icons/Gold", {245, 170, 30, 255}, {150, 90, 10, 255}},
      {"Prefabs/Icons/IconGoldWhite", "Sprites/Icons/GoldWhite", {240, 240, 235, 255}, {150, 150, 140, 255}},
      {"Prefabs/Icons/IconBlackCash", "Sprites/Icons/BlackCash", {35, 60, 40, 255}, {10, 10, 10, 255}},
      {"Prefabs/Icons/IconBlackGold", "Sprites/Icons/BlackGold", {70, 50, 20, 255}, {10, 10, 10, 255}},
  };
  for (const Icon& icon : kIcons) {
    // A template registered earlier under this path stays in use, and no picture is drawn for it.
    if (engine::Resources::HasTemplate(icon.path)) continue;
    engine::Sprite picture;
    picture.rect = engine::Rect{0, 0, kIconPixels, kIconPixels};
    picture.texture = engine::Resources::RegisterTexture(std::string(icon.sprite) + "Texture",
                                                         Coin(icon.sprite, icon.face, icon.rim));
    // Drawn for text of size 50, the size the icons are scaled from.
    picture.pixelsPerUnit = kIconPixels / kIconUnitsAtSize50;
    std::shared_ptr<engine::Sprite> sprite = engine::Resources::RegisterSprite(icon.sprite, picture);
    const std::string path = icon.path;
    // The captures are copies because the template function outlives this loop; its shared pointer
    // also keeps the sprite alive.
    engine::Resources::RegisterTemplate(path, [path, sprite] {
      // The object is named after the last path segment: "Prefabs/Icons/IconCash" gives
      // "IconCash".
      engine::GameObject* object = engine::GameObject::Create(path.substr(path.rfind('/') + 1));
      if (!object) return object;
      object->AddComponent<engine::SpriteDisplay>()->SetSprite(sprite);
      return object;
    });
  }
}
