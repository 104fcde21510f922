/*
 * Sets recorded clips beside the rate the model gives their channels. ClipRequestOf splits one
 * N=FILE, ReadClips opens the files and gathers their facts, and ClipNotes reports clips whose
 * channel records no video. The text, JSON and CSV writers take those clips with the recorder's
 * state and the result, and share MeasuresOf, so they work from the same rates and ratios. A
 * channel that records no video has an empty list of model rates, which the writers show as a
 * sentence, nulls or blank fields.
 */
#include "cli/clips.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "base/csv.h"
#include "base/format.h"
#include "cli/input_error.h"
#include "cli/input_file.h"
#include "clip/library.h"
#include "clip/rate.h"
#include "estimate/figures.h"
#include "session/settings.h"

namespace {

// The model's rate for a channel's settings, in bytes per second for each
// video family, as --breakdown shows it; empty when the channel records no
// video with them.
std::vector<double> ModelRates(int channel, const RecorderState& state,
                               const CalculationResult& result) {
  // Channels count from 1 and the vector from 0, so channel 3 reads index 2. A channel of 0 would
  // become a huge unsigned index, which the size test below turns away.
  const std::size_t i = static_cast<std::size_t>(channel - 1);
  if (i >= state.channels.size() || !RecordsVideo(state.channels[i])) return {};
  std::vector<double> rates;
  // Keeps the order of result.families, because the writers tell one family's rate from another's
  // by its position.
  for (const FamilyResult& family : result.families) {
    if (i < family.channelParts.size()) rates.push_back(family.channelParts[i]);
  }
  return rates;
}

// One line of the comparison: a clip, or a channel's clips together.
struct Measured {
  int channel = 0;
  std::string file;       // empty for clips together
  std::string container;  // empty for clips together
  std::size_t clips = 1;
  std::uint64_t bytes = 0;
  double seconds = 0.0;
  double byteRate = 0.0;
  std::vector<double> modelRates;  // empty: nothing to compare with
  // Has to be as long as modelRates and in the same order, as JsonOf checks a position against
  // modelRates and then reads it here. An entry without a value is "-" in the text, null in JSON
  // and blank in CSV.
  std::vector<std::optional<double>> ratios;
};

// Serves a single clip and a channel's clips together, so both are rated in the same way. `file`
// and `container` are left empty, which marks clips together; MeasuresOf fills them in for a
// single clip.
Measured MeasuredOf(int channel, const ClipsTogether& together, const RecorderState& state,
                    const CalculationResult& result) {
  Measured m;
  m.channel = channel;
  m.clips = together.count;
  m.bytes = together.bytes;
  m.seconds = together.seconds;
  m.byteRate = together.ByteRate();
  m.modelRates = ModelRates(channel, state, result);
  m.ratios = RatiosTo(m.byteRate, m.modelRates);
  return m;
}

// Sorting comes first because std::unique drops repeats that are neighbours: 3, 1, 3 becomes 1, 3,
// 3 and then 1, 3. The output therefore follows the channel numbers, not the order of the --clip
// options.
std::vector<int> ChannelsOf(const std::vector<ChannelClip>& clips) {
  std::vector<int> channels;
  for (const ChannelClip& clip : clips) channels.push_back(clip.request.channel);
  std::sort(channels.begin(), channels.end());
  channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
  return channels;
}

// A channel's clips, in the order given, and all of them together.
struct ChannelMeasures {
  std::vector<Measured> clips;
  Measured together;
};

// Goes through the clips once per channel, which keeps their given order within it. The joint
// figure is worked out from the clips' facts, not by averaging their ratios. It is filled in for a
// lone clip too; text and CSV then leave it out, while JSON shows it.
std::vector<ChannelMeasures> MeasuresOf(const std::vector<ChannelClip>& clips,
                                        const RecorderState& state,
                                        const CalculationResult& result) {
  std::vector<ChannelMeasures> channels;
  for (const int channel : ChannelsOf(clips)) {
    ChannelMeasures measures;
    std::vector<ClipFacts> facts;
    for (const ChannelClip& clip : clips) {
      if (clip.request.channel != channel) continue;
      facts.push_back(clip.facts);
      Measured m = MeasuredOf(channel, Together({clip.facts}), state, result);
      m.file = clip.request.file;
      m.container = clip.facts.container;
      measures.clips.push_back(std::move(m));
    }
    measures.together = MeasuredOf(channel, Together(facts), state, result);
    channels.push_back(std::move(measures));
  }
  return channels;
}

std::string RatioFigure(const std::optional<double>& ratio) {
  return ratio ? FormatText("%.2f", *ratio) : "-";
}

std::string SecondsFigure(double seconds) {
  return FormatText("%.3f", seconds);
}

// An empty `file` means clips together and puts their count where the name and container would
// stand. Without model rates the line ends early with the reason, so Paired is not given empty
// lists.
std::string TextLine(const Measured& m) {
  const std::string name = "CH" + std::to_string(m.channel);
  std::string line = name + " " +
                     (m.file.empty() ? std::to_string(m.clips) + " clips together"
                                     : ShownValue(m.file, 200) + " (" + m.container + ")") +
                     ": " + std::to_string(m.bytes) + " bytes in " + SecondsFigure(m.seconds) +
                     " s, " + MbpsFigure(m.byteRate) + " Mbit/s; ";
  if (m.modelRates.empty()) return line + name + " records no video with these settings\n";
  std::vector<std::string> models, ratios;
  for (const double rate : m.modelRates) models.push_back(MbpsFigure(rate));
  for (const auto& ratio : m.ratios) ratios.push_back(RatioFigure(ratio));
  return line + "the model " + Paired(models) + " Mbit/s; writes " + Paired(ratios) +
         " \u00d7 the model\n";
}

// The keys of a family's figures, as the result's JSON names them: the first
// family's plain, the others' after the family's name ("pal_ratio").
std::string FamilyKey(const CalculationResult& result, std::size_t f, const char* key) {
  if (f == 0) return key;
  std::string name = result.families[f].name;
  // std::tolower is undefined for a negative char, hence the cast to unsigned char first.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name + "_" + key;
}

nlohmann::ordered_json JsonOf(const Measured& m, const CalculationResult& result) {
  nlohmann::ordered_json json;
  json["channel"] = m.channel;
  if (!m.file.empty()) {
    json["file"] = m.file;
    json["container"] = m.container;
  } else {
    json["clips"] = m.clips;
  }
  json["bytes"] = m.bytes;
  json["seconds"] = m.seconds;
  json["mbps"] = Mbps(m.byteRate);
  json["records"] = !m.modelRates.empty();
  // Walks the result's families and not the rates at hand, so the objects have the same figure
  // keys whether or not the channel records video; a missing figure is null.
  for (std::size_t f = 0; f < result.families.size(); ++f) {
    const bool has = f < m.modelRates.size();
    json[FamilyKey(result, f, "model_mbps")] =
        has ? nlohmann::ordered_json(Mbps(m.modelRates[f])) : nlohmann::ordered_json();
    json[FamilyKey(result, f, "ratio")] =
        has && m.ratios[f] ? nlohmann::ordered_json(*m.ratios[f]) : nlohmann::ordered_json();
  }
  return json;
}

// The fields must stay in the order of the header in ClipsCsv, eleven in all: seven here, then two
// model rates, then two ratios.
std::vector<std::string> CsvFields(const Measured& m) {
  std::vector<std::string> fields = {std::to_string(m.channel),
                                     m.file,
                                     m.container,
                                     std::to_string(m.clips),
                                     std::to_string(m.bytes),
                                     SecondsFigure(m.seconds),
                                     MbpsFigure(m.byteRate)};
  // The model's rate and the ratio for NTSC, or the one family, then PAL.
  for (std::size_t f = 0; f < 2; ++f) {
    // With one family the second column is blank, and without video both are, so the row keeps its
    // width.
    fields.push_back(f < m.modelRates.size() ? MbpsFigure(m.modelRates[f]) : "");
  }
  for (std::size_t f = 0; f < 2; ++f) {
    // The value is tested before RatioFigure is called, so a missing ratio is blank here and not
    // the "-" of the text.
    fields.push_back(f < m.ratios.size() && m.ratios[f] ? RatioFigure(m.ratios[f]) : "");
  }
  return fields;
}

}  // namespace

