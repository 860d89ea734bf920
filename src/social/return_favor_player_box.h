#pragma once
// One friend's row in the gift centre's lists of donors (to thank) and of
// requesters (to answer). The list builder (SocialMedia::InitReturnData)
// sets who it is; the row's own behaviour comes with the gift centre.

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "menu/widgets/menu_button.h"

class ReturnFavorPlayerBox : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "ReturnFavorPlayerBox";

  // A row of the requester list.
  bool isRequester = false;
  // The friend's name, from outside: shown without mark-up.
  engine::Ref<engine::TextLabel> playerName;
  std::string playerId;
  // The profile picture's file, once it came.
  std::optional<std::string> playerPicture;
  // The row's ticks: active = ticked.
  engine::Ref<engine::GameObject> sendFuelCheckbox;
  engine::Ref<engine::GameObject> sendPowerBoostCheckbox;
  engine::Ref<MenuButton> sendFuelBtn;
  engine::Ref<MenuButton> sendPowerBoostBtn;
  engine::Ref<engine::GameObject> fuelSentTxt;
  engine::Ref<engine::GameObject> powerBoostSentTxt;
  // The live and greyed send buttons of a requester row.
  engine::Ref<engine::GameObject> buttonSendFuel;
  engine::Ref<engine::GameObject> buttonSendPowerBoost;
  engine::Ref<engine::GameObject> buttonSendFuelGray;
  engine::Ref<engine::GameObject> buttonSendPowerBoostGray;
  bool initialised = false;

  // What the gift centre's last send was: fuel, or a power boost.
  static inline bool isSendingfuel = true;

  void SetPlayerName(const std::string& name);
  void SetPlayerPicture(const std::string& file);
  void Init();
};
