#pragma once

#include "engine/world/component.h"

// Common base of the info-bar widgets; carries nothing of its own.
class NamespacedBehaviour : public engine::Behaviour {};
