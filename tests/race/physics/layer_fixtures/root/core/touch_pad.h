#pragma once
#include "engine/render/camera.h"
