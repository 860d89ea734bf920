#pragma once
// Developer aid: turns a font's character list (one "code point: name" line
// per character, the code point in decimal) into the text of those
// characters, to check a font covers a language.

#include <optional>
#include <string>
#include <string_view>

#include "engine/world/component.h"

class FontUnicodeParser : public engine::Behaviour {
 public:
  // The characters of the lines in order, UTF-8. Blank lines are skipped;
  // a line whose start is not a code point makes the whole list nothing.
  static std::optional<std::string> Parse(std::string_view list);

  // Set in the scene: the text of the character list.
  std::string textAsset;
  // What the last start built; empty when it failed.
  std::string characters;

 protected:
  void Start() override;
};
