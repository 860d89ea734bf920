#pragma once
// A 3D text label that takes the current language's font, and its base size
// when the font changes. It follows a font change only when it refreshes.

#include <cstdint>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/object.h"

class FontLabel : public engine::Behaviour {
 public:
  // Takes the text label of its own object when display is not set.
  void Init();
  // The current font; the font size too when the font changes.
  virtual void Refresh();
  // Init, then a first Refresh unless one already ran.
  virtual void AutoInit();

  engine::Ref<engine::TextLabel> display;
  bool initialised = false;
  bool refreshed = false;
  // The size to use with the second font set in place of its base size; -1: none.
  int32_t altFontSizeOverride = -1;

 protected:
  void Awake() override { AutoInit(); }
};
