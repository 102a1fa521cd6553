/*
 * Checks how values published in a file reach the static getters of RemoteConfig, and that a
 * failure leaves the defaults in force. Publish writes the file into a temporary folder;
 * ValuesAfterStart builds the services over that folder, starts the configuration and reads the
 * getters. Errors gather in VirtualTime, where the tests collect them at the end.
 */
#include <gmock/gmock.h>

#include "platform/device/mobile/mobile_services.h"
#include "platform/device/storage/data_folder.h"
#include "platform/device/storage/files.h"
#include "services/config/platform_services_config.h"
#include "support/temporary_folder.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// In the order of Values: enabled, least number of openings, least number of days.
constexpr std::tuple kDefaults{false, 7, 1};

class RemoteConfiguration : public testing::Test {
 protected:
  static auto Values() {
    return std::tuple{RemoteConfig::RatePromptEnabled(), RemoteConfig::RatePromptMinAppOpened(),
                      RemoteConfig::RatePromptMinDays()};
  }

  // The type parameter lets a test put in services that fail. The values are read straight after
  // Start, with no frame stepped.
  template <class Services = LocalMobileServices>
  auto ValuesAfterStart() {
    Services services(folder);
    PlatformServicesConfig config(services);
    config.Start();
    return Values();
  }

  void Publish(const char* text) { ReplaceFile(folder / LocalRemoteConfig::kFileName, text); }

  VirtualTime time;
  TemporaryFolder temporary;
  DataFolder folder{temporary.Path()};
};

TEST_F(RemoteConfiguration, ValuesReplaceTheDefaultsOneByOneAndOnlyOnceStarted) {
  EXPECT_EQ(ValuesAfterStart(), kDefaults);
  Publish(R"({"rate_prompt_enabled":true,"rate_prompt_min_app_opened":12,"rate_prompt_min_days":"soon"})");
  EXPECT_EQ(Values(), kDefaults);
  // "soon" is not a number, so the days stay at 1 while the other two values are taken, and no
  // error is logged.
  EXPECT_EQ(ValuesAfterStart(), std::tuple(true, 12, 1));
  EXPECT_THAT(time.TakeErrors(), testing::IsEmpty());
}

TEST_F(RemoteConfiguration, EveryFailureIsOneErrorLineAndLeavesTheDefaults) {
  // The file published for this case is valid, so the status alone keeps the defaults.
  struct Unavailable : LocalMobileServices {
    using LocalMobileServices::LocalMobileServices;
    Task<DependencyStatus> CheckAndFixDependencies() override { co_return DependencyStatus::Unavailable; }
  };
  Publish(R"({"rate_prompt_enabled":true})");
  EXPECT_EQ(ValuesAfterStart<Unavailable>(), kDefaults);
  // The closing brace is missing.
  Publish(R"({"rate_prompt_enabled":true)");
  EXPECT_EQ(ValuesAfterStart(), kDefaults);
  // Far too large to be a configuration, and never read into memory: the file is sparse.
  Publish(R"({"rate_prompt_enabled":true})");
  std::filesystem::resize_file(folder / LocalRemoteConfig::kFileName, std::uintmax_t{100} << 30);
  EXPECT_EQ(ValuesAfterStart(), kDefaults);
  // This object was never initialised, so the callback must not run.
  RemoteConfig().FetchRemoteConfig([] { FAIL(); }).Result();
  EXPECT_THAT(time.TakeErrors(), ElementsAre(HasSubstr("Unavailable"), HasSubstr("incomplete: Status"),
                                             HasSubstr("remote-config.json cannot be read, or holds more than"),
                                             HasSubstr("must be initialised")));
}

}  // namespace
}  // namespace pelmar
