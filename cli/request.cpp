#include "cli/request.h"

#include "cli/arguments.h"
#include "estimate/figures.h"

namespace {

RecorderSettings ReadSettings(const CommandLine& line) {
  SettingTexts texts;
  if (line.Given(kDisk)) texts.disk = line.Text(kDisk);
  if (line.Given(kSchema)) texts.schema = line.Text(kSchema);
  if (line.Given(kVideoType)) texts.videoType = line.Text(kVideoType);
  texts.audio = line.Given(kAudio);
  texts.channels = line.values[kCh];
  return RequestOf(RequireModel(line.Text(kModel), "MODEL"), texts);
}

double NeedDays(const std::string& text) {
  const std::optional<double> days = DaysToKeepFrom(text);
  if (!days) {
    throw InputError("--need-days " + ShownValue(text) + ": expected " + kDaysToKeepAccepted);
  }
  return *days;
}

double NeedHours(const std::string& text) {
  const std::optional<double> hours = PlainDecimal(text);
  if (!hours || !(*hours > 0.0) || *hours > 1e6) {
    throw InputError("--need-hours " + ShownValue(text) +
                     ": expected a number of hours above 0, such as 48 or 72.5");
  }
  return *hours;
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
  request.json = line.Given(kJson);
  request.csv = line.Given(kCsv);
  request.settings = ReadSettings(line);
  return request;
}
