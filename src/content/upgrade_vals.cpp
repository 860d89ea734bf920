/*
 * Stores a stage for each upgrade kind and reaches it either by name or by UpgradeType. FieldOf is
 * the one place that maps a kind to its member, and the list constructor, GetVal and SetVal all go
 * through it.
 */
#include "content/upgrade_vals.h"

#include "core/debug.h"

UpgradeVals::UpgradeVals(int32_t engine, int32_t turbo, int32_t intake, int32_t nitro,
                         int32_t body, int32_t tires, int32_t gearbox)
    : engine(engine),
      turbo(turbo),
      intake(intake),
      nitro(nitro),
      body(body),
      tires(tires),
      gearbox(gearbox) {}

// The list {1, 2, 3} sets engine 1, turbo 2 and intake 3, keeps 0 elsewhere and logs once. Entries
// past the seventh are ignored without a log line.
UpgradeVals::UpgradeVals(std::span<const int32_t> values) {
  if (values.size() < static_cast<size_t>(upgradeTypeCount))
    Debug::LogError("UpgradeVals: " + std::to_string(values.size()) + " stages given, 7 expected");
  for (UpgradeType type : allUpgradeTypes) {
    size_t index = static_cast<size_t>(type);
    if (index < values.size()) SetVal(type, values[index]);
  }
}

// Being a template on Self lets the const GetVal and the non-const SetVal share one switch without
// a cast.
template <class Self>
auto UpgradeVals::FieldOf(Self& self, UpgradeType type) -> decltype(&self.engine) {
  switch (type) {
    case UpgradeType::Engine: return &self.engine;
    case UpgradeType::Turbo: return &self.turbo;
    case UpgradeType::Intake: return &self.intake;
    case UpgradeType::Nitro: return &self.nitro;
    case UpgradeType::Body: return &self.body;
    case UpgradeType::Tires: return &self.tires;
    case UpgradeType::Gearbox: return &self.gearbox;
  }
  Debug::LogError("UpgradeVals: " + std::to_string(static_cast<int32_t>(type)) +
                  " is not an upgrade type");
  return nullptr;
}

int32_t UpgradeVals::GetVal(UpgradeType type) const {
  const int32_t* field = FieldOf(*this, type);
  return field ? *field : 0;
}

void UpgradeVals::SetVal(UpgradeType type, int32_t value) {
  if (int32_t* field = FieldOf(*this, type)) *field = value;
}

int32_t UpgradeVals::GetTotal() const {
  // The 64-bit first operand makes the whole chain 64-bit, so the sum itself cannot overflow; only
  // the final cast narrows it.
  int64_t total = int64_t{engine} + turbo + intake + nitro + body + tires + gearbox;
  return static_cast<int32_t>(total);
}

UpgradeVals UpgradeVals::GetMax() {
  // Its GetTotal is 7 * 5 = 35.
  return UpgradeVals(maxStage, maxStage, maxStage, maxStage, maxStage, maxStage, maxStage);
}

std::string UpgradeVals::ToString() const {
  return "[UpgradeVals: engine=" + std::to_string(engine) + ", turbo=" + std::to_string(turbo) +
         ", intake=" + std::to_string(intake) + ", nitro=" + std::to_string(nitro) +
         ", body=" + std::to_string(body) + ", tires=" + std::to_string(tires) +
         ", gearbox=" + std::to_string(gearbox) + "]";
}
