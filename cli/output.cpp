#include "cli/output.h"

#include <algorithm>
#include <vector>

#include "cli/text.h"
#include "estimate/plan.h"
#include "framework/format.h"
#include "ui/main/plan.h"

namespace {

std::string Entries(const Window& list) {
  return Joined(EntryTexts(list));
}

// The hours behind a result: the float the small recorders compute, the whole
// hours of each family on the eight-channel ones.
double Hours(const CalculationResult& details) {
  return static_cast<double>(details.hours);
}

// A part of the data rate, in the units the planner asks for.
nlohmann::ordered_json PartJson(double bytesPerSecond, double total, int hoursPerDay) {
  nlohmann::ordered_json part;
  part["mbps"] = Mbps(bytesPerSecond);
  part["gb_per_day"] = GigabytesPerDay(bytesPerSecond, hoursPerDay);
  part["share"] = total > 0.0 ? bytesPerSecond / total : 0.0;
  return part;
}

void AddPart(nlohmann::ordered_json& json, const nlohmann::ordered_json& part,
             const std::string& prefix) {
  for (const auto& [key, value] : part.items()) json[prefix + key] = value;
}

}  // namespace

std::string BreakdownText(const Session& session, int hoursPerDay) {
  const CalculationResult details = session.Details();
  const bool both = details.eightChannel;

  std::vector<std::vector<std::string>> rows;
  rows.push_back({"channel", "resolution", "fps", "quality", "audio",
                  both ? "Mbit/s NTSC (PAL)" : "Mbit/s", "GB/day", "share"});
  const auto figures = [&](double part, double palPart) {
    const PartFigures shown = FiguresOfPart(details, part, palPart, hoursPerDay);
    return std::vector<std::string>{shown.mbps, shown.gigabytesPerDay, shown.share};
  };
  for (const ChannelSettings& channel :
       ChannelSettingsOf(session.Dialog(), *session.Model().recorder)) {
    const size_t i = static_cast<size_t>(channel.channel - 1);
    if (!channel.records || i >= details.channelParts.size()) continue;
    std::vector<std::string> cells{"CH" + std::to_string(channel.channel), channel.resolution,
                                   channel.fps, channel.quality, channel.audio ? "on" : "off"};
    const double palPart = both ? details.palChannelParts[i] : 0.0;
    for (std::string& cell : figures(details.channelParts[i], palPart)) cells.push_back(cell);
    rows.push_back(cells);
  }
  std::vector<std::string> overhead{"overhead", "", "", "", ""};
  for (std::string& cell : figures(details.Overhead(), details.PalOverhead())) {
    overhead.push_back(cell);
  }
  rows.push_back(overhead);
  std::vector<std::string> sum{"total", "", "", "", ""};
  for (std::string& cell : figures(TotalRate(details), PalTotalRate(details))) {
    sum.push_back(cell);
  }
  rows.push_back(sum);

  // Texts left-aligned, figures right-aligned, two spaces between columns.
  std::vector<size_t> widths(rows.front().size(), 0);
  for (const auto& row : rows) {
    for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (size_t c = 0; c < row.size(); ++c) {
      const std::string pad(widths[c] - row[c].size(), ' ');
      if (c > 0) line += "  ";
      line += c < 5 ? row[c] + pad : pad + row[c];
    }
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

std::string OneLine(const std::string& text) {
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}

nlohmann::ordered_json ResultJson(const Session& session, const std::string& label,
                                  int hoursPerDay) {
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
    if (i < details.channelParts.size()) {
      const double total = model.eightChannel ? details.totals.ntsc : details.totalByteRate;
      AddPart(channel, PartJson(details.channelParts[i], total, hoursPerDay), "");
      if (model.eightChannel) {
        AddPart(channel, PartJson(details.palChannelParts[i], details.totals.pal, hoursPerDay),
                "pal_");
      }
    }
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
    json["ntsc_days"] = Days(details.eightChannelHours.ntsc, hoursPerDay);
    json["pal_days"] = Days(details.eightChannelHours.pal, hoursPerDay);
  } else {
    json["audio"] = IsChecked(controls.audio);
    json["total_byte_rate"] = details.totalByteRate;
    json["hours"] = static_cast<double>(details.hours);
    json["mbps"] = Mbps(details.totalByteRate);
    json["days"] = Days(Hours(details), hoursPerDay);
  }
  json["hours_per_day"] = hoursPerDay;
  nlohmann::ordered_json overhead;
  if (model.eightChannel) {
    AddPart(overhead, PartJson(details.Overhead(), details.totals.ntsc, hoursPerDay), "");
    AddPart(overhead, PartJson(details.PalOverhead(), details.totals.pal, hoursPerDay), "pal_");
  } else {
    AddPart(overhead, PartJson(details.Overhead(), details.totalByteRate, hoursPerDay), "");
  }
  json["overhead"] = overhead;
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
