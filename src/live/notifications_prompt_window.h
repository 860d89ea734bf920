#pragma once
// The soft question whether the game may send notifications. So far a bare window that
// only shows and hides; its contents come with its own screen.

#include "menu/control/window.h"

class NotificationsPromptWindow : public Window {};
