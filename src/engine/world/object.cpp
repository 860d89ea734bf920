/*
 * Numbers objects from 1 upward and marks the life token dead on destruction.
 */
#include "engine/world/object.h"

namespace engine {
namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : token(std::make_shared<LifeToken>()), instanceId(nextInstanceId++) {}

Object::~Object() { token->alive = false; }

}  // namespace engine
