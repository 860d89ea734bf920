#pragma once
// The cash and premium buy buttons of a shop screen. With both prices both
// buttons show with the "or" between them; with one, that button alone in
// the cash button's place; with none, the cash button in its free look.
// The buttons' presses reach the screen by name: "BuyWithCashAction" and
// "BuyWithPremiumAction" on `control`.

#include "content/price.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/object.h"
#include "live/price_button.h"

class PriceButtonGroup : public engine::Behaviour {
  CALLABLE_METHODS(PriceButtonGroup, engine::Behaviour, BuyWithCashAction, BuyWithPremiumAction)

 public:
  engine::Ref<engine::Behaviour> control;
  engine::Ref<PriceButton> cashButton;
  engine::Ref<PriceButton> premiumButton;
  engine::Ref<engine::GameObject> orGameobject;
  engine::Vector3 cashButtonStartPos;
  engine::Vector3 premiumButtonStartPos;

  // Where the scene placed both buttons, taken the first time only: a later
  // call would take a button SetPrice has moved for the one it placed.
  void Init();
  void SetActive(bool active) { gameObject().SetActive(active); }
  void SetPrice(const Price& price);

  void BuyWithCashAction();
  void BuyWithPremiumAction();

 private:
  bool positionsTaken = false;
};
