#pragma once
// One button of a popup: its colour, what pressing it does (nothing but
// close without an action), whether pressing closes the popup, and the text
// id of its label.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

enum class PopupButtonVariant : int32_t { Grey = 0, Green = 1, Orange = 2 };

struct PopupButtonParams {
  PopupButtonParams() = default;
  PopupButtonParams(PopupButtonVariant variant, std::function<void()> action, bool closeOnPress,
                    std::string labelId)
      : variant(variant), action(std::move(action)), closeOnPress(closeOnPress), labelId(std::move(labelId)) {}

  PopupButtonVariant variant = PopupButtonVariant::Grey;
  std::function<void()> action;
  bool closeOnPress = true;
  std::string labelId;
};
