/*
 * Finds the active tab's catalogue row and page, then copies what the page's controls show into a
 * plain RecorderState, using the control numbers in that row. The functions after it work on that
 * value alone and touch no window. RuleEffectsOn and AnyChannelRecords both rest on RecordsVideo,
 * so they agree on what a channel at 0 fps counts as.
 */
#include "ui/main/recorder_state.h"

#include "res/resource.h"
#include "ui/main/brindle_dlg.h"

namespace {

ListState ListOf(const Window& list) {
  return ListState{EntryTexts(list), list.Selection(), SelectedText(list), SelectedData(list)};
}

std::optional<ListState> ListOf(const Window& page, int id) {
  const Window* list = id != 0 ? page.FindChild(id) : nullptr;
  if (list == nullptr) return std::nullopt;
  return ListOf(*list);
}

}  // namespace

RecorderState RecorderStateOf(const CBrindleDlg& dlg) {
  RecorderState state;
  const Recorder* recorder = RecorderOfTab(dlg.ActiveTab());
  const CDevicePage* shown = recorder != nullptr ? dlg.PageOfTab(recorder->tab) : nullptr;
  // Without a recorder or its page the state keeps its defaults, the disk list included, so a
  // caller tests `recorder` before the rest.
  if (shown == nullptr) return state;
  state.recorder = recorder;
  if (const Window* disk = dlg.GetSafeHwnd()->FindChild(IDC_COMBO_DISK_SIZE)) {
    state.disk = ListOf(*disk);
  }
  const Window& page = *shown->GetSafeHwnd();
  const PageControlIds& ids = recorder->controls;
  state.model = ListOf(page, ids.model);
  state.schema = ListOf(page, ids.schema);
  state.videoType = ListOf(page, ids.videoType);
  const Window* recorderAudio = ids.audio != 0 ? page.FindChild(ids.audio) : nullptr;
  if (recorderAudio != nullptr) state.audio = IsChecked(recorderAudio);
  int channel = 0;
  for (const ChannelRowIds& row : ids.rows) {
    ChannelSettings settings;
    settings.channel = ++channel;
    settings.records = IsChecked(page.FindChild(row.check));
    settings.resolution = ListOf(*page.FindChild(row.resolution));
    settings.fps = ListOf(*page.FindChild(row.fps));
    settings.quality = ListOf(*page.FindChild(row.quality));
    settings.ownAudio = row.audio != 0;
    // Where the row has no Audio box, each channel repeats the recorder's one box.
    settings.audio = IsChecked(row.audio != 0 ? page.FindChild(row.audio) : recorderAudio);
    if (!page.FindChild(row.check)->IsEnabled()) {
      settings.cannotRecord = shown->WhyChannelCannotRecord(channel);
    }
    if (settings.records) settings.listsCut = shown->ListsCutByOtherChannels(channel);
    state.channels.push_back(std::move(settings));
  }
  return state;
}

// The rate is compared as text: the zero entry must read exactly "0", and a list with no
// selection, whose text is empty, counts as recording.
bool RecordsVideo(const ChannelSettings& channel) {
  return channel.records && channel.fps.shown != "0";
}

std::vector<std::string> RuleEffectsOn(const ChannelSettings& channel) {
  std::vector<std::string> effects = channel.listsCut;
  if (channel.records && !RecordsVideo(channel)) {
    effects.emplace_back("is at 0 fps and records no video");
  }
  return effects;
}

bool AnyChannelRecords(const RecorderState& state) {
  for (const ChannelSettings& channel : state.channels) {
    if (RecordsVideo(channel)) return true;
  }
  return false;
}
