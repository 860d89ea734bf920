/*
 * Sets up one polling object and turns each Escape press it sees in Update into an EscapeEvent
 * call to the subscribers. Create may be called repeatedly.
 */
#include "core/device/escape_button_listener.h"

#include <string>

#include "core/persistent_anchor.h"
#include "engine/engine.h"
#include "engine/world/game_object.h"
#include "engine/input/input.h"
#include "platform/device_facts.h"

void EscapeButtonListener::Create() {
  static const bool resetRegistered = [] {
    // Without this handler a reset would leave created true, and the next Create would return
    // without making a listener.
    engine::Engine::AddResetHandler([] {
      created = false;
      EscapeEvent.Clear();
    });
    return true;
  }();
  (void)resetRegistered;
  if (created || platform::DeviceFacts::Current().Platform() == platform::PlatformKind::IOS) return;
  engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
  if (!object) return;
  object->transform().SetParent(&PersistentAnchor::Get());
  object->AddComponent<EscapeButtonListener>();
  created = true;
}

void EscapeButtonListener::Update() {
  if (engine::Input::WasKeyPressed(engine::KeyboardKey::Escape)) EventExtensions::Fire(EscapeEvent);
}
