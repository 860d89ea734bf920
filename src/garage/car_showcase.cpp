#include "garage/car_showcase.h"

#include "engine/render/camera.h"
#include "engine/world/game_object.h"

void CarShowcase::SetActive(bool active) {
  if (active)
    ++activeRequests;
  else if (activeRequests > 0)
    --activeRequests;
  if (stage) stage->SetActive(activeRequests > 0);
}

engine::Camera* CarShowcase::GetCurrentCamera() const {
  return rigCameras.empty() ? nullptr : rigCameras.front().Get();
}
