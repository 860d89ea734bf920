#include "services/first_session_analytics_timer.h"

#include "engine/world/time.h"

void FirstSessionAnalyticsTimer::Update() { elapsed += engine::Time::unscaledDeltaTime(); }
