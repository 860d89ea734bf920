/*
 * Keeps a table of conversions in static state that lasts for the run, and reports them by name
 * through the device's plug-in. S() fills the table on first use, so lookups work even before
 * Init; Init adds the component's object and sends the first report.
 */
#include "services/google_ad_words_plugin.h"

#include "engine/world/game_object.h"
#include "engine/world/object.h"
#include "engine/world/resettable_static.h"
#include "platform/services/conversion_plugin.h"
#include "services/parameter_manager.h"

namespace {

struct State {
  bool initDone = false;
  engine::Ref<GoogleAdWordsPlugin> instance;
  std::string conversionId;
  // The transparent std::less<> lets find take a string_view without building a string.
  std::map<std::string, GoogleAdWordsPlugin::EventParams, std::less<>> events;
};

State& S() {
  State& state = engine::ResettableStatic<GoogleAdWordsPlugin, State>();
  // An empty table marks fresh state. Once "initial" is in, later calls skip the parameters, so
  // the id and label stay as first read.
  if (state.events.empty()) {
    const ParameterManager& parameters = ParameterManager::Instance();
    state.conversionId = parameters.Get(GoogleAdWordsPlugin::kConversionIdKey);
    state.events["initial"] = {parameters.Get(GoogleAdWordsPlugin::kInitialLabelKey), "0.0", false};
  }
  return state;
}

}  // namespace

void GoogleAdWordsPlugin::Init() {
  State& state = S();
  if (state.initDone) return;
  // Set before the object is made, so a second Init neither makes another nor reports again, even
  // if creation failed. The report below goes out with or without the object.
  state.initDone = true;
  if (engine::GameObject* object = engine::GameObject::Create(std::string(typeName))) {
    state.instance = object->AddComponent<GoogleAdWordsPlugin>();
    engine::DontDestroyOnLoad(object);
  }
  ReportEvent("initial");
}

GoogleAdWordsPlugin* GoogleAdWordsPlugin::instance() { return S().instance.Get(); }

void GoogleAdWordsPlugin::ReportEvent(std::string_view name) {
  const State& state = S();
  const auto found = state.events.find(name);
  if (found == state.events.end()) return;
  ReportWithConversionId(state.conversionId, found->second.label, found->second.value, found->second.repeatable);
}

void GoogleAdWordsPlugin::ReportWithConversionId(const std::string& conversionId, const std::string& label,
                                                 const std::string& value, bool repeatable) {
  platform::ConversionPlugin::Current().ReportWithConversionId(conversionId, label, value, repeatable);
}

const std::map<std::string, GoogleAdWordsPlugin::EventParams, std::less<>>& GoogleAdWordsPlugin::events() {
  return S().events;
}