ClipRequest ClipRequestOf(const std::string& value, const ModelInfo& model) {
  ClipRequest request;
  request.argument = "--clip " + ShownValue(value);
  // Splits at the first '=', so the file name may contain others: "3=a=b.mp4" is channel 3 and the
  // file "a=b.mp4".
  const std::size_t equals = value.find('=');
  const std::string number = value.substr(0, equals);
  // Without an '=' `number` holds the whole value, so "7" alone would pass but for the npos test.
  // The limit of two digits keeps std::stoi below from overflowing. "0" passes here and is left to
  // NotOnModel.
  const bool isNumber =
      equals != std::string::npos && !number.empty() && number.size() <= 2 &&
      std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
  if (!isNumber) {
    throw InputError(request.argument + ": expected N=FILE, N a channel of " + model.name +
                     " (1 to " + std::to_string(model.channels) + ")");
  }
  request.channel = std::stoi(number);
  if (auto refusal = NotOnModel(model, SettingRefusal::Setting::Channel, request.channel)) {
    // Hands over the digits as typed, such as "09", where request.channel holds 9.
    refusal->value = number;
    throw InputError(CommandLineWording(*refusal, request.argument));
  }
  request.file = value.substr(equals + 1);
  if (request.file.empty()) {
    throw InputError(request.argument + ": the file is missing (expected N=FILE)");
  }
  return request;
}

