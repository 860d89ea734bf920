/*
 * Copies the root's world position each frame and leaves rotation alone. The tag is looked up only
 * in Start.
 */
#include "race/camera/follow_player.h"

#include "engine/world/game_object.h"

void FollowPlayer::Start() {
  if (playerRoot) return;
  if (engine::GameObject* player = engine::GameObject::FindWithTag("Player")) playerRoot = &player->transform();
}

void FollowPlayer::Update() {
  if (engine::Transform* root = playerRoot.Get()) transform().SetPosition(root->position());
}
