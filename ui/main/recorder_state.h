#pragma once

// What the recorder in the main window is set to, read from its page at once:
// the value brindle-calc's output, the site, the address and the Plan take,
// so that none of them reads a control. The Calculation reads the page its own
// way (page_readers.h): that reading is the estimate's rule.

#include <optional>
#include <string>
#include <vector>

#include "framework/types.h"
#include "ui/main/recorders.h"

class CBrindleDlg;

// A drop-down list as it stands.
struct ListState {
  std::vector<std::string> entries;  // as the list shows them
  int selection = -1;                // the selected entry's position; -1: none
  std::string shown;                 // the selected entry; empty with none
  DWORD_PTR data = 0;                // the selected entry's item data
};

// A channel row as its controls stand.
struct ChannelSettings {
  int channel = 0;  // 1 for CH1
  bool records = false;
  ListState resolution;
  ListState fps;
  ListState quality;
  bool ownAudio = false;  // the row has an Audio box of its own (the eight-channel rows)
  bool audio = false;     // the row's own Audio box, or the recorder's one
  // Why the page's rules keep the channel from recording, in the page's
  // words ("while channel 1 is at 1080p", "in 4ch RealTime Mode"); empty
  // when nothing does.
  std::string cannotRecord;
  // What the other channels take from a recording channel's lists, each in
  // the page's words after the channel's name ("goes up to 15 fps at 1080p
  // while channel 2 records"); none when nothing does.
  std::vector<std::string> listsCut;
};

// Whether the channel records video: its box is checked and its rate is not
// 0, at which a channel adds nothing to the recording.
bool RecordsVideo(const ChannelSettings& channel);

// What the page's rules do to the channel, each after the channel's name as
// a face calls it ("CH1", "channel 1"): what the other channels take from its
// lists, and that a checked channel at 0 fps records no video. Why a channel
// cannot record at all (cannotRecord) is left to the face, which names the
// channels kept off for one reason together.
std::vector<std::string> RuleEffectsOn(const ChannelSettings& channel);

struct RecorderState {
  const Recorder* recorder = nullptr;  // nullptr: the window shows none
  ListState disk;
  // The page's own choices, where it has them.
  std::optional<ListState> model;
  std::optional<ListState> schema;
  std::optional<ListState> videoType;
  std::optional<bool> audio;  // the recorder's one Audio box
  std::vector<ChannelSettings> channels;  // CH1 first
};

// The recorder of the main window's active tab.
RecorderState RecorderStateOf(const CBrindleDlg& dlg);

// Whether any channel records video.
bool AnyChannelRecords(const RecorderState& state);
