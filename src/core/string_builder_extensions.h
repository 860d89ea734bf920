#pragma once
// A text builder is a std::string; these return it so calls chain.

#include <string>

#include "core/appendable.h"

class StringBuilderExtensions {
 public:
  static std::string& RemoveLast(std::string& builder) {
    if (!builder.empty()) builder.pop_back();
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
