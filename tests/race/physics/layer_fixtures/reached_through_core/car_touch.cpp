#include "core/m_touch_s_cam_controller.h"
