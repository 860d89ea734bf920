#pragma once
// Scenes and their loads, templates, text resources and the named handles of
// sprites, textures, fonts, clips and materials, the preferences store and the
// hold on the data folder. Uses world/ and math/.
// Include this header for the whole module, or its headers one by one.

#include "engine/assets/audio_clip.h"
#include "engine/assets/data_folder_lock.h"
#include "engine/assets/font.h"
#include "engine/assets/material.h"
#include "engine/assets/preferences.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/assets/sprite.h"
#include "engine/assets/texture.h"
