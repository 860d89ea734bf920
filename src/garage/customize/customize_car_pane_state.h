/*
 * Names the customisation pane's states; PaintDecals is the one showing the decals bar.
 */
#pragma once

#include <cstdint>

enum class CustomizeCarPaneState : int32_t { Main = 0, Customize = 1, PaintDecals = 2, Plate = 3 };
