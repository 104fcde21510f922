#pragma once

// The days a site's recorders are to keep, checked for each recorder the same
// way in every face: the target the installer plans for ("keep 30 days") and
// the limits a place's rule may set, a minimum some laws require and a
// maximum others allow. Each check says whether the recorder meets it on its
// own Disk Size and which Disk Size would: for the target and the minimum the
// first that keeps the days, as brindle-calc --need-days finds it; for the
// maximum the largest that keeps no more.
//
// Days are compared as they are shown, one decimal. Of a recorder figured for
// NTSC and PAL, the family that keeps the fewer days decides whether it keeps
// enough, and the one that keeps the more whether it keeps too much.

#include <optional>
#include <string>
#include <vector>

#include "estimate/calculation.h"
#include "ui/main/results.h"

enum class RetentionRule { Keep, AtLeast, AtMost };

// A number of days asked for under a rule, and the text it was given as
// ("7.5", with a point for a decimal comma).
struct RetentionAsked {
  RetentionRule rule = RetentionRule::Keep;
  double days = 0.0;
  std::string text;
};

// What is asked, as a column's head: "Keeps 30 days", "At least 14 days",
// "At most 31 days".
std::string RetentionHead(const RetentionAsked& asked);

// One recorder against one rule, every text as shown.
struct RetentionCheck {
  RetentionRule rule = RetentionRule::Keep;
  std::string days;  // as asked
  bool met = false;
  // The Disk Size that meets the rule: the first that keeps the days (the
  // largest that keeps no more than them); empty when none does.
  std::string disk;
  // In a table's cell: "yes" or "no", and under it which Disk Size meets
  // the rule, "from 128GB", "needs 512 GB" or "none does"; for the maximum
  // "up to 1 TB".
  std::string answer;
  std::string which;
  // The same on a line of its own, after what is asked: "Keeps 30 days: no,
  // needs 512 GB".
  std::string line;
  // In a sentence: "Does not keep 30 days on 64GB: about 6.7 days. The
  // first Disk Size that keeps them is 256GB, with about 27.3 days."
  std::string text;
};

// Each rule asked, in order, for a recorder whose result on its Disk Size
// `disk` is `result`, at `hoursPerDay` hours a day; `disks` holds its result
// on every Disk Size (ResultsForEveryDisk).
std::vector<RetentionCheck> CheckRetention(const std::vector<RetentionAsked>& asked,
                                           const std::vector<DiskResult>& disks,
                                           const std::string& disk,
                                           const CalculationResult& result, int hoursPerDay);

// How many of a site's recorders meet a rule: "2 of 5 short" in a table's
// cell, "All 5 keep 30 days." or "2 of 5 recorders do not keep 30 days." in a
// sentence.
struct RetentionCount {
  std::string head;
  int checked = 0;
  int failing = 0;
  std::string cell;
  std::string text;
};
RetentionCount CountRetention(const RetentionAsked& asked, int checked, int failing);

// The columns a CSV row gives a rule, after its figures: the days asked, "yes"
// or "no", and the Disk Size that meets it (empty when none does); a
// recorder without a result has the days asked alone.
std::vector<std::string> RetentionCsvHeads(const std::vector<RetentionAsked>& asked);
std::vector<std::string> RetentionCsvColumns(const std::vector<RetentionAsked>& asked,
                                             const std::vector<RetentionCheck>* checks);
