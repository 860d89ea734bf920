// The popups' texts in every language laid out in the popups' own text
// slots (the title, the body and a button's caption, as the templates make
// them): a translation fits where its English text fits, in lines and in
// width, so nothing runs out of its popup in another language.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "content/file_manager.h"
#include "engine/assets/resources.h"
#include "engine/render/rich_text_label.h"
#include "engine/world/game_object.h"
#include "menu/popups/popup_button.h"
#include "menu/popups/popup_manager.h"
#include "support/engine_fixture.h"
#include "text/string_manager.h"

namespace {

struct Slot {
  std::string name;
  engine::RichTextLabel::Settings settings;
  int lines = 1;
};

Slot SlotOf(const engine::GameObject& root, const std::string& objectName) {
  Slot slot{objectName, {}, 1};
  for (engine::RichTextLabel* label : root.GetComponentsInChildren<engine::RichTextLabel>(true))
    if (label->gameObject().name == objectName) {
      slot.settings.fontSize = label->fontSize();
      slot.settings.rectSize = label->rectSize();
      slot.settings.wordWrapping = label->wordWrapping();
      slot.settings.alignment = label->alignment();
      slot.lines = std::max(1, static_cast<int>(std::lround(label->rectSize().y / (label->fontSize() * 1.2f))));
      return slot;
    }
  ADD_FAILURE() << root.name << " has no text " << objectName;
  return slot;
}

bool Fits(const std::string& text, const Slot& slot) {
  const engine::RichTextInfo info = engine::RichTextLabel::Layout(text, slot.settings);
  if (info.lineCount > slot.lines) return false;
  for (const engine::RichLineInfo& line : info.lineInfo)
    if (line.width > slot.settings.rectSize.x + 0.5f) return false;
  return true;
}

bool ShownInPopups(const std::string& id) {
  // The friend requests' popups.
  static const std::vector<std::string> social = {
      "limit_reach_send", "limit_reach_request", "already_received_fuel", "already_received_boost",
      "already_received_key", "key_already_sent", "fc_face_ppup_request_received_1",
      "fc_face_ppup_request_received_btn_1", "fc_face_ppup_request_received_btn_2", "fc_face_ppup_key_received_1",
      "fc_face_ppup_key_received_2", "fc_ppup_succ_6", "fc_face_btn_3", "update_car_already_own"};
  return id.starts_with("popup_") || id.starts_with("tutorial_") || id == "no_video" ||
         std::find(social.begin(), social.end(), id) != social.end();
}

// The slot a text goes in: titles are the ids named so, the other texts in
// capitals are captions, sentences go in the body.
std::string SlotFor(const std::string& id, const std::string& english) {
  if (std::any_of(english.begin(), english.end(), [](unsigned char c) { return std::islower(c); })) return "Body";
  return id.ends_with("_label") ? "Label" : "button";
}

class PopupTextsFitTest : public EngineTest {};

TEST_F(PopupTextsFitTest, EveryTranslationFitsThePopupSlotsItsEnglishTextFits) {
  PopupManager::RegisterTemplates();
  std::vector<Slot> slots;
  // The character popup's text column is the narrower one.
  if (engine::GameObject* popup = engine::Resources::Instantiate(PopupManager::CharacterPopupPath)) {
    slots.push_back(SlotOf(*popup, "Label"));
    slots.push_back(SlotOf(*popup, "Body"));
  }
  if (engine::GameObject* button = engine::Resources::Instantiate(PopupButton::GreyButtonPath))
    slots.push_back(SlotOf(*button, "Label"));
  ASSERT_EQ(slots.size(), 3u);
  slots[2].name = "button";

  const auto table = [](std::string_view code) {
    std::optional<FileManager::TranslationTable> t =
        FileManager::ParseTranslationFile(std::string(StringManager::kTranslationPath) + std::string(code));
    EXPECT_TRUE(t) << code;
    return t ? *t : FileManager::TranslationTable{};
  };
  const FileManager::TranslationTable english = table("en");
  size_t checked = 0;
  for (std::string_view code : StringManager::supportedLangs) {
    const FileManager::TranslationTable texts = table(code);
    for (const auto& [id, englishText] : english) {
      if (!ShownInPopups(id) || !texts.contains(id)) continue;
      // Format items filled with a likely value, as the popups show them.
      const std::string filled = StringManager::FormatText(texts.at(id), {FormatArgument("1 250"), FormatArgument("gold"),
                                                                          FormatArgument("250"), FormatArgument("cash")});
      const std::string englishFilled = StringManager::FormatText(
          englishText, {FormatArgument("1 250"), FormatArgument("gold"), FormatArgument("250"), FormatArgument("cash")});
      for (const Slot& slot : slots) {
        if (slot.name != SlotFor(id, englishText) || !Fits(englishFilled, slot)) continue;
        ++checked;
        EXPECT_TRUE(Fits(filled, slot)) << code << " " << id << ": \"" << filled << "\" does not fit the popup's "
                                        << slot.name << " as the English does";
      }
    }
  }
  EXPECT_GT(checked, 300u);
}

}  // namespace
