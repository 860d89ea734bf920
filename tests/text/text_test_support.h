#pragma once
// Text tests run over translation tables of their own, written into a fresh
// resource folder: English, German and Russian texts that differ, so a test
// sees which table answered.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/resources.h"
#include "platform/stand_in_device_facts.h"
#include "support/engine_fixture.h"
#include "support/temp_data_dir.h"

class TextTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resources = std::make_unique<TempDataDir>();
    ASSERT_FALSE(resources->path().empty());
    UseFixtureResources();
    WriteTable("en",
               "<race_go tl=\"GO!\"/><race_win tl=\"You won {0}!\"/><only_en tl=\"English only\"/>"
               "<two_args tl=\"{0} and {1}\"/><money tl=\"{0:N0} cash\"/><lines tl=\"one\\ntwo\"/>");
    WriteTable("de",
               "<race_go tl=\"LOS!\"/><race_win tl=\"Du hast {0} gewonnen!\"/><two_args tl=\"{0} und {1}\"/>"
               "<money tl=\"{0:N0} Geld\"/>");
    WriteTable("ru", "<race_go tl=\"\xD0\x9F\xD0\x9E\xD0\x95\xD0\xA5\xD0\x90\xD0\x9B\xD0\x98!\"/>");
  }

  // The reset of a restart puts the root back to the default.
  void UseFixtureResources() { engine::Resources::SetRoot(resources->path()); }

  void WriteFile(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(resources->path()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  void WriteTable(const std::string& code, const std::string& entries) {
    WriteFile("XML/Translation/" + code + ".xml", "<?xml version=\"1.0\"?>\n<strings>" + entries + "</strings>\n");
  }
  static platform::StandInDeviceFacts& DeviceIn(const std::string& language) {
    platform::StandInDeviceFacts& device = platform::StandInDeviceFacts::Install();
    device.language = language;
    return device;
  }

  std::unique_ptr<TempDataDir> resources;
};
