#pragma once
// The pieces the car screens' builders share, over the menus' common parts:
// text-id labels, buttons, badges, previous / next choosers, the figures with
// the rating, the cash and premium prices, and the delivery countdown with its
// skip button. Laid out in menu units.

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/text_alignment.h"
#include "engine/world/game_object.h"
#include "engine/world/method_table.h"
#include "engine/world/transform.h"

class DeliveryButtonGroup;
class OptionCycler;
class PriceButtonGroup;
class RichStringLabel;
class StatDisplayGroup;
class StringLabel;
class ToggleMenuButton;

namespace car_parts {

inline const engine::Color kButtonColor{0.15f, 0.45f, 0.8f, 1};
inline const engine::Color kCashColor{0.2f, 0.6f, 0.3f, 1};
inline const engine::Color kPremiumColor{0.85f, 0.65f, 0.15f, 1};
inline const engine::Color kArrowColor{0.9f, 0.9f, 0.95f, 1};
inline const engine::Color kBoxColor{0.08f, 0.1f, 0.18f, 0.85f};
inline const engine::Color kStampColor{0.85f, 0.2f, 0.2f, 1};

// A label that shows a text id's text, with parameters when asked.
StringLabel* Words(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                   const std::string& textId, engine::TextPivot pivot = engine::TextPivot::Center);

// A rich-text label with its currency tokens drawn as icons, one line of
// `width` units, filled by the screen.
RichStringLabel* RichWords(engine::Transform& parent, const std::string& name, engine::Vector3 local, int pixels,
                           float width);

// A panel that calls the action by name, with a text id's caption unless empty.
engine::GameObject* Button(engine::Transform& parent, const std::string& name, engine::Vector3 local, float width,
                           float height, engine::Color color, const std::string& textId, engine::Behaviour& target,
                           engine::MethodDelegate action, const std::string& actionName);

// A badge, hidden until the screen shows it: a panel with a text id's caption
// (the child labelName).
engine::GameObject* Badge(engine::Transform& parent, const std::string& name, engine::Vector3 local, float width,
                          float height, engine::Color color, const std::string& labelName, int pixels,
                          const std::string& textId);

// A button shown or not, enabled or not, whose caption says which.
ToggleMenuButton* ToggleButton(engine::Transform& parent, const std::string& name, engine::Vector3 local, float width,
                               float height, engine::Color color, const std::string& enabledText,
                               const std::string& disabledText, engine::Behaviour& target,
                               engine::MethodDelegate action, const std::string& actionName);

// A name between two arrows; the arrows call the cycler by name.
OptionCycler* Cycler(engine::Transform& parent, const std::string& name, engine::Vector3 local, float halfWidth,
                     int pixels, const std::string& actionName);

// The four figures as labelled bars, and the rating under them. With
// `withChanges` each figure previews a change (a gain or a loss on its bar
// and as a number) and the rating the one it would become.
StatDisplayGroup* Stats(engine::Transform& parent, engine::Vector3 local, bool withChanges = false);

// The cash and the premium price buttons ("CashButton", "PremiumButton")
// with "or" between them, calling the pane's "BuyWithCashAction" and
// "BuyWithPremiumAction", tutorial tag actionName.
PriceButtonGroup* Prices(engine::Transform& parent, engine::Vector3 local, engine::Behaviour& pane,
                         const std::string& actionName);

// A delivery's countdown beside its premium skip button ("SkipButton"),
// calling the pane's "SkipDeliveryAction".
DeliveryButtonGroup* Delivery(engine::Transform& parent, engine::Vector3 local, engine::Behaviour& pane);

}  // namespace car_parts
