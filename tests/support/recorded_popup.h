#pragma once
// A popup that records how it was filled: its title, body, picture and
// buttons, and whether the back key may close it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/i_popup.h"

class RecordedPopup final : public IPopup {
 public:
  explicit RecordedPopup(bool bigCharacter) : bigCharacter(bigCharacter) {}

  void Init(std::function<void()> onClose) override {
    initialised = true;
    backCloses = true;
    closeAction = std::move(onClose);
  }
  void Init() override { initialised = true; }
  void SetLabel(const std::string& textId) override { labelId = textId; }
  void SetLabelExplicit(const std::string& text) override { labelText = text; }
  void SetBody(const std::string& textId) override { bodyId = textId; }
  void SetBodyExplicit(const std::string& text) override { bodyText = text; }
  void SetBodyPlain(const std::string& text) override {
    bodyText = text;
    plainBody = true;
  }
  void SetButtons(std::vector<PopupButtonParams> list) override { buttons = std::move(list); }
  void SetPic(const std::string& id) override { picId = id; }

  // Presses the button of that label; false when there is none.
  bool Press(const std::string& label) const {
    for (const PopupButtonParams& button : buttons) {
      if (button.labelId != label) continue;
      if (button.action) button.action();
      return true;
    }
    return false;
  }
  std::vector<std::string> ButtonLabels() const {
    std::vector<std::string> labels;
    for (const PopupButtonParams& button : buttons) labels.push_back(button.labelId);
    return labels;
  }

  bool bigCharacter;
  // Init was called: the back key closes it, running closeAction.
  bool initialised = false;
  bool backCloses = false;
  std::function<void()> closeAction;
  std::string labelId;
  std::string labelText;
  std::string bodyId;
  std::string bodyText;
  // Shown as written, no mark-up.
  bool plainBody = false;
  std::string picId;
  std::vector<PopupButtonParams> buttons;
};
