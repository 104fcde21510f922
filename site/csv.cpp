/*
 * Turns estimates into CSV text: a table of a site's recorders, one of disks, and one of the
 * channels' shares in a recorder's rate. Figures that differ by family take two columns side by
 * side, the second left empty when the result has one family. Headers and rows are built
 * separately and must agree in column order and count, so a row without an estimate or a
 * measurement is padded with empty fields. The caller has to pass the same `measured` to a table's
 * header and to its rows.
 */
#include "site/csv.h"

#include <vector>

#include "base/csv.h"
#include "base/format.h"
#include "estimate/figures.h"
#include "estimate/written.h"
#include "ui/main/results.h"

namespace {

// A figure in its two columns: the first family's, and the second's ("pal_"),
// empty where the result has one family.
template <class Figure>
std::vector<std::string> Columns(const CalculationResult& result, Figure figure) {
  // Two columns come back whatever the result holds, which keeps later columns in place. The
  // figure function also gets the family's index, for values kept in arrays beside the families,
  // such as the ratios.
  std::vector<std::string> columns(2);
  for (std::size_t f = 0; f < result.families.size() && f < columns.size(); ++f) {
    columns[f] = figure(result.families[f], f);
  }
  return columns;
}

void Append(std::vector<std::string>& fields, const std::vector<std::string>& columns) {
  fields.insert(fields.end(), columns.begin(), columns.end());
}

// A part's share of its total as a fraction, as brindle-calc's JSON gives it.
std::string ShareFigure(double part, double total) {
  // A total of zero gives "0.0000" instead of a division by zero; a part of 2 in a total of 8
  // gives "0.2500".
  return FormatText("%.4f", total > 0.0 ? part / total : 0.0);
}

// Must equal the number of fields AppendMeasured adds and of measured names in SiteCsvHeader: four
// single figures, two ratios and the measured days.
constexpr std::size_t kMeasuredColumns = 7;

// What the recorder really wrote beside its model's figures; empty columns
// where nothing was measured or nothing could be estimated.
void AppendMeasured(std::vector<std::string>& fields, const CalculationResult* result,
                    const Written* written, int hoursPerDay) {
  // The columns are still filled when there is nothing to put in them, or the extra and error
  // columns after them would shift left.
  if (written == nullptr || result == nullptr) {
    fields.insert(fields.end(), kMeasuredColumns, "");
    return;
  }
  const WrittenFigures figures = FiguresOfWritten(*written, *result, hoursPerDay);
  // Up to 15 significant digits without padding zeros, so 1200.5 is written as "1200.5".
  fields.push_back(FormatText("%.15g", written->gigabytes));
  fields.push_back(std::to_string(written->days));
  fields.push_back(MbpsFigure(figures.byteRate));
  fields.push_back(GigabytesPerDayFigure(figures.byteRate, hoursPerDay));
  Append(fields, Columns(*result, [&](const FamilyResult&, std::size_t f) {
           return RatioFigure(figures.ratios[f]);
         }));
  fields.push_back(DaysFigure(figures.days));
}

}  // namespace

// The order here is the one SiteCsvFields fills: fourteen fixed columns, then the measured ones,
// then the caller's own, with the error last. A column added here needs its field in both branches
// of SiteCsvFields and in the count in SiteCsvErrorRow.
std::string SiteCsvHeader(bool measured, const std::vector<std::string>& more) {
  std::vector<std::string> fields{"name", "model", "disk", "result", "hours", "pal_hours",
                                  "hours_per_day", "days", "pal_days", "mbps", "pal_mbps",
                                  "video_gib", "gib_per_day", "pal_gib_per_day"};
  if (measured) {
    fields.insert(fields.end(), {"wrote_gib", "wrote_days", "measured_mbps",
                                 "measured_gib_per_day", "ratio", "pal_ratio", "measured_days"});
  }
  Append(fields, more);
  fields.emplace_back("error");
  return CsvRecord(fields);
}

