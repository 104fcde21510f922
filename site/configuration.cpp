/*
 * Writes the settings a window shows as one dotted text, and reads such a text back into a
 * session. Writing shortens each quality to the letters that tell it from the list's other
 * entries. Reading finds the model, builds its session, gathers the other parts into one request
 * and applies it last; the session has to exist early because short quality names are resolved
 * against the entries its window offers. A refusal at any step drops the session, so the result
 * holds one or the other.
 */
#include "site/configuration.h"

#include <algorithm>
#include <cctype>

#include "base/split.h"
#include "res/resource.h"
#include "session/text.h"
#include "ui/main/results.h"

namespace {

std::string WithoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& start) {
  return text.size() >= start.size() && SameIgnoringCase(text.substr(0, start.size()), start);
}

// The shortest beginning of `entry` that no other entry of the list begins with.
std::string ShortName(const std::vector<std::string>& entries, const std::string& entry) {
  // Tries longer and longer beginnings until one fits a single entry, ignoring case. With Low,
  // Standard and Super, "L" is enough for Low, but "S" fits two entries, so Standard becomes "ST".
  for (std::size_t length = 1; length < entry.size(); ++length) {
    const std::string start = entry.substr(0, length);
    const auto count = std::count_if(entries.begin(), entries.end(), [&](const std::string& e) {
      return StartsWithIgnoringCase(e, start);
    });
    if (count == 1) return Upper(start);
  }
  // An entry that another one begins with has no beginning of its own and is written whole.
  return Upper(entry);
}

// The entry a short name stands for; empty when it names none or several.
std::string LongName(const std::vector<std::string>& entries, const std::string& name) {
  std::string found;
  for (const std::string& e : entries) {
    if (!StartsWithIgnoringCase(e, name)) continue;
    // A whole entry ends the search at once, even after one longer entry was found: with Highest
    // and High, "HIGH" gives High.
    if (SameIgnoringCase(e, name)) return e;
    if (!found.empty()) return {};
    found = e;
  }
  return found;
}

std::string Channel(const ChannelSettings& channel) {
  if (!channel.records) return "-";
  std::string text = channel.resolution.shown + "," + LeadingNumber(channel.fps.shown) + "," +
                     ShortName(channel.quality.entries, channel.quality.shown);
  // The short name is in upper case, so this lower-case "a" stands apart from it: "S" with audio
  // is "Sa".
  if (channel.ownAudio && channel.audio) text += "a";
  return text;
}

}  // namespace

std::string ConfigurationOf(const CBrindleDlg& dlg) {
  const RecorderState state = RecorderStateOf(dlg);
  const ModelInfo* model = ModelShown(state);
  if (model == nullptr) return {};
  std::string text = model->name;
  // The model and the disk are read back by position, so they come first, and the disk part is
  // written even if its text is empty.
  text += "." + WithoutSpaces(state.disk.shown);
  if (state.schema) {
    // "8ch Mode", "4ch RealTime Mode"
    text += "." + state.schema->shown.substr(0, state.schema->shown.find(' '));
  }
  if (state.videoType) text += "." + state.videoType->shown;
  if (state.audio.value_or(false)) text += ".audio";
  for (const ChannelSettings& channel : state.channels) text += "." + Channel(channel);
  return text;
}

