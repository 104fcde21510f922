#include "cli/output.h"

#include <algorithm>
#include <vector>

#include "base/format.h"
#include "estimate/plan.h"
#include "session/text.h"
#include "ui/main/plan.h"

namespace {

std::string Entries(const ListState& list) {
  return CommaList(list.entries);
}

// A part of the data rate: on an eight-channel recorder the PAL part's keys
// start with "pal_".
void WritePart(JsonLine& line, bool pal, double bytesPerSecond, double total, int hoursPerDay) {
  line.Key(pal ? "pal_mbps" : "mbps");
  line.Double(Mbps(bytesPerSecond));
  line.Key(pal ? "pal_gb_per_day" : "gb_per_day");
  line.Double(GigabytesPerDay(bytesPerSecond, hoursPerDay));
  line.Key(pal ? "pal_share" : "share");
  line.Double(total > 0.0 ? bytesPerSecond / total : 0.0);
}

// What the window shows of the configuration: the model, the disk and the
// label, and the page's own choices.
void WriteChosen(JsonLine& line, const Session& session, const RecorderState& state,
                 const Calculation& calculation) {
  line.Key("model");
  line.String(session.Model().name);
  line.Key("disk");
  line.String(session.SelectedDisk());
  line.Key("result");
  line.String(calculation.label);
  if (state.schema) {
    line.Key("schema");
    line.String(state.schema->shown);
  }
  if (state.videoType) {
    line.Key("video_type");
    line.String(state.videoType->shown);
  }
}

// A channel's row as its controls hold it and, when the channel has a part
// of the data rate, that part.
void WriteChannel(JsonLine& line, const Session& session, const ChannelSettings& channel,
                  const CalculationResult& details, size_t i, int hoursPerDay) {
  const ModelInfo& model = session.Model();
  line.BeginObject();
  line.Key("channel");
  line.Unsigned(i + 1);
  line.Key("records");
  line.Bool(channel.records);
  line.Key("resolution");
  line.String(channel.resolution.shown);
  line.Key("fps");
  line.Unsigned(channel.fps.data);
  line.Key("fps_text");
  line.String(channel.fps.shown);
  line.Key("quality");
  line.String(channel.quality.shown);
  if (channel.ownAudio) {
    line.Key("audio");
    line.Bool(channel.audio);
  }
  if (i < details.channelParts.size()) {
    const double total = model.eightChannel ? details.totals.ntsc : details.totalByteRate;
    WritePart(line, false, details.channelParts[i], total, hoursPerDay);
    if (model.eightChannel)
      WritePart(line, true, details.palChannelParts[i], details.totals.pal, hoursPerDay);
  }
  line.EndObject();
}

// An eight-channel recorder's totals: NTSC and PAL side by side.
void WriteNtscAndPalTotals(JsonLine& line, const CalculationResult& details, int hoursPerDay) {
  line.Key("ntsc_total");
  line.Unsigned(details.totals.ntsc);
  line.Key("pal_total");
  line.Unsigned(details.totals.pal);
  line.Key("ntsc_hours");
  line.Integer(details.eightChannelHours.ntsc);
  line.Key("pal_hours");
  line.Integer(details.eightChannelHours.pal);
  line.Key("ntsc_mbps");
  line.Double(Mbps(details.totals.ntsc));
  line.Key("pal_mbps");
  line.Double(Mbps(details.totals.pal));
  line.Key("ntsc_days");
  line.Double(Days(details.eightChannelHours.ntsc, hoursPerDay));
  line.Key("pal_days");
  line.Double(Days(details.eightChannelHours.pal, hoursPerDay));
}

// The other recorders' totals, with the Audio box of the whole recorder.
void WriteTotals(JsonLine& line, const RecorderState& state, const CalculationResult& details,
                 int hoursPerDay) {
  line.Key("audio");
  line.Bool(state.audio.value_or(false));
  line.Key("total_byte_rate");
  line.Unsigned(details.totalByteRate);
  line.Key("hours");
  line.Double(static_cast<double>(details.hours));
  line.Key("mbps");
  line.Double(Mbps(details.totalByteRate));
  line.Key("days");
  line.Double(Days(static_cast<double>(details.hours), hoursPerDay));
}

// What belongs to no channel, as a part of the data rate.
void WriteOverhead(JsonLine& line, bool eightChannel, const CalculationResult& details,
                   int hoursPerDay) {
  line.Key("overhead");
  line.BeginObject();
  if (eightChannel) {
    WritePart(line, false, details.Overhead(), details.totals.ntsc, hoursPerDay);
    WritePart(line, true, details.PalOverhead(), details.totals.pal, hoursPerDay);
  } else {
    WritePart(line, false, details.Overhead(), details.totalByteRate, hoursPerDay);
  }
  line.EndObject();
}

}  // namespace

