#pragma once
// One stage per upgrade kind, 0 (stock) to 5.

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "content/upgrade_type.h"
#include "content/xml_field.h"

class UpgradeVals {
 public:
  static constexpr std::string_view xmlTypeName = "UpgradeVals";
  static constexpr int32_t maxStage = 5;

  UpgradeVals() = default;
  UpgradeVals(int32_t engine, int32_t turbo, int32_t intake, int32_t nitro, int32_t body,
              int32_t tires, int32_t gearbox);
  // Entries 0 to 6 in kind order; a shorter array leaves the rest at 0 (logged).
  explicit UpgradeVals(std::span<const int32_t> values);

  int32_t Engine() const { return engine; }
  int32_t Turbo() const { return turbo; }
  int32_t Intake() const { return intake; }
  int32_t Nitro() const { return nitro; }
  int32_t Body() const { return body; }
  int32_t Tires() const { return tires; }
  int32_t Gearbox() const { return gearbox; }

  // A value that is none of the seven kinds logs an error: GetVal gives 0,
  // SetVal changes nothing.
  int32_t GetVal(UpgradeType type) const;
  void SetVal(UpgradeType type, int32_t value);
  int32_t operator[](UpgradeType type) const { return GetVal(type); }

  int32_t GetTotal() const;
  static UpgradeVals GetMax();

  std::string ToString() const;
  friend std::ostream& operator<<(std::ostream& out, const UpgradeVals& u) {
    return out << u.ToString();
  }
  friend bool operator==(const UpgradeVals&, const UpgradeVals&) = default;

  template <class V, class Self>
  static void Describe(V& v, Self& self) {
    v.Attribute("engine", self.engine);
    v.Attribute("turbo", self.turbo);
    v.Attribute("intake", self.intake);
    v.Attribute("nitro", self.nitro);
    v.Attribute("body", self.body);
    v.Attribute("tires", self.tires);
    v.Attribute("gearbox", self.gearbox);
  }

 private:
  // The field of a kind (int32_t* or const int32_t*), null for no kind.
  template <class Self>
  static auto FieldOf(Self& self, UpgradeType type) -> decltype(&self.engine);

  int32_t engine = 0;
  int32_t turbo = 0;
  int32_t intake = 0;
  int32_t nitro = 0;
  int32_t body = 0;
  int32_t tires = 0;
  int32_t gearbox = 0;
};
