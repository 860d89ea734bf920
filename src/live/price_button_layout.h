#pragma once
// The price buttons' look on screens laid out in menu units: a face, the
// currency icon at its left and the amount beside it. The icon and the
// amount sit in a child laid out in hundredths of a unit, where the icon's
// 10-unit step for a long amount is a small one.

#include <string>

#include "core/currency_type.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/world/component.h"
#include "engine/world/method_table.h"
#include "engine/world/transform.h"

class PriceButton;
class PriceButtonGroup;

namespace price_parts {

struct ButtonLook {
  float width = 2.8f;
  float height = 0.8f;
  int pixels = 26;
  // The face's sorting order; the icon and the amount are drawn above it.
  int order = 0;
  // Where the icon and the amount sit, up from the middle.
  float contentY = 0;
};

// A button calling action on target by name.
PriceButton* Button(engine::Transform& parent, const std::string& name, engine::Vector3 local, const ButtonLook& look,
                    engine::Color color, CurrencyType currency, engine::Behaviour& target,
                    engine::MethodDelegate action, const std::string& actionName);

// The cash button (`cashName`) `spacing` left of the middle, the premium one
// (`premiumName`) as far right and "or" between them; they reach `control`
// through the group.
struct GroupLook {
  ButtonLook button;
  float spacing = 1.6f;
  engine::Color cashColor;
  engine::Color premiumColor;
  const char* cashName = "CashButton";
  const char* premiumName = "PremiumButton";
};
PriceButtonGroup* Group(engine::Transform& parent, const std::string& name, engine::Vector3 local,
                        const GroupLook& look, engine::Behaviour& control, const std::string& actionName);

}  // namespace price_parts
