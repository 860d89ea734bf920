#pragma once

#include "engine/component.h"

// Common base of the info-bar widgets; carries nothing of its own.
class NamespacedBehaviour : public engine::Behaviour {};
