// A session reaches a recorder's settings through its page's own handlers and
// refuses what the model has no place for or the page will not do, as facts:
// the setting, its channel, the value, what is offered and the page's reason.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/headless/headless_backend.h"
#include "session/session.h"
#include "session/settings.h"

namespace {

using Setting = SettingRefusal::Setting;
using Problem = SettingRefusal::Problem;

ChannelRequest On(int channel, const char* resolution, const char* fps, const char* quality,
                  bool audio = false) {
  ChannelRequest request;
  request.channel = channel;
  request.records = true;
  request.resolution = resolution;
  request.fps = fps;
  request.quality = quality;
  request.audio = audio;
  return request;
}

RecorderSettings SettingsOf(const char* model, std::vector<ChannelRequest> channels) {
  RecorderSettings settings;
  settings.model = FindModel(model);
  settings.channels = std::move(channels);
  return settings;
}

TEST(SessionRefusal, SaysWhatWasRefusedAndNothingOfHowItWasTyped) {
  ScopedHeadlessBackend headless;
  RecorderSettings schemaOnTrv8110 = SettingsOf("TRV8110", {});
  schemaOnTrv8110.schema = "4ch";
  RecorderSettings diskOnLq2 = SettingsOf("LQ2", {});
  diskOnLq2.disk = "3GB";
  const struct {
    const char* what;
    RecorderSettings settings;
    Setting setting;
    Problem problem;
    int channel;
    std::string value;
    std::vector<std::string> offered;
    std::string reason;
  } cases[] = {
      {"a Schema on a model without one",
       schemaOnTrv8110,
       Setting::Schema,
       Problem::NotOnModel,
       0,
       "4ch",
       {},
       ""},
      {"a channel past the last",
       SettingsOf("LQ2", {On(3, "720p", "10", "high")}),
       Setting::Channel,
       Problem::NotOnModel,
       3,
       "3",
       {"1", "2"},
       ""},
      {"an Audio box of a channel's own where the recorder has one",
       SettingsOf("LQ2", {On(1, "720p", "10", "high", true)}),
       Setting::ChannelAudio,
       Problem::NotOnModel,
       1,
       "audio",
       {},
       ""},
      {"a Disk Size not in the list",
       diskOnLq2,
       Setting::DiskSize,
       Problem::NotOffered,
       0,
       "3GB",
       {"16GB", "32GB", "64GB", "128GB", "256GB"},
       ""},
      // A 1080p channel takes the next channel's encoder.
      {"a channel the page switched off",
       SettingsOf("TRV8010", {On(1, "1080p", "10", "high"), On(2, "720p", "10", "high")}),
       Setting::Channel,
       Problem::CannotRecord,
       2,
       "720p,10,high",
       {},
       "while channel 1 is at 1080p"},
      // The MQ4's channels share one budget of D1 frames; a channel not named
      // keeps the rate the page started it with, which must fit too.
      {"a rate kept by a channel not named",
       SettingsOf("MQ4", {On(1, "1080p", "30", "high")}),
       Setting::Fps,
       Problem::FrameBudget,
       2,
       "10",
       {"0"},
       "the frame budget of 120 D1 frames per second is exceeded (load 140)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Session session(*c.settings.model);
    const std::optional<SettingRefusal> refusal = session.Apply(c.settings);
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->setting, c.setting);
    EXPECT_EQ(refusal->problem, c.problem);
    EXPECT_EQ(refusal->channel, c.channel);
    EXPECT_EQ(refusal->value, c.value);
    EXPECT_EQ(refusal->offered, c.offered);
    EXPECT_EQ(refusal->reason, c.reason);
    EXPECT_EQ(refusal->model, c.settings.model->name);
  }
}

TEST(SessionRefusal, TakesNoMoreActionsAfterTheFirst) {
  ScopedHeadlessBackend headless;
  Session session(*FindModel("LQ2"), Session::Recording::Actions);
  const std::vector<std::string> start = session.Actions();
  ASSERT_TRUE(session.Apply(SettingsOf("LQ2", {On(1, "5M", "10", "high")})).has_value());
  const SettingRefusal first = *session.Refusal();
  EXPECT_EQ(first.setting, Setting::Resolution);

  // Settings that would fit are not reached once something was refused.
  EXPECT_EQ(session.Apply(SettingsOf("LQ2", {On(1, "720p", "10", "high")}))->setting,
            Setting::Resolution);
  EXPECT_EQ(session.Actions(), start);
}

}  // namespace
