/*
 * Gives the plug-in's text messages an object to arrive at and passes them on as a bool event.
 */
#include "services/network_state_receiver.h"

#include "engine/world/game_object.h"

void NetworkStateReceiver::EnsureExists() {
  // A repeated call stops here, so one message isn't raised by two receivers.
  if (engine::FindFirstComponent<NetworkStateReceiver>(true)) return;
  engine::GameObject* object = engine::GameObject::Create(std::string(objectName));
  if (!object) return;
  engine::DontDestroyOnLoad(object);
  object->AddComponent<NetworkStateReceiver>();
}

void NetworkStateReceiver::NetworkStateChange(const std::string& text) { onNetworkStateChangeEvent.Fire(text == "1"); }
