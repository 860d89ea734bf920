#pragma once
// The privacy-policy screen, laid out as the loading screen is (10 units
// high, text for 720 pixels) and drawn over it by the loading screen's
// camera: a panel with the title, the introduction and its start button,
// the download's bar, the error line, the paragraphs' scroll view with its
// bar, and the close button; its own touch dispatcher on that camera.

namespace engine {
class Camera;
}  // namespace engine

class PrivacyPolicy;

PrivacyPolicy* BuildPrivacyPolicy(engine::Camera& camera);
