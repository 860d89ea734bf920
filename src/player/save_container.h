#pragma once
// The save container: one compact JSON object whose members are the save's
// sections, in their order, each a JSON string or null. It is the text under
// the preference "Main" and the content of the cloud saved game "Main".
//
// Reading is strict, because the text comes from storage and from the cloud:
// anything but one object of texts and nulls is refused with the reason, and
// no nesting is ever followed. A member given twice keeps its first place and
// its last value. Writing never fails: bytes that are not UTF-8 are written as
// U+FFFD.

#include <optional>
#include <string>
#include <string_view>

#include "core/ordered_dictionary.h"

class SaveContainer {
 public:
  // Section key to section text; a section may be null.
  using Sections = OrderedDictionary<std::string, std::optional<std::string>>;

  static std::optional<Sections> Parse(std::string_view text, std::string& error);

  // What a text that Parse refuses still holds: the sections that stand
  // whole before its first fault, in order. `cutShort` is true when that
  // fault is the end of an object of sections (the text was cut), rather
  // than a wrong byte or a value that is not a text.
  struct Salvage {
    Sections sections;
    bool cutShort = false;
  };
  static Salvage SalvageDamaged(std::string_view text);
  static bool IsValid(std::string_view text);
  static std::string Write(const Sections& sections);

  // The container that a conflict message of the other platform's cloud store
  // carries: the object under its member "Main", which must have the
  // container's shape. Empty, with the reason, when there is none.
  static std::string FromConflictMessage(std::string_view text, std::string& error);
};
