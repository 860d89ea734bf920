#pragma once
// A text builder is a std::string; these return it so calls chain.

#include <string>

#include "core/appendable.h"
#include "engine/world/utf8.h"

class StringBuilderExtensions {
 public:
  // The last character, all of its bytes (see engine/world/utf8.h).
  static std::string& RemoveLast(std::string& builder) {
    builder.erase(engine::utf8::LastCharacterStart(builder));
    return builder;
  }
  static std::string& Clear(std::string& builder) {
    builder.clear();
    return builder;
  }
  static std::string& AppendExtended(std::string& builder, const IAppendable& item) {
    return item.AppendTo(builder);
  }
};
