#pragma once
// One friend's row in the gift centre's lists of donors (to thank) and of
// requesters (to answer). The list builder (SocialMedia::InitReturnData)
// sets who it is; the row keeps its two ticks, greys the sends a requester
// did not ask for, and marks a gift sent once the friend is among a finished
// send's recipients, storing it under the friend's id.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/event.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "menu/widgets/menu_button.h"

namespace engine {
class SpriteDisplay;
struct Texture;
}  // namespace engine

class ReturnFavorPlayerBox : public engine::Behaviour {
  CALLABLE_METHODS(ReturnFavorPlayerBox, engine::Behaviour, SendFuelCheck, SendPowerBoostCheck)

 public:
  static constexpr std::string_view typeName = "ReturnFavorPlayerBox";
  static constexpr const char* kPictureShader = "Unlit/Texture";

  // A row of the requester list.
  bool isRequester = false;
  engine::Ref<engine::SpriteDisplay> playerPictureMesh;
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
  engine::Ref<engine::SpriteDisplay> sendFuelGrayBtn;
  engine::Ref<engine::SpriteDisplay> sendPbGrayBtn;
  // The live and greyed send buttons of a requester row.
  engine::Ref<engine::GameObject> buttonSendFuel;
  engine::Ref<engine::GameObject> buttonSendPowerBoost;
  engine::Ref<engine::GameObject> buttonSendFuelGray;
  engine::Ref<engine::GameObject> buttonSendPowerBoostGray;
  bool initialised = false;

  // What the gift centre's last send was: fuel, or a power boost.
  static inline bool isSendingfuel = true;

  void SetPlayerName(const std::string& name);
  // The picture in the file; a drawn one when it cannot be read.
  void SetPlayerPicture(const std::string& file);
  void SetPlayerPicture(const std::shared_ptr<engine::Texture>& texture);
  // No picture came: one drawn from the friend's name.
  void SetGeneratedPicture();
  void Init();
  void InitSendButtons();
  void InitAskSendButtons();

  bool FuelTicked() const;
  bool PowerBoostTicked() const;
  bool FuelMarkedSent() const;
  bool PowerBoostMarkedSent() const;
  void ForceFuelCheck(bool state);
  void ForcePowerBoostCheck(bool state);
  void SendFuelCheck();
  void SendPowerBoostCheck();
  // `ids`: the recipients of a finished send, each followed by '|'.
  void SendSuccess(const std::string& ids);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool FuelGreyed() const;
  bool PowerBoostGreyed() const;
  void Check(bool fuel);
  void MarkSent(bool fuel);
  engine::Subscription itemWasSend;
};

// The requester rows' own part, with no behaviour of its own.
class ReturnAskPlayerBox : public engine::Behaviour {
 public:
  static constexpr std::string_view typeName = "ReturnAskPlayerBox";
};
