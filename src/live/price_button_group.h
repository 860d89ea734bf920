#pragma once
// The cash and premium buy buttons of a car screen. With both prices both
// buttons show with the "or" between them; with one, that button alone in
// the cash button's place; with none, the cash button in its free look.

#include "content/price.h"
#include "engine/math/vector3.h"
#include "engine/render/text_label.h"
#include "engine/world/component.h"
#include "engine/world/game_object.h"
#include "engine/world/object.h"

class PriceButtonGroup : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> cashButton;
  engine::Ref<engine::GameObject> premiumButton;
  engine::Ref<engine::GameObject> orObject;
  engine::Ref<engine::TextLabel> cashLabel;
  engine::Ref<engine::TextLabel> premiumLabel;

  // Where the scene placed both buttons, taken the first time only: a later
  // call would take a button SetPrice has moved for the one it placed.
  void Init();
  void SetActive(bool active) { gameObject().SetActive(active); }
  void SetPrice(const Price& price);

 private:
  bool positionsTaken = false;
  engine::Vector3 cashPosition;
  engine::Vector3 premiumPosition;
};
