/*
 * Shows or hides a window by switching its own object.
 */
#include "menu/control/window.h"

#include "engine/world/game_object.h"

bool Window::IsActive() const { return gameObject().activeSelf(); }

void Window::SetActive(bool active) { gameObject().SetActive(active); }
