/*
 * Turns the finished answers of the panel and of the site into JSON text, one object for each
 * call. PanelJson and SiteJson each start a JsonLine of their own and pass it by reference through
 * the helpers, which append to it in call order, so the order of the calls is the order of the
 * members. Both end up in Figures, which gives the panel's figures and a recorder's the same
 * shape. Nothing is calculated here: figures arrive as texts and are written as strings, apart
 * from the hours per day and a few flags. An optional part that is absent loses its key instead of
 * becoming null.
 */
#include "plan/answer_json.h"

#include "base/json_line.h"

namespace {

void Member(JsonLine& json, const char* key, const std::string& text) {
  json.Key(key);
  json.String(text);
}

// An empty list still writes its key, with [] as the value, so a reader can loop over it without
// testing for it.
void Strings(JsonLine& json, const char* key, const std::vector<std::string>& texts) {
  json.Key(key);
  json.BeginArray();
  for (const std::string& text : texts) json.String(text);
  json.EndArray();
}

// Opens no object of its own: the members land in whichever object the caller has begun, beside
// the channel's name.
void Settings(JsonLine& json, const ChannelSettingTexts& settings) {
  Member(json, "resolution", settings.resolution);
  Member(json, "fps", settings.fps);
  Member(json, "quality", settings.quality);
  Member(json, "audio", settings.audio);
}

void PartMembers(JsonLine& json, const PartFigures& figures) {
  Member(json, "mbps", figures.mbps);
  Member(json, "gib_per_day", figures.gigabytesPerDay);
  Member(json, "share", figures.share);
}

// Writes a whole object as a value, so the caller must have written the key just before.
void Figures(JsonLine& json, const FiguresAnswer& figures) {
  json.BeginObject();
  Member(json, "model", figures.model);
  Member(json, "disk", figures.disk);
  Strings(json, "channel_notes", figures.channelNotes);
  if (!figures.nothingRecords.empty()) Member(json, "nothing_records", figures.nothingRecords);
  json.Key("estimated");
  json.Bool(figures.estimated);
  // A reader has to test "estimated" first: when it is false, "pal", the result members,
  // "channels" and the sums are all missing, while "disks" is still there.
  if (figures.estimated) {
    json.Key("pal");
    json.Bool(figures.pal);
    Member(json, "result", figures.result);
    Member(json, "days", figures.days);
    Member(json, "mbps", figures.mbps);
    Member(json, "video", figures.video);
  }
  json.Key("disks");
  json.BeginArray();
  for (const DiskRow& disk : figures.disks) {
    json.BeginObject();
    Member(json, "disk", disk.disk);
    Member(json, "result", disk.result);
    Member(json, "days", disk.days);
    json.EndObject();
  }
  json.EndArray();
  if (figures.needed) {
    json.Key("needed");
    json.BeginObject();
    Member(json, "disk", figures.needed->disk);
    Member(json, "text", figures.needed->text);
    json.EndObject();
  }
  if (figures.estimated) {
    json.Key("channels");
    json.BeginArray();
    for (const PartRow& channel : figures.channels) {
      json.BeginObject();
      Member(json, "channel", channel.name);
      Settings(json, channel.settings);
      PartMembers(json, channel.figures);
      json.EndObject();
    }
    json.EndArray();
    // Each sum becomes a member of the figures object itself, keyed by its name, not an array
    // entry like a channel. A sum's name must therefore differ from the other sums' and from the
    // fixed keys here, such as "disk" or "days", or the object would hold the same key twice.
    for (const PartRow& sum : figures.sums) {
      json.Key(sum.name);
      json.BeginObject();
      PartMembers(json, sum.figures);
      json.EndObject();
    }
  }
  json.EndObject();
}

void SiteRecorder(JsonLine& json, const SiteRecorderAnswer& recorder) {
  json.BeginObject();
  Member(json, "name", recorder.name);
  Member(json, "configuration", recorder.configuration);
  Member(json, "actions", recorder.actions);
  Member(json, "address", recorder.address);
  if (recorder.shown) {
    Member(json, "hours", recorder.shown->hours);
    Member(json, "day_count", recorder.shown->dayCount);
    Member(json, "gib_per_day", recorder.shown->gibPerDay);
  }
  json.Key("choices");
  json.BeginArray();
  // Pairs in an array keep their order, and a repeated name would not clash as an object key
  // would.
  for (const auto& [name, value] : recorder.choices) {
    json.BeginObject();
    Member(json, "name", name);
    Member(json, "value", value);
    json.EndObject();
  }
  json.EndArray();
  json.Key("settings");
  json.BeginArray();
  for (const SiteChannelRow& channel : recorder.settings) {
    json.BeginObject();
    Member(json, "channel", channel.channel);
    Member(json, "records", channel.records);
    Settings(json, channel.settings);
    json.EndObject();
  }
  json.EndArray();
  json.Key("figures");
  Figures(json, recorder.figures);
  json.EndObject();
}

}  // namespace

std::string PanelJson(const PanelAnswer& answer) {
  JsonLine json;
  json.BeginObject();
  json.Key("hours_per_day");
  json.Integer(answer.hoursPerDay);
  Member(json, "keep_days", answer.keepDays);
  Strings(json, "notes", answer.notes);
  json.Key("label");
  json.BeginObject();
  Member(json, "shown", answer.label.shown);
  json.Key("current");
  json.Bool(answer.label.current);
  json.EndObject();
  json.Key("now");
  Figures(json, answer.now);
  if (answer.kept) {
    json.Key("kept");
    Figures(json, *answer.kept);
  }
  if (answer.difference) {
    json.Key("difference");
    json.BeginObject();
    Member(json, "hours", answer.difference->hours);
    Member(json, "days", answer.difference->days);
    Member(json, "mbps", answer.difference->mbps);
    json.EndObject();
  }
  json.EndObject();
  return json.Text();
}

std::string SiteJson(const SiteAnswer& answer) {
  JsonLine json;
  json.BeginObject();
  Member(json, "configuration", answer.configuration);
  Member(json, "cannot_add", answer.cannotAdd);
  json.Key("hours_per_day");
  json.Integer(answer.hoursPerDay);
  Member(json, "version", answer.version);
  json.Key("recorders");
  json.BeginArray();
  for (const SiteRecorderAnswer& recorder : answer.recorders) SiteRecorder(json, recorder);
  json.EndArray();
  // Without a total the key is left out, which a reader can tell apart from a total of zero.
  if (answer.total) {
    json.Key("total");
    json.BeginObject();
    Member(json, "mbps", answer.total->mbps);
    Member(json, "gib_per_day", answer.total->gibPerDay);
    Member(json, "shortest_days", answer.total->shortestDays);
    Member(json, "shortest_name", answer.total->shortestName);
    json.EndObject();
  }
  Strings(json, "notes", answer.notes);
  if (answer.removed) Member(json, "removed", *answer.removed);
  // The whole table travels as one string. fuzz/fuzz_address.cpp parses it back and counts its CR
  // LF pairs, expecting at least one more than there are recorders: 33 for 32.
  Member(json, "csv", answer.csv);
  Member(json, "plan_address", answer.planAddress);
  json.EndObject();
  return json.Text();
}
