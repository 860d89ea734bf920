#pragma once
// The stand-in ad network's full-window card: what a shown ad looks like on
// this machine. It covers the game (no touch or key gets under it) and
// closes on a click anywhere or on Escape.

#include <functional>
#include <string>
#include <string_view>

#include "engine/world/component.h"

namespace platform {

class StandInAdCard : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "StandInAdCard";
  static constexpr std::string_view kAdText = "Advertisement";

  // A new card on its own object that survives scene loads, showing `text`;
  // `closed` runs once, when the player closes it.
  static StandInAdCard* Open(std::function<void()> closed, std::string_view text = kAdText);
  // Takes the card away without a close (the network took the ad back).
  void Remove();

 protected:
  void Update() override;
  void OnGUI() override;
  void OnDestroy() override;

 private:
  void Close();
  std::function<void()> closed;
  std::string text;
};

}  // namespace platform
