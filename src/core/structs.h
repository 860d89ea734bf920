#pragma once

struct Structs {
  // Separates the sub-fields of one saved value.
  static constexpr char SaveSeparator = '.';
};
