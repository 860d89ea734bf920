/*
 * Turns a bool into 1 or 0, as number or text, or YES/NO.
 */
#pragma once

#include <string>

class BoolExtensions {
 public:
  static int ToBit(bool value) { return value ? 1 : 0; }
  static std::string ToBitString(bool value) { return value ? "1" : "0"; }
  static std::string ToYesNoString(bool value) { return value ? "YES" : "NO"; }
};
