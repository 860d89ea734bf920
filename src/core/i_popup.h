#pragma once
// A popup on the popup stack, as the menus hand it out clean to be filled.

#include <functional>
#include <string>
#include <vector>

#include "core/popup_button_params.h"

class IPopup {
 public:
  virtual ~IPopup() = default;

  // The back key may close it, running `onClose` (may be empty); starts the
  // entrance. Called first, before the texts and buttons.
  virtual void Init(std::function<void()> onClose) = 0;
  // As Init, but the back key does nothing while it is on top.
  virtual void Init() = 0;
  // The translation of a text id as the title / the body.
  virtual void SetLabel(const std::string& textId) = 0;
  // A ready text as the title, shown as written.
  virtual void SetLabelExplicit(const std::string& text) = 0;
  virtual void SetBody(const std::string& textId) = 0;
  // A ready text (colour mark-up allowed) as the body.
  virtual void SetBodyExplicit(const std::string& text) = 0;
  // A ready text as the body shown exactly as written: no mark-up and no
  // currency icons, for text from outside such as a friend's name.
  virtual void SetBodyPlain(const std::string& text) = 0;
  // One button per entry, in a centred row, in this order.
  virtual void SetButtons(std::vector<PopupButtonParams> buttons) = 0;
  // The character picture of a character popup.
  virtual void SetPic(const std::string& picId) = 0;
};
