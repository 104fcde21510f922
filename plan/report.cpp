/*
 * Settles the heading fields of a report and lays them out as CSV columns. ReportFieldsOf copies
 * the settings' texts and takes their date only if IsIsoDate accepts it; otherwise the caller's
 * today stands, and DateNotTaken words a note unless the date was left empty. ReportCsvHeads and
 * ReportCsvColumns must list the fields in the same order, or values land under the wrong heads.
 */
#include "plan/report.h"

#include <ctime>

#include "base/format.h"

std::string TodayDate() {
  // The program asks from one thread only: localtime's shared result is
  // read before anything can ask again.
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // tm_year counts from 1900 and tm_mon from 0, so 125, 2 and 31 give 2025-03-31.
  return FormatText("%04d-%02d-%02d", local->tm_year + 1900, local->tm_mon + 1, local->tm_mday);
}

bool IsIsoDate(const std::string& text) {
  // The length is tested first, which keeps the fixed positions read from here on inside the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (const std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  const auto number = [&](std::size_t from, std::size_t digits) {
    int value = 0;
    for (std::size_t i = from; i < from + digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const int year = number(0, 4);
  const int month = number(5, 2);
  const int day = number(8, 2);
  if (month < 1 || month > 12 || day < 1) return false;
  // 1900 divides by 100 but not by 400 and has no February 29; 2000 has one.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return day <= days[month - 1];
}

std::string DateNotTaken(const std::string& date, const std::string& today) {
  std::string note =
      "Date \"" + ShownValue(date) + "\" is not taken: a date as YYYY-MM-DD, such as 2025-03-31";
  if (!today.empty()) note += "; the report shows today's, " + today;
  return note + ".";
}

ReportFields ReportFieldsOf(const PlanSettings& settings, const std::string& today,
                            std::vector<std::string>& notes) {
  ReportFields fields{settings.title,      settings.location, settings.preparedBy, today,
                      settings.revision,   settings.notes};
  if (IsIsoDate(settings.date)) {
    fields.date = settings.date;
  } else if (!settings.date.empty()) {
    notes.push_back(DateNotTaken(settings.date, today));
  }
  return fields;
}

std::vector<std::string> ReportCsvHeads() {
  return {"site_title", "location", "prepared_by", "date", "revision", "notes"};
}

std::vector<std::string> ReportCsvColumns(const ReportFields& fields) {
  return {fields.title, fields.location, fields.preparedBy, fields.date, fields.revision,
          fields.notes};
}
