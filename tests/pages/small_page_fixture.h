#pragma once

// The main window with one of the small-model pages in front, the user's
// actions written as data, and a compact picture of a channel row:
//
//   "x D1 [720p] 1080p | 0 1 2 3 4 5 [10] 15 30 | [Standard] High Super"
//
// "x" a set box with its lists enabled, "-" a clear box with them disabled
// (anything else reads "x?" or "-?"); the selected entry in brackets; an FPS
// entry whose item data differs from its text reads "12=15".

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "estimate/hours.h"
#include "estimate/small_model.h"
#include "tests/support/main_window_fixture.h"

// The three pages' control numbers under the names the tests use.
namespace mq4 {
inline constexpr int kTab = kTabMQ4;
inline constexpr const auto& kRows = IDC_MQ4_ROWS;
inline constexpr int kAudio = IDC_MQ4_AUDIO;
inline constexpr int kHeader = IDC_MQ4_FPS_HEADER;
inline constexpr int kVideoType = IDC_MQ4_VIDEO_TYPE;
inline constexpr int kModel = IDC_MQ4_MODEL;
}  // namespace mq4

namespace mq2 {
inline constexpr int kTab = kTabMQ2;
inline constexpr const auto& kRows = IDC_MQ2_ROWS;
inline constexpr int kAudio = IDC_MQ2_AUDIO;
inline constexpr int kHeader = IDC_MQ2_FPS_HEADER;
inline constexpr int kVideoType = IDC_MQ2_VIDEO_TYPE;
}  // namespace mq2

namespace lq2 {
inline constexpr int kTab = kTabLQ2;
inline constexpr const auto& kRows = IDC_LQ2_ROWS;
inline constexpr int kAudio = IDC_LQ2_AUDIO;
}  // namespace lq2

// One user action: a click on a box or button, or picking a list entry by its
// text.
struct Action {
  int id = 0;
  std::string entry;  // empty: a click
};
inline Action Toggle(int id) {
  return Action{id, ""};
}
inline Action Pick(int id, std::string entry) {
  return Action{id, std::move(entry)};
}

inline std::ostream& operator<<(std::ostream& out, const Action& a) {
  return a.entry.empty() ? out << "click " << a.id
                         : out << "pick \"" << a.entry << "\" in " << a.id;
}

class SmallPageFixture : public MainWindowFixture {
 protected:
  void Run(const std::vector<Action>& script) {
    for (const Action& a : script) {
      if (a.entry.empty()) {
        Click(a.id);
      } else {
        Choose(a.id, a.entry);
      }
    }
  }

  std::string List(int id) {
    const Window& list = Control(id);
    std::string out;
    for (size_t i = 0; i < list.Entries().size(); ++i) {
      const ListEntry& e = list.Entries()[i];
      std::string text = e.text;
      char* end = nullptr;
      const unsigned long number = std::strtoul(e.text.c_str(), &end, 10);
      if (!e.text.empty() && *end == '\0' && number != e.data) {
        text += "=" + std::to_string(e.data);
      }
      if (static_cast<int>(i) == list.Selection()) text = "[" + text + "]";
      out += (out.empty() ? "" : " ") + text;
    }
    return out;
  }

  std::string Row(const ChannelRowIds& ids) {
    const bool checked = Checked(ids.check);
    const bool enabled = Enabled(ids.resolution) && Enabled(ids.fps) && Enabled(ids.quality);
    const bool disabled = !Enabled(ids.resolution) && !Enabled(ids.fps) && !Enabled(ids.quality);
    std::string mark = checked ? "x" : "-";
    if (checked ? !enabled : !disabled) mark += "?";
    return mark + " " + List(ids.resolution) + " | " + List(ids.fps) + " | " + List(ids.quality);
  }

  template <size_t N>
  std::vector<std::string> Rows(const std::array<ChannelRowIds, N>& rows) {
    std::vector<std::string> out;
    for (const ChannelRowIds& ids : rows) out.push_back(Row(ids));
    return out;
  }

  DWORD_PTR SelectedData(int id) {
    const Window& list = Control(id);
    return list.Selection() < 0 ? ~DWORD_PTR{0}
                                : list.Entries()[static_cast<size_t>(list.Selection())].data;
  }

  DWORD_PTR DataOf(int id, const std::string& text) {
    for (const ListEntry& e : Control(id).Entries()) {
      if (e.text == text) return e.data;
    }
    ADD_FAILURE() << "control " << id << " has no entry \"" << text << "\"";
    return 0;
  }

  // What Calculation should show, worked out from the entries' texts rather
  // than from their item data, so that it checks how the page is read.
  template <size_t N>
  std::string ExpectedResult(const std::array<ChannelRowIds, N>& rows, int audioId) {
    SmallModelInput input;
    input.audio = Checked(audioId);
    for (const ChannelRowIds& ids : rows) {
      SmallModelChannel channel;
      channel.enabled = Checked(ids.check);
      channel.fps = static_cast<std::uint32_t>(SelectedData(ids.fps));
      const std::string resolution = SelectedText(ids.resolution);
      channel.tableRow = resolution == "1080p" ? 2 : resolution == "720p" ? 1 : 0;
      channel.quality = static_cast<std::uint32_t>(Control(ids.quality).Selection());
      input.channels.push_back(channel);
    }
    const auto total = SmallModelTotalByteRate(input);
    if (!total) return "no estimate";
    const auto gigabytes = static_cast<std::uint32_t>(SelectedData(IDC_COMBO_DISK_SIZE));
    return SmallModelResultText(SmallModelHours(*total, gigabytes));
  }

  // A random action a user could take on one of these controls: only on
  // enabled ones, and any entry of a list (the selected one included, which
  // notifies nothing).
  Action RandomAction(std::mt19937& random, const std::vector<int>& controls) {
    std::vector<int> reachable;
    for (int id : controls) {
      if (Control(id).AcceptsInput()) reachable.push_back(id);
    }
    const int id =
        reachable[std::uniform_int_distribution<size_t>(0, reachable.size() - 1)(random)];
    const Window& w = Control(id);
    if (w.Kind() != WindowKind::ComboBox) return Toggle(id);
    // The last entry half the time: the highest rate that fits, which is
    // what pushes a shared budget to its edge.
    const auto& entries = w.Entries();
    const size_t last = entries.size() - 1;
    const size_t position = std::bernoulli_distribution(0.5)(random)
                                ? last
                                : std::uniform_int_distribution<size_t>(0, last)(random);
    return Pick(id, entries[position].text);
  }
};

// The seeds of the randomised tests; a failure names its seed and step.
inline const std::vector<unsigned> kRandomSeeds = {1, 7, 42, 2024, 31337, 90210};
inline constexpr int kRandomSteps = 600;
