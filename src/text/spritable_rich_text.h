#pragma once
// The display under a RichStringLabel: shows a rich text in the current
// language's rich font, with each currency token ("[cash]", "[gold]", ...)
// replaced by three transparent letters and an icon placed over the first
// occurrence of each token. Icons live until the next SetText.

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/rich_text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"

struct IconTag {
  std::string pattern;
  // What stands in the text for the icon: it holds the icon's room unseen.
  std::string replacement;
  std::string templatePath;
};

class SpritableRichText : public engine::Behaviour {
 public:
  static constexpr std::string_view kPlaceholder = "<#ffffff00>ooo</color>";

  // The five currency tokens, in this order: cash, gold, white gold, black
  // cash, black gold.
  static std::vector<IconTag> DefaultIconTags();

  // Replaces every token and places one icon per token kind that occurs,
  // centred over the first placeholder of that kind and raised by a
  // twenty-fifth of the font size, scaled by fontSize / 50. The previous
  // text's icons go first. Without richText it logs an error and shows nothing.
  void SetText(std::string text);
  // Destroys every placed icon.
  void CleanupSprites();
  void Init() { initialised = true; }
  // As the editor's reset: the sprite objects among the children become
  // pics, and richText is taken from this object when not set.
  void Reset();

  // The game's icon templates at the five default paths, each one not
  // already registered.
  static void RegisterGameIconTemplates();

  std::vector<IconTag> iconTags = DefaultIconTags();
  std::vector<engine::Ref<engine::GameObject>> pics;
  engine::Ref<engine::RichTextLabel> richText;
  bool initialised = false;

 protected:
  void Awake() override { Init(); }
};