// Returns the fields without the caller's extra columns and the error, which SiteCsvRecord adds.
// `measured` decides whether the row has the measured columns, `written` what they hold, so a
// recorder without a measurement still fits a measured table.
std::vector<std::string> SiteCsvFields(const std::string& name, const Session& session,
                                       const Calculation& calculation, int hoursPerDay,
                                       bool measured, const Written* written) {
  std::vector<std::string> fields{name, session.Model().name, session.SelectedDisk(),
                                  LabelLinesJoined(calculation.label)};
  if (calculation.label.empty()) {
    // An empty label means there is no estimate. These ten fields follow the four above to make
    // fourteen, and the hours per day keep their place as the third of them.
    fields.insert(fields.end(), {"", "", std::to_string(hoursPerDay), "", "", "", "", "", "", ""});
    if (measured) AppendMeasured(fields, nullptr, nullptr, hoursPerDay);
    return fields;
  }
  const CalculationResult& result = calculation.result;
  Append(fields, Columns(result, [](const FamilyResult& f, std::size_t) { return HoursFigure(f); }));
  fields.push_back(std::to_string(hoursPerDay));
  Append(fields, Columns(result, [&](const FamilyResult& f, std::size_t) {
           return DaysFigure(f, hoursPerDay);
         }));
  Append(fields, Columns(result, [](const FamilyResult& f, std::size_t) {
           return MbpsFigure(f.byteRate);
         }));
  // The video space is one figure for the whole result, so it takes a single column and does not
  // go through Columns.
  fields.push_back(std::to_string(result.videoGigabytes));
  Append(fields, Columns(result, [&](const FamilyResult& f, std::size_t) {
           return GigabytesPerDayFigure(f.byteRate, hoursPerDay);
         }));
  if (measured) AppendMeasured(fields, &result, written, hoursPerDay);
  return fields;
}

std::string SiteCsvRecord(std::vector<std::string> fields, const std::vector<std::string>& more,
                          const std::string& error) {
  Append(fields, more);
  fields.push_back(error);
  return CsvRecord(fields);
}

std::string SiteCsvRow(const std::string& name, const Session& session,
                       const Calculation& calculation, int hoursPerDay, bool measured,
                       const Written* written) {
  // With no extra fields, the row fits a header made with an empty `more`.
  return SiteCsvRecord(SiteCsvFields(name, session, calculation, hoursPerDay, measured, written),
                       {});
}

std::string SiteCsvErrorRow(const std::string& name, const std::string& error, bool measured,
                            const std::vector<std::string>& more) {
  // Fourteen fixed columns, or 21 with the measured ones, empty but for the name. The texts in
  // `more` still have to match the header's extra columns in number, or the error lands under the
  // wrong name.
  std::vector<std::string> fields(measured ? 14 + kMeasuredColumns : 14);
  fields.front() = name;
  return SiteCsvRecord(std::move(fields), more, error);
}

std::string DisksCsvHeader(bool measured) {
  std::vector<std::string> fields{"disk", "result", "hours", "pal_hours", "days", "pal_days"};
  if (measured) fields.emplace_back("measured_days");
  return CsvRecord(fields);
}

std::string DisksCsvRow(const std::string& disk, const Calculation& calculation, int hoursPerDay,
                        bool measured, const Written* written) {
  if (calculation.label.empty()) {
    // Six fields for the six fixed names in DisksCsvHeader; the measured days add a seventh.
    std::vector<std::string> fields{disk, "", "", "", "", ""};
    if (measured) fields.emplace_back();
    return CsvRecord(fields);
  }
  std::vector<std::string> fields{disk, LabelLinesJoined(calculation.label)};
  const CalculationResult& result = calculation.result;
  Append(fields, Columns(result, [](const FamilyResult& f, std::size_t) { return HoursFigure(f); }));
  Append(fields, Columns(result, [&](const FamilyResult& f, std::size_t) {
           return DaysFigure(f, hoursPerDay);
         }));
  if (measured) {
    // Of the measured figures only the days are shown here, worked out from the same written
    // amount against each disk's own result.
    fields.push_back(written == nullptr
                         ? ""
                         : DaysFigure(FiguresOfWritten(*written, result, hoursPerDay).days));
  }
  return CsvRecord(fields);
}

std::string BreakdownCsvHeader() {
  return CsvRecord({"channel", "resolution", "fps", "quality", "audio", "mbps", "pal_mbps",
                    "gib_per_day", "pal_gib_per_day", "share", "pal_share"});
}

std::string BreakdownCsvRows(const Session& session, const Calculation& calculation,
                             int hoursPerDay) {
  const CalculationResult& result = calculation.result;
  std::string rows;
  for (const RatePart& rate :
       RatePartsOf(RecorderStateOf(session.Dialog()).channels, result)) {
    // These must fill the five columns from channel to audio, since the six figures added below go
    // under the names after them.
    std::vector<std::string> fields = SettingColumnsOf(rate);
    Append(fields, Columns(result, [&](const FamilyResult&, std::size_t f) {
             return MbpsFigure(rate.parts[f]);
           }));
    Append(fields, Columns(result, [&](const FamilyResult&, std::size_t f) {
             return GigabytesPerDayFigure(rate.parts[f], hoursPerDay);
           }));
    // Each part is divided by the rate of its own family, so the two share columns have separate
    // totals.
    Append(fields, Columns(result, [&](const FamilyResult& family, std::size_t f) {
             return ShareFigure(rate.parts[f], family.byteRate);
           }));
    rows += CsvRecord(fields);
  }
  return rows;
}
