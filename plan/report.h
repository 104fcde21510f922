#pragma once

// What the printed report says of the plan beside its figures: the customer
// or project, where, who prepared it, the date, the revision and free notes
// (PlanSettings), as every face shows them. The date is the one given, in
// ISO 8601 (YYYY-MM-DD), or today's while none is; a date that cannot be
// read is named in a note and today's is shown instead.

#include <string>
#include <vector>

#include "plan/settings.h"

struct ReportFields {
  std::string title;
  std::string location;
  std::string preparedBy;
  std::string date;  // YYYY-MM-DD
  std::string revision;
  std::string notes;  // its lines separated by "\n"

  bool operator==(const ReportFields&) const = default;
};

// Today's date where the program runs, YYYY-MM-DD.
std::string TodayDate();

// Whether the text is a date of the Gregorian calendar as ISO 8601 writes
// it: YYYY-MM-DD, the day one the month has.
bool IsIsoDate(const std::string& text);

// The fields as shown, `today` in the date while none is given; a date that
// is not YYYY-MM-DD is named in `notes` and today's shown in its place.
ReportFields ReportFieldsOf(const PlanSettings& settings, const std::string& today,
                            std::vector<std::string>& notes);

// A date the report cannot take, and what it shows instead when the face has
// said what day it is.
std::string DateNotTaken(const std::string& date, const std::string& today);

// The site's CSV columns of the fields, the same in every row, after its
// figures: site_title, location, prepared_by, date, revision, notes.
std::vector<std::string> ReportCsvHeads();
std::vector<std::string> ReportCsvColumns(const ReportFields& fields);
