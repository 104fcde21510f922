/*
 * Turns a parsed command line into one CalcRequest, then applies it to a session. The question and
 * its amount are read first, the settings are then built against the chosen model, and the clips
 * come last because they need that model. Wrong input ends in an InputError that names the
 * argument; what the session itself refuses is first traced back to the text that asked for it.
 * Reach() comes before Calculated(), and both turn a refusal held by the session into that
 * exception.
 */
#include "cli/request.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "base/format.h"
#include "base/split.h"
#include "cli/arguments.h"
#include "estimate/figures.h"
#include "session/text.h"

namespace {

using Setting = SettingRefusal::Setting;
using Problem = SettingRefusal::Problem;

// The way out for refusals that come as a SettingRefusal. Being noreturn, it lets ChoiceOf end
// without a return and lets RequireModel use its pointer after the null test.
[[noreturn]] void Refuse(const SettingRefusal& refusal, const std::string& argument) {
  throw InputError(CommandLineWording(refusal, argument));
}

std::string ChannelArgument(const std::string& value) {
  return "--ch " + ShownValue(value);
}

// The channel number before the "=" of "N=...", as given; empty without one.
std::string NumberGiven(const std::string& value) {
  // Splits at the first "=", so " 2 =off" gives "2". A value such as "=off" gives an empty text
  // too, which IsChannelNumber turns down.
  const size_t equals = value.find('=');
  return equals == std::string::npos ? std::string() : Trim(value.substr(0, equals));
}

// Two digits at most keep std::stoi from overflowing in the callers, which test here first: "07"
// passes and becomes 7, "007" does not. The unsigned char parameter matters because isdigit is
// undefined for negative values.
bool IsChannelNumber(const std::string& number) {
  return !number.empty() && number.size() <= 2 &&
         std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "N=off" or "N=RES,FPS,QUALITY[,audio]" for a model.
ChannelRequest ChannelOf(const std::string& value, const ModelInfo& model) {
  ChannelRequest request;
  const std::string argument = ChannelArgument(value);
  // What the command line takes for a channel, for a text in neither form.
  const std::vector<std::string> forms = {
      "N=off", model.perChannelAudio ? "N=RES,FPS,QUALITY[,audio]" : "N=RES,FPS,QUALITY"};
  // Captures `request` by reference, so a refusal made after the number is read carries that
  // channel, and an earlier one carries the channel a new ChannelRequest starts with.
  const auto refuse = [&](Setting setting, Problem problem, const std::string& given) {
    SettingRefusal refusal = RefusalOf(setting, problem, model);
    refusal.channel = request.channel;
    refusal.value = given;
    return refusal;
  };
  // Does not return, as Refuse throws. The code after its calls relies on this, for instance when
  // it takes the text after an "=" that must be there.
  const auto unreadable = [&](const std::string& given, std::string reason) {
    SettingRefusal refusal = refuse(Setting::Format, Problem::Unreadable, given);
    refusal.reason = std::move(reason);
    refusal.offered = forms;
    Refuse(refusal, argument);
  };
  if (value.find('=') == std::string::npos) unreadable(value, {});
  const std::string number = NumberGiven(value);
  if (!IsChannelNumber(number)) {
    SettingRefusal refusal = refuse(Setting::Format, Problem::Unreadable, number);
    refusal.reason = "channel \"" + ShownValue(number) + "\" is not a number; " + model.name +
                     " has channels 1 to " + std::to_string(model.channels);
    Refuse(refusal, argument);
  }
  request.channel = std::stoi(number);
  // The model judges the range. The refusal then shows the number as it was typed, "07" and not 7.
  if (auto refusal = NotOnModel(model, Setting::Channel, request.channel)) {
    refusal->value = number;
    Refuse(*refusal, argument);
  }

  const std::string setting = Trim(value.substr(value.find('=') + 1));
  if (SameIgnoringCase(setting, "off")) return request;

  std::vector<std::string> fields = Split(setting, ',');
  for (std::string& f : fields) f = Trim(f);
  // "N=RES,FPS,QUALITY,audio" splits into four fields. A fourth field with other text gets its own
  // reason here, before the general count test below, which is left with fewer than three fields
  // or more than four.
  const bool withAudio = fields.size() == 4 && SameIgnoringCase(fields[3], "audio");
  if (fields.size() == 4 && !withAudio) {
    unreadable(setting,
               "the fourth field must be \"audio\", not \"" + ShownValue(fields[3]) + "\"");
  }
  if (withAudio) {
    if (auto refusal = NotOnModel(model, Setting::ChannelAudio, request.channel)) {
      refusal->value = fields[3];
      Refuse(*refusal, argument);
    }
  }
  if (fields.size() != 3 && !withAudio) unreadable(setting, {});
  // The count can be right while a field is empty: "2=RES,,QUALITY" has three fields, and i = 1
  // reports Fps as missing. kSettings must keep the order of the fields.
  for (size_t i = 0; i < 3; ++i) {
    if (fields[i].empty()) {
      static const Setting kSettings[] = {Setting::Resolution, Setting::Fps, Setting::Quality};
      SettingRefusal refusal = refuse(kSettings[i], Problem::Missing, {});
      refusal.offered = forms;
      Refuse(refusal, argument);
    }
  }
  // The form alone has been checked by now. The three values go on as the texts given, without a
  // test here that the model offers them.
  request.records = true;
  request.resolution = fields[0];
  request.fps = fields[1];
  request.quality = fields[2];
  request.audio = withAudio;
  return request;
}

// A choice of the recorder's own: one the model has no list for, or a text
// that is neither of the two its list can be asked for.
std::string ChoiceOf(const ModelInfo& model, Setting setting, const std::string& option,
                     const std::string& value, std::vector<std::string> forms) {
  // Asked before the text is looked at, so a model without this choice gets that reason even when
  // the text is misspelt.
  if (auto refusal = NotOnModel(model, setting)) {
    refusal->value = value;
    Refuse(*refusal, option);
  }
  for (const std::string& form : forms) {
    // Returns the text as given, not the form it matched: "pal" stays "pal", so whoever reads the
    // setting has to ignore case as well.
    if (SameIgnoringCase(value, form)) return value;
  }
  SettingRefusal refusal = RefusalOf(setting, Problem::Unreadable, model);
  refusal.value = value;
  refusal.offered = std::move(forms);
  Refuse(refusal, option + " " + ShownValue(value));
}

// Where the command line gave what `refusal` refuses, which its message
// begins with.
std::string ArgumentOf(const SettingRefusal& refusal, const SettingTexts& texts) {
  switch (refusal.setting) {
    case Setting::Format:
    case Setting::Model: return "MODEL";
    case Setting::DiskSize: return texts.disk ? "--disk " + ShownValue(*texts.disk) : "disk size";
    case Setting::Schema: return "--schema " + texts.schema.value_or("");
    case Setting::VideoType: return "--video-type " + texts.videoType.value_or("");
    case Setting::Audio: return "--audio";
    case Setting::Calculation: return "Calculation";
    case Setting::Channel:
    case Setting::Resolution:
    case Setting::Fps:
    case Setting::Quality:
    case Setting::ChannelAudio: break;
  }
  // Finds the text by its number and not by its spelling, so a refusal for channel 2 finds
  // "02=..." too. IsChannelNumber guards std::stoi here as it does in ChannelOf.
  for (const std::string& value : texts.channels) {
    const std::string number = NumberGiven(value);
    if (IsChannelNumber(number) && std::stoi(number) == refusal.channel) {
      return ChannelArgument(value);
    }
  }
  // The frame budget gives every recording channel its rate again, and one
  // the command line did not name keeps the rate its page started with.
  const std::string channel = std::to_string(refusal.channel);
  return "channel " + channel + " was not named and keeps its start rate (set it with --ch " +
         channel + "=...)";
}

double NeedDays(const std::string& text) {
  const std::optional<double> days = DaysToKeepFrom(text);
  if (!days) {
    throw InputError("--need-days " + ShownValue(text) + ": expected " + kDaysToKeepAccepted);
  }
  return *days;
}

Written ReadWritten(const std::string& text) {
  const std::optional<Written> written = WrittenFrom(text);
  if (!written) throw InputError("--wrote " + ShownValue(text) + ": expected " + kWrittenAccepted);
  return *written;
}

double NeedHours(const std::string& text) {
  const std::optional<double> hours = PlainDecimal(text);
  // Written as !(x > 0) so that a value that is not a number would be refused along with 0 and
  // below. The upper end, 1000000, is accepted.
  if (!hours || !(*hours > 0.0) || *hours > 1e6) {
    throw InputError("--need-hours " + ShownValue(text) +
                     ": expected a number of hours above 0 and up to 1000000, in plain digits such "
                     "as 48 or 72.5");
  }
  return *hours;
}

void ThrowIfRefused(const Session& session, const SettingTexts& texts) {
  if (const auto& refusal = session.Refusal()) Refuse(*refusal, ArgumentOf(*refusal, texts));
}

}  // namespace

int ReadHoursPerDay(const std::string& text) {
  const std::optional<int> hours = HoursPerDayFrom(text);
  if (!hours) {
    throw InputError("--hours-per-day " + ShownValue(text) + ": expected " + kHoursPerDayAccepted);
  }
  return *hours;
}

CalcRequest ReadCalcRequest(const CommandLine& line) {
  if (line.Text(kModel).empty()) {
    throw InputError("MODEL is missing (models: " + ModelNames() + "; see --help)");
  }
  CalcRequest request;
  // The question is a single value that the tests below overwrite in turn, so their order is the
  // precedence: with --need-days and --breakdown both given it ends as Breakdown. The --wrote and
  // --clip tests read it and must stay after them.
  if (line.Given(kNeedHours)) {
    request.question = CalcRequest::Question::NeedHours;
    request.amountText = line.Text(kNeedHours);
    request.amount = NeedHours(request.amountText);
  }
  if (line.Given(kNeedDays)) {
    request.question = CalcRequest::Question::NeedDays;
    request.amountText = line.Text(kNeedDays);
    request.amount = NeedDays(request.amountText);
  }
  if (line.Given(kAllDisks)) request.question = CalcRequest::Question::AllDisks;
  if (line.Given(kBreakdown)) request.question = CalcRequest::Question::Breakdown;
  if (line.Given(kHoursPerDay)) request.hoursPerDay = ReadHoursPerDay(line.Text(kHoursPerDay));
  if (line.Given(kWrote)) {
    if (request.question == CalcRequest::Question::NeedHours) {
      throw InputError("--wrote is not taken with --need-hours (take --need-days: the measured "
                       "rate is answered in days)");
    }
    if (request.question == CalcRequest::Question::Breakdown && line.Given(kCsv)) {
      throw InputError("--wrote is not taken with --breakdown --csv (its rows are channels; the "
                       "measured rate is the recorder's: take --csv without --breakdown)");
    }
    request.written = ReadWritten(line.Text(kWrote));
  }
  request.json = line.Given(kJson);
  request.csv = line.Given(kCsv);
  SettingTexts& texts = request.texts;
  texts.model = line.Text(kModel);
  if (line.Given(kDisk)) texts.disk = line.Text(kDisk);
  if (line.Given(kSchema)) texts.schema = line.Text(kSchema);
  if (line.Given(kVideoType)) texts.videoType = line.Text(kVideoType);
  texts.audio = line.Given(kAudio);
  texts.channels = line.values[kCh];
  // Needs the texts filled in above. It also sets settings.model, which the clips below
  // dereference.
  request.settings = SettingsOf(RequireModel(texts.model, "MODEL"), texts);
  if (line.Given(kClip) && request.csv && request.question == CalcRequest::Question::Breakdown) {
    throw InputError(
        "--clip with --csv writes the clips' table alone: give --breakdown without --csv, or "
        "--clip without --breakdown");
  }
  if (line.Given(kClip) && request.csv && request.written) {
    throw InputError(
        "--clip with --csv writes the clips' table alone, and --wrote's figures are in the "
        "result's row: give them in two runs, or --json for both");
  }
  for (const std::string& value : line.values[kClip]) {
    ClipRequest clip = ClipRequestOf(value, *request.settings.model);
    for (const ClipRequest& earlier : request.clips) {
      // Channel and file must both match to count as a repeat, so one file may be given for two
      // channels.
      if (earlier.channel == clip.channel && earlier.file == clip.file) {
        throw InputError(clip.argument + ": is given twice (a clip counts once)");
      }
    }
    request.clips.push_back(std::move(clip));
  }
  return request;
}

const ModelInfo& RequireModel(const std::string& name, const char* argument) {
  const ModelInfo* model = FindModel(name);
  if (model == nullptr) Refuse(UnknownModel(name), argument);
  return *model;
}

RecorderSettings SettingsOf(const ModelInfo& model, const SettingTexts& texts) {
  RecorderSettings settings;
  // Keeps the address and not a copy, so the model has to outlive the settings.
  settings.model = &model;
  settings.disk = texts.disk;
  if (texts.schema) {
    settings.schema = ChoiceOf(model, Setting::Schema, "--schema", *texts.schema, {"8ch", "4ch"});
  }
  if (texts.videoType) {
    settings.videoType =
        ChoiceOf(model, Setting::VideoType, "--video-type", *texts.videoType, {"NTSC", "PAL"});
  }
  if (texts.audio) {
    if (auto refusal = NotOnModel(model, Setting::Audio)) {
      refusal->value = "on";
      Refuse(*refusal, "--audio");
    }
    settings.audio = true;
  }
  std::set<int> seen;
  for (const std::string& value : texts.channels) {
    ChannelRequest channel = ChannelOf(value, model);
    // insert() reports false for a number already seen. Numbers are compared and not texts, so
    // "2=off" followed by "02=off" is refused, and the message shows the second one.
    if (!seen.insert(channel.channel).second) {
      SettingRefusal refusal = RefusalOf(Setting::Channel, Problem::NamedTwice, model);
      refusal.channel = channel.channel;
      Refuse(refusal, ChannelArgument(value));
    }
    settings.channels.push_back(std::move(channel));
  }
  // Makes the result independent of the order of the options: --ch 3=off --ch 1=off gives channels
  // 1, 3. Numbers are unique by now, so an unstable sort still has one possible outcome.
  std::sort(settings.channels.begin(), settings.channels.end(),
            [](const ChannelRequest& a, const ChannelRequest& b) { return a.channel < b.channel; });
  return settings;
}

void Reach(Session& session, const CalcRequest& request) {
  session.Apply(request.settings);
  ThrowIfRefused(session, request.texts);
}

Calculation Calculated(Session& session, const SettingTexts& texts) {
  // The result is handed out only after the session has been asked for a refusal; if there is one,
  // the exception discards the calculation.
  Calculation calculation = session.Calculate();
  ThrowIfRefused(session, texts);
  return calculation;
}
