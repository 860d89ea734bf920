// Reading content documents: the whole packaged game data, and the reader's
// cost against the number of attributes on one element, which must grow
// linearly (many prefixed type attributes once made it quadratic).

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "content/file_manager.h"
#include "content/game_data.h"
#include "engine/world/log.h"

namespace {

void BM_ReadPackagedGameData(benchmark::State& state) {
  const std::optional<std::string> text = FileManager::ReadAllText(std::string(GameData::InternalDataFilePath));
  if (!text) {
    state.SkipWithError("no packaged game data");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(GameData::FromXMLText(*text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text->size()));
}
BENCHMARK(BM_ReadPackagedGameData)->Unit(benchmark::kMillisecond);

// N prefixed type attributes on one element, half of their prefixes declared.
void BM_ReadPrefixedTypeAttributes(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::string root = "<gamedata";
  std::string attributes;
  for (int i = 0; i < count; ++i) {
    const std::string prefix = "p" + std::to_string(i);
    if (i % 2 == 0) root += " xmlns:" + prefix + "=\"urn:o" + std::to_string(i) + "\"";
    attributes += " " + prefix + ":type=\"x\"";
  }
  const std::string text = root + "><mechanic" + attributes + " /></gamedata>";
  engine::LogCapture quiet;
  for (auto _ : state) benchmark::DoNotOptimize(GameData::FromXMLText(text));
  state.SetComplexityN(count);
}
BENCHMARK(BM_ReadPrefixedTypeAttributes)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Arg(64000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
