/*
 * Builds the same "Prefabs/" path from a model id for spawning a model at the origin and for
 * checking its template.
 */
#include "race/physics/i_car_model.h"

#include <string>

#include "core/creation_helper.h"
#include "engine/math/vector3.h"

ICarModel* ICarModel::Spawn(std::string_view modelId) {
  return CreationHelper::Spawn<ICarModel>("Prefabs/" + std::string(modelId), engine::Vector3::Zero());
}

bool ICarModel::Exists(std::string_view modelId) {
  return CreationHelper::HasTemplate("Prefabs/" + std::string(modelId));
}
