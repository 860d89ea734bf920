#pragma once
// The social tests: a phone whose clock and reachability the test sets, the
// social networks' stand-in, and the player's store for the cash the daily
// task pays.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/preferences.h"
#include "engine/engine.h"
#include "platform/fake_local_clock.h"
#include "platform/stand_in_device_facts.h"
#include "platform/services/stand_in_social_network_client.h"
#include "player/player_data.h"
#include "player/save_manager.h"
#include "services/parameter_manager.h"
#include "social/social_media.h"
#include "support/engine_fixture.h"

class SocialTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    clock = &platform::FakeLocalClock::Install(platform::LocalClock::TicksFromDate(2024, 5, 1, 12));
    device = &platform::StandInDeviceFacts::Install();
    client = &platform::StandInSocialNetworkClient::Install();
    SaveManager::Create();
    PlayerData::Load();
  }

  void Online(bool online = true) {
    device->networkAccess = online ? platform::NetworkAccess::LocalNetwork : platform::NetworkAccess::None;
  }
  // Twitter's key and secret, as a build that has them carries them.
  static void TwitterKeys(const std::string& key, const std::string& secret) {
    ParameterManager& parameters = ParameterManager::Instance();
    if (!parameters.currentConfig) parameters.currentConfig.emplace();
    parameters.currentConfig->parameters[SocialMedia::kTwitterKeyParameter] = key;
    parameters.currentConfig->parameters[SocialMedia::kTwitterSecretParameter] = secret;
  }
  SocialMedia& Social() {
    SocialMedia::Init();
    return *SocialMedia::Instance();
  }

  platform::FakeLocalClock* clock = nullptr;
  platform::StandInDeviceFacts* device = nullptr;
  platform::StandInSocialNetworkClient* client = nullptr;
};