// Reads the files in the order given and stops at the first that fails, so the caller gets the
// whole list or an InputError.
std::vector<ChannelClip> ReadClips(const std::vector<ClipRequest>& requests) {
  std::vector<ChannelClip> clips;
  for (const ClipRequest& request : requests) {
    const OpenFile opened(request.file, request.argument);
    if (opened.IsFolder()) throw InputError(request.argument + ": is a folder, not a clip");
    try {
      clips.push_back(ChannelClip{request, ClipOf(AskLibrary(opened.stream()))});
    } catch (const ClipError& e) {
      // Puts the --clip argument before the library's reason, so that with several clips the user
      // can see which one was refused.
      throw InputError(request.argument + ": " + e.what());
    }
  }
  return clips;
}

std::vector<std::string> ClipNotes(const std::vector<ChannelClip>& clips,
                                   const RecorderState& state) {
  std::vector<std::string> notes;
  for (const ChannelClip& clip : clips) {
    const std::size_t i = static_cast<std::size_t>(clip.request.channel - 1);
    // The same test as in ModelRates, so a clip noted here is one that gets no model rate in the
    // output. Notes go by clip: two clips on such a channel give two.
    if (i < state.channels.size() && RecordsVideo(state.channels[i])) continue;
    notes.push_back(clip.request.argument + ": channel " + std::to_string(clip.request.channel) +
                    " records no video with these settings: nothing to compare the clip with");
  }
  return notes;
}

std::string ClipsText(const std::vector<ChannelClip>& clips, const RecorderState& state,
                      const CalculationResult& result) {
  std::string text;
  for (const ChannelMeasures& channel : MeasuresOf(clips, state, result)) {
    for (const Measured& clip : channel.clips) text += TextLine(clip);
    // For a lone clip this would repeat the line above it, so it is added from two clips up.
    if (channel.clips.size() > 1) text += TextLine(channel.together);
  }
  return text;
}

// "clips" has an element per clip, grouped by channel, and "clip_channels" one per channel, even
// for a lone clip, so a script can read a channel's totals there without counting its clips.
void AddClipsJson(nlohmann::ordered_json& json, const std::vector<ChannelClip>& clips,
                  const RecorderState& state, const CalculationResult& result) {
  nlohmann::ordered_json each = nlohmann::ordered_json::array();
  nlohmann::ordered_json channels = nlohmann::ordered_json::array();
  for (const ChannelMeasures& channel : MeasuresOf(clips, state, result)) {
    for (const Measured& clip : channel.clips) each.push_back(JsonOf(clip, result));
    channels.push_back(JsonOf(channel.together, result));
  }
  json["clips"] = std::move(each);
  json["clip_channels"] = std::move(channels);
}

std::string ClipsCsv(const std::vector<ChannelClip>& clips, const RecorderState& state,
                     const CalculationResult& result) {
  std::string csv = CsvRecord({"channel", "file", "container", "clips", "bytes", "seconds", "mbps",
                               "model_mbps", "pal_model_mbps", "ratio", "pal_ratio"});
  for (const ChannelMeasures& channel : MeasuresOf(clips, state, result)) {
    for (const Measured& clip : channel.clips) csv += CsvRecord(CsvFields(clip));
    // This row has a blank file and container and the number of clips in `clips`. Whoever adds up
    // the rows must leave it out, or the channel's bytes count twice.
    if (channel.clips.size() > 1) csv += CsvRecord(CsvFields(channel.together));
  }
  return csv;
}
