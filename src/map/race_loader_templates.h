#pragma once
// The race loading screens' object templates, laid out in code until
// packaged screens replace them, the boss strip both boss screens show, and
// the bosses' pictures the strips and the boss screen load.

#include "engine/math/vector3.h"
#include "engine/world/transform.h"

class TierBossProgressIndicator;

namespace race_loader_templates {

// Both screens' templates and the bosses' pictures, unless registered.// Both screens' templates and the bosses' pictures.
void Register();

// The strip of four boss boxes with their step rows and the padlocks between.
TierBossProgressIndicator* BuildBossStrip(engine::Transform& parent, engine::Vector3 at);

}  // namespace race_loader_templates
