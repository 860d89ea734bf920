/*
 * Holds the shared policy addresses in a resettable static, made by default construction.
 */
#include "services/policy_links.h"

#include "engine/world/resettable_static.h"

PolicyLinks& PolicyLinks::Current() { return engine::ResettableStatic<PolicyLinks, PolicyLinks>(); }
