#include "cli/output.h"

#include <algorithm>

#include "cli/text.h"
#include "estimate/plan.h"

namespace {

std::string Entries(const Window& list) {
  return Joined(EntryTexts(list));
}

}  // namespace

std::string OneLine(const std::string& text) {
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

nlohmann::ordered_json ResultJson(const Session& session, const std::string& label) {
  const ModelInfo& model = session.Model();
  const PageControls& controls = session.Controls();
  const CalculationResult details = session.Details();

  nlohmann::ordered_json json;
  json["model"] = model.name;
  json["disk"] = session.SelectedDisk();
  json["result"] = label;
  if (controls.schema != nullptr) json["schema"] = SelectedText(*controls.schema);
  if (controls.videoType != nullptr) json["video_type"] = SelectedText(*controls.videoType);
  nlohmann::ordered_json channels = nlohmann::ordered_json::array();
  for (size_t i = 0; i < controls.rows.size(); ++i) {
    const RowControls& row = controls.rows[i];
    nlohmann::ordered_json channel;
    channel["channel"] = i + 1;
    channel["records"] = IsChecked(row.enable);
    channel["resolution"] = SelectedText(*row.resolution);
    channel["fps"] = SelectedData(*row.fps);
    channel["fps_text"] = SelectedText(*row.fps);
    channel["quality"] = SelectedText(*row.quality);
    if (row.audio != nullptr) channel["audio"] = IsChecked(row.audio);
    channels.push_back(channel);
  }
  json["channels"] = channels;
  if (model.eightChannel) {
    json["ntsc_total"] = details.totals.ntsc;
    json["pal_total"] = details.totals.pal;
    json["ntsc_hours"] = details.eightChannelHours.ntsc;
    json["pal_hours"] = details.eightChannelHours.pal;
    json["ntsc_mbps"] = Mbps(details.totals.ntsc);
    json["pal_mbps"] = Mbps(details.totals.pal);
    json["ntsc_days"] = details.eightChannelHours.ntsc / 24.0;
    json["pal_days"] = details.eightChannelHours.pal / 24.0;
  } else {
    json["audio"] = IsChecked(controls.audio);
    json["total_byte_rate"] = details.totalByteRate;
    json["hours"] = static_cast<double>(details.hours);
    json["mbps"] = Mbps(details.totalByteRate);
    json["days"] = static_cast<double>(details.hours) / 24.0;
  }
  return json;
}

std::string ListText(const ModelInfo* model) {
  std::string text;
  if (model == nullptr) {
    for (const ModelInfo& m : Models()) {
      text += std::string(m.name) + "\t" + std::to_string(m.channels) + " channels\n";
    }
    return text;
  }
  Session session(*model);
  const PageControls& controls = session.Controls();
  text += std::string(model->name) + ", " + std::to_string(model->channels) + " channels\n";
  if (controls.schema != nullptr) text += "schema: " + Entries(*controls.schema) + "\n";
  if (controls.videoType != nullptr) text += "video type: " + Entries(*controls.videoType) + "\n";
  if (controls.audio != nullptr) {
    text += std::string("audio: ") + (IsChecked(controls.audio) ? "on" : "off") + "\n";
  }
  text += "disk: " + Joined(session.DiskEntries()) + " (default " + session.SelectedDisk() + ")\n";
  for (size_t i = 0; i < controls.rows.size(); ++i) {
    const RowControls& row = controls.rows[i];
    text += "channel " + std::to_string(i + 1) + ": " + (IsChecked(row.enable) ? "on" : "off") +
            ", " + SelectedText(*row.resolution) + ", " + SelectedText(*row.fps) + ", " +
            SelectedText(*row.quality);
    if (row.audio != nullptr) text += IsChecked(row.audio) ? ", audio" : "";
    text += "\n  resolution: " + Entries(*row.resolution) + "\n  fps: " + Entries(*row.fps) +
            "\n  quality: " + Entries(*row.quality) + "\n";
  }
  return text;
}
