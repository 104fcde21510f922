#include "site/csv.h"

#include <vector>

#include "base/csv.h"
#include "base/format.h"
#include "estimate/plan.h"
#include "ui/main/plan.h"

namespace {

// "" in the pal_ columns of a small recorder.
std::string PalOnly(const CalculationResult& result, const std::string& figure) {
  return result.eightChannel ? figure : "";
}

// A part's share of its total as a fraction, as brindle-calc's JSON gives it.
std::string ShareFigure(double part, double total) {
  return FormatText("%.4f", total > 0.0 ? part / total : 0.0);
}

}  // namespace

std::string SiteCsvHeader() {
  return CsvRecord({"name", "model", "disk", "result", "hours", "pal_hours", "hours_per_day",
                    "days", "pal_days", "mbps", "pal_mbps", "gb_per_day", "pal_gb_per_day"});
}

std::string SiteCsvRow(const std::string& name, const Session& session,
                       const Calculation& calculation, int hoursPerDay) {
  std::vector<std::string> fields{name, session.Model().name, session.SelectedDisk(),
                                  LabelLinesJoined(calculation.label)};
  if (calculation.label.empty()) {
    fields.insert(fields.end(), {"", "", std::to_string(hoursPerDay), "", "", "", "", "", ""});
    return CsvRecord(fields);
  }
  const CalculationResult& result = calculation.result;
  const ResultFigures shown = ResultFiguresOf(result, hoursPerDay);
  const double rate = TotalRate(result);
  const double palRate = PalTotalRate(result);
  fields.insert(fields.end(),
                {shown.hours, shown.palHours, std::to_string(hoursPerDay), shown.days,
                 shown.palDays, MbpsFigure(rate), PalOnly(result, MbpsFigure(palRate)),
                 GigabytesPerDayFigure(rate, hoursPerDay),
                 PalOnly(result, GigabytesPerDayFigure(palRate, hoursPerDay))});
  return CsvRecord(fields);
}

std::string SiteCsvEmptyRow(const std::string& name) {
  std::vector<std::string> fields(13);
  fields.front() = name;
  return CsvRecord(fields);
}

std::string DisksCsvHeader() {
  return CsvRecord({"disk", "result", "hours", "pal_hours", "days", "pal_days"});
}

std::string DisksCsvRow(const std::string& disk, const Calculation& calculation, int hoursPerDay) {
  if (calculation.label.empty()) return CsvRecord({disk, "", "", "", "", ""});
  const ResultFigures shown = ResultFiguresOf(calculation.result, hoursPerDay);
  return CsvRecord({disk, LabelLinesJoined(calculation.label), shown.hours, shown.palHours,
                    shown.days, shown.palDays});
}

std::string BreakdownCsvHeader() {
  return CsvRecord({"channel", "resolution", "fps", "quality", "audio", "mbps", "pal_mbps",
                    "gb_per_day", "pal_gb_per_day", "share", "pal_share"});
}

std::string BreakdownCsvRows(const Session& session, const Calculation& calculation,
                             int hoursPerDay) {
  const CalculationResult& result = calculation.result;
  std::string rows;
  for (const RatePart& rate :
       RatePartsOf(RecorderStateOf(session.Dialog()).channels, result)) {
    std::vector<std::string> fields = SettingColumnsOf(rate);
    fields.insert(fields.end(), {MbpsFigure(rate.part), PalOnly(result, MbpsFigure(rate.palPart)),
                                 GigabytesPerDayFigure(rate.part, hoursPerDay),
                                 PalOnly(result, GigabytesPerDayFigure(rate.palPart, hoursPerDay)),
                                 ShareFigure(rate.part, TotalRate(result)),
                                 PalOnly(result, ShareFigure(rate.palPart, PalTotalRate(result)))});
    rows += CsvRecord(fields);
  }
  return rows;
}