OpenedConfiguration OpenConfiguration(const std::string& configuration,
                                      Session::Recording recording) {
  using Setting = SettingRefusal::Setting;
  using Problem = SettingRefusal::Problem;
  OpenedConfiguration opened;
  // By value: the refusal may be the session's own, which goes first.
  const auto refuse = [&](SettingRefusal refusal) {
    opened.session.reset();
    opened.refusal = std::move(refusal);
    // The lambda holds opened by reference, so the move must be spelled out; the unique_ptr inside
    // cannot be copied.
    return std::move(opened);
  };
  const std::vector<std::string> parts = Split(configuration, '.');
  const ModelInfo* found = FindModel(parts[0]);
  if (found == nullptr) return refuse(UnknownModel(parts[0]));
  const ModelInfo& model = *found;
  if (parts.size() < 2) return refuse(RefusalOf(Setting::DiskSize, Problem::Missing, model));
  opened.session = std::make_unique<Session>(model, recording);
  Session& session = *opened.session;
  RecorderSettings settings;
  settings.model = &model;
  // An empty disk part is no error: it leaves the disk out of the request.
  if (!parts[1].empty()) settings.disk = parts[1];
  std::size_t next = 2;
  // These words may come in any order, and a repeated one replaces the earlier. The first part
  // that is none of them starts the channels.
  for (; next < parts.size(); ++next) {
    const std::string& part = parts[next];
    if (SameIgnoringCase(part, "8ch") || SameIgnoringCase(part, "4ch")) {
      settings.schema = part;
    } else if (SameIgnoringCase(part, "NTSC") || SameIgnoringCase(part, "PAL")) {
      settings.videoType = part;
    } else if (SameIgnoringCase(part, "audio")) {
      settings.audio = true;
    } else {
      break;
    }
  }
  // An unknown word before the channels is counted as one of them: with eight channels after it,
  // the count is 9 and the text is refused here. The check also keeps the channel numbers below
  // within the model's range.
  const std::size_t channels = parts.size() - next;
  if (channels != static_cast<std::size_t>(model.channels)) {
    SettingRefusal r = RefusalOf(Setting::Format, Problem::Unreadable, model);
    r.value = configuration;
    r.reason = std::string(model.name) + " has " + std::to_string(model.channels) +
               " channels, not " + std::to_string(channels);
    return refuse(std::move(r));
  }
  const RecorderState state = RecorderStateOf(session.Dialog());
  for (int channel = 1; next < parts.size(); ++next, ++channel) {
    const std::string& part = parts[next];
    ChannelRequest request;
    request.channel = channel;
    if (part == "-") {
      settings.channels.push_back(request);
      continue;
    }
    std::vector<std::string> fields = Split(part, ',');
    if (fields.size() != 3 || fields[2].empty()) {
      SettingRefusal r = RefusalOf(Setting::Format, Problem::Unreadable, model);
      r.channel = channel;
      r.value = part;
      r.offered = {"-", "RES,FPS,QUALITY"};
      return refuse(std::move(r));
    }
    std::string quality = fields[2];
    // A lone "a" is taken as a quality name, not as the audio mark, so removing the mark leaves at
    // least one letter to look up.
    request.audio = quality.size() > 1 && quality.back() == 'a';
    if (request.audio) quality.pop_back();
    const std::vector<std::string>& qualities =
        state.channels[static_cast<std::size_t>(channel - 1)].quality.entries;
    request.quality = LongName(qualities, quality);
    if (request.quality.empty()) {
      SettingRefusal r = RefusalOf(Setting::Quality, Problem::Unreadable, model);
      r.channel = channel;
      r.value = quality;
      r.offered = qualities;
      return refuse(std::move(r));
    }
    // Each field is trimmed in place through the reference, so the request below gets the trimmed
    // text, and a field of blanks counts as missing.
    for (const Setting setting : {Setting::Resolution, Setting::Fps}) {
      std::string& field = fields[setting == Setting::Resolution ? 0 : 1];
      field = Trim(field);
      if (!field.empty()) continue;
      SettingRefusal r = RefusalOf(setting, Problem::Missing, model);
      r.channel = channel;
      return refuse(std::move(r));
    }
    request.records = true;
    request.resolution = fields[0];
    request.fps = fields[1];
    settings.channels.push_back(std::move(request));
  }
  // Applying waits until every part has been read, so an unreadable last channel is refused before
  // the settings of the first are tried.
  if (session.Apply(settings)) return refuse(*session.Refusal());
  return opened;
}
