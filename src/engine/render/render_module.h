#pragma once
// Cameras, the screen, clip areas, renderers, sprites, text labels, lights,
// particles and the tweens of what they draw. Uses animation/, assets/, world/ and math/.
// Include this header for the whole module, or its headers one by one.

#include "engine/render/camera.h"
#include "engine/render/cameras.h"
#include "engine/render/clip_area.h"
#include "engine/render/draw_tweens.h"
#include "engine/render/light.h"
#include "engine/render/lightmap_settings.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/presentation.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/rich_text_label.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_display.h"
#include "engine/render/text_alignment.h"
#include "engine/render/text_label.h"
