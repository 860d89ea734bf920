#pragma once
// The key-collection promotion: its slide-in window over every pane, the
// main screen's open button, and the dealer's reward group opening it.

namespace engine {
class Transform;
}
class MenuControl;

void BuildSocialPromotion(MenuControl& control, engine::Transform& windows);
