// A result is written as a line straight from the window (a batch prints one
// for every configuration); the line must be the one the JSON library itself
// would dump, keys in order and numbers and texts as it writes them, for
// every model and the settings that change the keys.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/batch.h"
#include "cli/output.h"
#include "session/session.h"

namespace {

struct Configuration {
  const char* model;
  std::optional<std::string> disk;
  std::optional<std::string> schema;
  std::optional<std::string> videoType;
  bool audio = false;
  std::vector<std::string> channels;  // as after --ch
};

const Configuration kConfigurations[] = {
    {"TRV8010", {}, {}, {}, false, {}},
    {"TRV8010", "2TB", "4ch", {}, false, {"1=720p,30,high,audio", "2=off", "3=off", "4=off"}},
    {"TRV8110", "2TB", {}, {}, false, {"1=1080p,15,high", "3=720p,15,super,audio"}},
    {"MQ4", "64GB", {}, {}, false, {"1=720p,30,high"}},
    {"MQ4X", {}, {}, "PAL", true, {"2=720p,12,super"}},
    {"MQ2", {}, {}, "PAL", true, {}},
    {"LQ2", "128GB", {}, {}, true, {"2=off"}},
    // Nothing records: every share is of a total of zero.
    {"LQ2", {}, {}, {}, false, {"1=off", "2=off"}},
};

void PrintTo(const Configuration& configuration, std::ostream* out) {
  *out << configuration.model;
  for (const std::string& channel : configuration.channels) *out << " --ch " << channel;
}

class ResultLine : public ::testing::TestWithParam<Configuration> {};

TEST_P(ResultLine, IsWhatTheResultsDocumentDumps) {
  const Configuration& configuration = GetParam();
  const ModelInfo* model = FindModel(configuration.model);
  ASSERT_NE(model, nullptr);
  const RecorderSettings request = SettingsOf(*model, {.model = configuration.model,
                                                       .disk = configuration.disk,
                                                       .schema = configuration.schema,
                                                       .videoType = configuration.videoType,
                                                       .audio = configuration.audio,
                                                       .channels = configuration.channels});
  Session session(*model);
  ASSERT_EQ(session.Apply(request), std::nullopt);
  const Calculation calculation = session.Calculate();

  JsonLine line;
  line.String("stale");  // a reused line starts afresh
  WriteResultJson(line, session, calculation, 12);
  EXPECT_EQ(line.Text(), nlohmann::ordered_json::parse(line.Text()).dump());

  // A batch line's name comes first; the rest is the same line.
  const std::string unnamed = line.Text();
  WriteResultJson(line, session, calculation, 12, "Gate, \"north\" 정문");
  EXPECT_EQ(line.Text(), nlohmann::ordered_json::parse(line.Text()).dump());
  EXPECT_EQ(line.Text(), "{\"name\":\"Gate, \\\"north\\\" 정문\"," + unnamed.substr(1));
}

INSTANTIATE_TEST_SUITE_P(Configurations, ResultLine, ::testing::ValuesIn(kConfigurations),
                         [](const ::testing::TestParamInfo<Configuration>& info) {
                           return std::string(info.param.model) + "_" + std::to_string(info.index);
                         });

}  // namespace
