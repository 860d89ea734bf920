#pragma once
// One entry of the achievement book: its id ("1" to "41"), whether it is
// reached in this game, and whether the online service confirmed it. Saved
// as the id and the two flags as "1" or "0", joined by "." ("5.1.0").

#include <string>
#include <string_view>
#include <utility>

#include "core/appendable.h"

class Achievement : public IAppendable {
 public:
  Achievement() = default;
  explicit Achievement(std::string id) : id(std::move(id)) {}

  // The unlock to the online service, which sends it when it may now.
  void TryReportToGameServices() const;

  std::string& AppendTo(std::string& builder) const override;
  // Split on "."; a flag is set only by "1", and a missing one is not.
  static Achievement Parse(std::string_view entry);

  std::string id;
  bool unlocked = false;
  bool reportedToServices = false;
};
