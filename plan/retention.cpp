/*
 * Checks one recorder's figured days against the retention rules asked of it and words the outcome
 * for tables, sentences and CSV. CheckRetention takes the rules in order: Meets judges the
 * recorder's own result, DiskMeeting looks for a Disk Size that would do, and the helpers turn
 * both into text. CountRetention words a tally its caller has made. The CSV functions walk the
 * same list of rules, so heads, columns and checks line up by position. Nothing is kept between
 * calls.
 */
#include "plan/retention.h"

#include <algorithm>
#include <string>

#include "estimate/figures.h"

namespace {

// The days of the family that keeps the most, as shown: what a maximum is
// checked against.
double MostShownDays(const CalculationResult& result, int hoursPerDay) {
  // Starting from zero, a result with no families counts as keeping 0 days.
  double most = 0.0;
  for (const FamilyResult& family : result.families) {
    // The figure is read back from its shown text so that the comparison agrees with what the user
    // sees: 31.04 days, shown as 31.0, still meets a maximum of 31.
    most = std::max(most, std::stod(DaysFigure(family, hoursPerDay)));
  }
  return most;
}

// Both limits are inclusive: exactly 30 days meets "at least 30" and "at most 30" alike. The two
// sides use different figures, the longest family for a maximum and ShownDays for the others.
bool Meets(const RetentionAsked& asked, const CalculationResult& result, int hoursPerDay) {
  if (asked.rule == RetentionRule::AtMost) return MostShownDays(result, hoursPerDay) <= asked.days;
  return ShownDays(result, hoursPerDay) >= asked.days;
}

// The Disk Size that meets the rule: the first that keeps the days, or the
// largest that keeps no more than them.
const DiskResult* DiskMeeting(const RetentionAsked& asked, const std::vector<DiskResult>& disks,
                              int hoursPerDay) {
  // The target and the minimum share one search; they differ in wording alone.
  if (asked.rule != RetentionRule::AtMost) return FirstDiskKeeping(disks, asked.days, hoursPerDay);
  const DiskResult* meeting = nullptr;
  // There is no early exit: a later match replaces an earlier one, so the list must run from the
  // smallest disk to the largest. With a maximum of 31 and disks keeping 10, 20 and 40 days, the
  // second is returned. Disks without a result are passed over.
  for (const DiskResult& disk : disks) {
    if (disk.result && Meets(asked, *disk.result, hoursPerDay)) meeting = &disk;
  }
  return meeting;
}

// "about 6.7 days", "about 26.8 (22.8) days".
std::string AboutDays(const CalculationResult& result, int hoursPerDay) {
  std::string days = DaysText(result, hoursPerDay);
  // The text must begin with a capital "About", since its first character is overwritten unchecked
  // to fit mid-sentence.
  days[0] = 'a';  // of "About"
  return days;
}

// What the recorder does on its own disk: "Keeps 30 days", "Keeps less than
// 14 days".
std::string Verdict(const RetentionAsked& asked, bool met) {
  const std::string days = asked.text + " days";
  switch (asked.rule) {
    case RetentionRule::Keep: return (met ? "Keeps " : "Does not keep ") + days;
    case RetentionRule::AtLeast: return (met ? "Keeps at least " : "Keeps less than ") + days;
    case RetentionRule::AtMost: return (met ? "Keeps at most " : "Keeps more than ") + days;
  }
  return days;
}

// Which Disk Size would meet the rule, in a sentence.
std::string DiskSentence(const RetentionAsked& asked, const std::vector<DiskResult>& disks,
                         const DiskResult* meeting, int hoursPerDay) {
  const std::string days = asked.text + " days";
  if (asked.rule == RetentionRule::AtMost) {
    if (meeting != nullptr) {
      return "The largest Disk Size that keeps at most " + days + " is " + meeting->disk +
             ", with " + AboutDays(*meeting->result, hoursPerDay) + ".";
    }
    // No disk is within the maximum here, so the first one with a result stands for the smallest;
    // this again needs the list in ascending order.
    const auto smallest = std::find_if(disks.begin(), disks.end(),
                                       [](const DiskResult& disk) { return disk.result; });
    // An empty sentence tells CheckRetention to add nothing after the verdict.
    if (smallest == disks.end()) return "";
    return "Every Disk Size keeps more than " + days + "; the smallest, " + smallest->disk +
           ", keeps " + AboutDays(*smallest->result, hoursPerDay) + ".";
  }
  if (meeting != nullptr) {
    return "The first Disk Size that keeps " + days + " is " + meeting->disk + ", with " +
           AboutDays(*meeting->result, hoursPerDay) + ".";
  }
  // The last disk is taken as the largest, and its result is tested before it is dereferenced
  // below.
  if (disks.empty() || !disks.back().result) return "";
  return "No Disk Size keeps " + days + "; the largest, " + disks.back().disk + ", keeps " +
         AboutDays(*disks.back().result, hoursPerDay) + ".";
}

}  // namespace

