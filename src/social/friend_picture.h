#pragma once
// A friend's picture when the network gives none: a card in a colour of the
// friend's id with the first letter of the name, so rows tell friends apart.

#include <memory>
#include <string>

#include "engine/assets/texture.h"

std::shared_ptr<engine::Texture> FriendPicture(const std::string& id, const std::string& name);
