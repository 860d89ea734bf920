#pragma once

#include <string>

// A record that writes its saved text form into a text builder.
class IAppendable {
 public:
  virtual ~IAppendable() = default;
  virtual std::string& AppendTo(std::string& builder) const = 0;
};
