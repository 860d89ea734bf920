#pragma once
// The deliveries window's look, added by the menu-scene builder.

class DeliveryWindow;

// The confirmation view (title, the car or upgrade picture, the wait, the
// skip button with its premium price and the wait button) and the delivered
// view with its show-me and OK buttons; a panel behind them keeps touches off
// the screen under the window.
void BuildDeliveryWindow(DeliveryWindow& window);