std::string DaysLine(const CalculationResult& result, int hoursPerDay) {
  return DaysText(result, hoursPerDay) + " at " + std::to_string(hoursPerDay) + " hours a day";
}

std::string BreakdownText(const Session& session, const Calculation& calculation, int hoursPerDay) {
  const CalculationResult& details = calculation.result;
  const bool both = details.eightChannel;

  std::vector<std::vector<std::string>> rows;
  rows.push_back({"channel", "resolution", "fps", "quality", "audio",
                  both ? "Mbit/s NTSC (PAL)" : "Mbit/s", "GB/day", "share"});
  for (const RatePart& rate :
       RatePartsOf(RecorderStateOf(session.Dialog()).channels, details)) {
    std::vector<std::string> cells = SettingColumnsOf(rate);
    const PartFigures shown = FiguresOfPart(details, rate.part, rate.palPart, hoursPerDay);
    cells.insert(cells.end(), {shown.mbps, shown.gigabytesPerDay, shown.share});
    rows.push_back(cells);
  }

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

void WriteResultJson(JsonLine& line, const Session& session, const Calculation& calculation,
                     int hoursPerDay, const std::optional<std::string>& name) {
  const bool eightChannel = session.Model().eightChannel;
  const CalculationResult& details = calculation.result;

  line.Clear();
  line.BeginObject();
  if (name) {
    line.Key("name");
    line.String(*name);
  }
  const RecorderState state = RecorderStateOf(session.Dialog());
  WriteChosen(line, session, state, calculation);
  line.Key("channels");
  line.BeginArray();
  for (size_t i = 0; i < state.channels.size(); ++i) {
    WriteChannel(line, session, state.channels[i], details, i, hoursPerDay);
  }
  line.EndArray();
  if (eightChannel) {
    WriteNtscAndPalTotals(line, details, hoursPerDay);
  } else {
    WriteTotals(line, state, details, hoursPerDay);
  }
  line.Key("hours_per_day");
  line.Integer(hoursPerDay);
  WriteOverhead(line, eightChannel, details, hoursPerDay);
  line.EndObject();
}

nlohmann::ordered_json ResultJson(const Session& session, const Calculation& calculation,
                                  int hoursPerDay) {
  JsonLine line;
  WriteResultJson(line, session, calculation, hoursPerDay);
  return nlohmann::ordered_json::parse(line.Text());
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
  const RecorderState state = RecorderStateOf(session.Dialog());
  text += std::string(model->name) + ", " + std::to_string(model->channels) + " channels\n";
  if (state.schema) text += "schema: " + Entries(*state.schema) + "\n";
  if (state.videoType) text += "video type: " + Entries(*state.videoType) + "\n";
  if (state.audio) text += std::string("audio: ") + (*state.audio ? "on" : "off") + "\n";
  text +=
      "disk: " + CommaList(session.DiskEntries()) + " (default " + session.SelectedDisk() + ")\n";
  for (const ChannelSettings& channel : state.channels) {
    text += "channel " + std::to_string(channel.channel) + ": " + (channel.records ? "on" : "off") +
            ", " + channel.resolution.shown + ", " + channel.fps.shown + ", " +
            channel.quality.shown;
    if (channel.ownAudio) text += channel.audio ? ", audio" : "";
    text += "\n  resolution: " + Entries(channel.resolution) + "\n  fps: " + Entries(channel.fps) +
            "\n  quality: " + Entries(channel.quality) + "\n";
  }
  return text;
}
