#pragma once
// The offerwall: the player earns premium currency by completing offers, and
// the offerwall's service tells the game how much through a message carrying
// the amount as text. That amount comes from outside: it must read as a whole
// positive number and fit the balance, or it is refused (logged).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/world/component.h"
#include "engine/world/method_table.h"

class TapjoyManager : public engine::Behaviour {
  CALLABLE_METHODS(TapjoyManager, engine::Behaviour, OnCurrencyEarned)

 public:
  static constexpr std::string_view typeName = "TapjoyManager";

  // Creates the offerwall manager under the persistent anchor unless it exists.
  static void Init();
  static TapjoyManager* Instance();

  // The offerwall's message: credits the amount to the wallet and to the
  // lifetime total of premium currency earned.
  void OnCurrencyEarned(const std::string& amountText);

  // Premium currency credited so far in this run: wide enough for every
  // amount the wallet can take, however often it is spent and earned again.
  int64_t credited = 0;
};