std::string RetentionHead(const RetentionAsked& asked) {
  const std::string days = asked.text + " days";
  switch (asked.rule) {
    case RetentionRule::Keep: return "Keeps " + days;
    case RetentionRule::AtLeast: return "At least " + days;
    case RetentionRule::AtMost: return "At most " + days;
  }
  return days;
}

// Gives one check per rule, in the order asked; RetentionCsvColumns depends on that order to match
// a check to its rule.
std::vector<RetentionCheck> CheckRetention(const std::vector<RetentionAsked>& asked,
                                           const std::vector<DiskResult>& disks,
                                           const std::string& disk,
                                           const CalculationResult& result, int hoursPerDay) {
  std::vector<RetentionCheck> checks;
  for (const RetentionAsked& rule : asked) {
    RetentionCheck check;
    check.rule = rule.rule;
    check.days = rule.text;
    check.met = Meets(rule, result, hoursPerDay);
    // This points into `disks`, so the check copies the name rather than keeping the pointer.
    const DiskResult* meeting = DiskMeeting(rule, disks, hoursPerDay);
    if (meeting != nullptr) check.disk = meeting->disk;
    check.answer = check.met ? "yes" : "no";
    if (check.met) {
      // The disk named need not be the recorder's own: one that keeps 30 days on 512GB may read
      // "from 128GB".
      check.which = (rule.rule == RetentionRule::AtMost ? "up to " : "from ") + check.disk;
    } else {
      check.which = meeting != nullptr ? "needs " + check.disk : "none does";
    }
    check.line = RetentionHead(rule) + ": " + check.answer + ", " + check.which;
    check.text = Verdict(rule, check.met) + " on " + disk + ": " +
                 AboutDays(result, hoursPerDay) + ".";
    const std::string which = DiskSentence(rule, disks, meeting, hoursPerDay);
    if (!which.empty()) check.text += " " + which;
    checks.push_back(std::move(check));
  }
  return checks;
}

RetentionCount CountRetention(const RetentionAsked& asked, int checked, int failing) {
  RetentionCount count;
  count.head = RetentionHead(asked);
  count.checked = checked;
  count.failing = failing;
  // A maximum fails by being over, the other two rules by being short.
  const bool over = asked.rule == RetentionRule::AtMost;
  const std::string days = asked.text + " days";
  if (failing == 0) {
    count.cell = over ? "none over" : "none short";
    count.text = std::string("Every recorder keeps ") +
                 (asked.rule == RetentionRule::Keep      ? ""
                  : asked.rule == RetentionRule::AtLeast ? "at least "
                                                         : "at most ") +
                 days + ".";
    return count;
  }
  const std::string of = std::to_string(failing) + " of " + std::to_string(checked);
  count.cell = of + (over ? " over" : " short");
  // The verb follows the failing count and the noun the checked count: "1 of 5 recorders does not
  // keep", "2 of 5 recorders do not keep", "1 of 1 recorder does not keep".
  const bool one = failing == 1;
  count.text = of + (checked == 1 ? " recorder " : " recorders ");
  switch (asked.rule) {
    case RetentionRule::Keep: count.text += one ? "does not keep " : "do not keep "; break;
    case RetentionRule::AtLeast: count.text += one ? "keeps less than " : "keep less than "; break;
    case RetentionRule::AtMost: count.text += one ? "keeps more than " : "keep more than "; break;
  }
  count.text += days + ".";
  return count;
}

// Three heads per rule, in step with the three values RetentionCsvColumns writes; a change to one
// needs the same change in the other.
std::vector<std::string> RetentionCsvHeads(const std::vector<RetentionAsked>& asked) {
  std::vector<std::string> heads;
  for (const RetentionAsked& rule : asked) {
    switch (rule.rule) {
      case RetentionRule::Keep: heads.insert(heads.end(), {"keep_days", "keeps", "keep_disk"}); break;
      case RetentionRule::AtLeast:
        heads.insert(heads.end(), {"min_days", "keeps_min", "min_disk"});
        break;
      case RetentionRule::AtMost:
        heads.insert(heads.end(), {"max_days", "keeps_max", "max_disk"});
        break;
    }
  }
  return heads;
}

std::vector<std::string> RetentionCsvColumns(const std::vector<RetentionAsked>& asked,
                                             const std::vector<RetentionCheck>* checks) {
  std::vector<std::string> columns;
  for (std::size_t i = 0; i < asked.size(); ++i) {
    columns.push_back(asked[i].text);
    // A recorder without checks still fills its three columns, so later columns stay under their
    // heads: rules of 30 and 31 days give 30, "", "", 31, "", "".
    if (checks != nullptr && i < checks->size()) {
      columns.push_back((*checks)[i].met ? "yes" : "no");
      columns.push_back((*checks)[i].disk);
    } else {
      columns.insert(columns.end(), 2, "");
    }
  }
  return columns;
}
