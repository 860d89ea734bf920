#pragma once
// The car models until packaged art replaces them: each model id gets a car
// built of boxes, with the named parts a model carries (paint renderers
// "Body_...", front wheels "Wheel_L" and "Wheel_R" in their steering groups,
// rear wheels, the body group with its interior, glass, driver, plate, lights
// and flares, nitro and dust slots, the results screen's drive states). With
// them come the body animation's tuning "Prefabs/ModelAnimData", the body
// kits under "PartGroups/Kits/", the "NitroFlame" effect, the race glass
// "CarWindowsRace", the paint shaders' properties and the decals' textures.

#include <string>
#include <string_view>
#include <vector>

namespace car_model_templates {

// The model ids the shipped content names (cars and the daily races' police car).
const std::vector<std::string>& ModelIds();
// The body kits' paths under "PartGroups/" that the shipped content names.
std::vector<std::string> KitPaths();

// Registers everything above that nothing has registered yet; again is harmless.
void Register();
// One model template under "Prefabs/" + modelId, unless registered.
void RegisterModel(std::string_view modelId);

}  // namespace car_model_templates
