#pragma once
// The race scene's cameras: the intro shots and the start-line rig, the
// chase camera and its close variant with the zone that swaps them, and the
// two end cameras at the finish line, all wired into the director.

class Car;
class RaceCameraControl;

namespace engine {
class Transform;
}

// Builds the camera objects and sets the director's scene values. The
// director's object is the parent of the start-line pivot.
void BuildRaceCameraScene(RaceCameraControl& director, Car& playerCar, Car& opponentCar,
                          engine::Transform& finishLine);
