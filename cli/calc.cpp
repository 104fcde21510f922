/*
 * Answers one brindle-calc command line. RunBrindleCalc passes the words to AnswerCommandLine and
 * turns what is thrown below it into an error line and an exit code. Help, version, replay and
 * batch leave early; the other questions go through Run, which builds one Session, brings it to
 * the requested settings, reads the clips, writes the notes and picks an Answer function. Those
 * functions move that same Session between Disk Sizes, so a calculation belongs to the disk
 * selected just before it. Input that cannot be used is thrown as InputError, while a question
 * that fails on its merits returns kExitNotMet.
 */
#include "cli/calc.h"

#include <algorithm>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/format.h"
#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/clips.h"
#include "cli/input_file.h"
#include "cli/io.h"
#include "cli/output.h"
#include "cli/replay.h"
#include "cli/request.h"
#include "session/session.h"
#include "session/text.h"
#include "site/csv.h"
#include "ui/main/results.h"

namespace {

// Exits 1, with a line on `err`, when an action was refused: a script learns
// that the story did not play as recorded without reading every state.
int RunReplay(const std::string& file, std::FILE* in, std::FILE* out, std::FILE* err) {
  const std::string argument = "--replay " + ShownValue(file);
  // Turns Replay's count of refused actions into the exit code: 0 gives 0 and no message, 1 gives
  // "1 action was refused", 3 gives "3 actions were refused", the last two with kExitNotMet.
  const auto refused = [&](int actions) {
    if (actions == 0) return 0;
    Write(err,
          "brindle-calc: " + argument + ": " + std::to_string(actions) +
              (actions == 1 ? " action was refused (its line says why, under \"refused\")\n"
                            : " actions were refused (their lines say why, under \"refused\")\n"));
    return kExitNotMet;
  };
  try {
    // "-" stands for the stream passed in as `in`, so nothing is opened and the folder test does
    // not apply.
    if (file == "-") return refused(Replay(in, out));
    const OpenFile opened(file, argument);
    if (opened.IsFolder()) {
      throw InputError(argument + ": is a folder, not a file of actions");
    }
    return refused(Replay(opened.stream(), out));
  } catch (const ReplayError& e) {
    // Rethrown as InputError so that RunBrindleCalc answers with kExitBadInput and the message
    // names the file.
    throw InputError(argument + ": " + e.what());
  }
}

// A batch line, read by the command line's own rules: only a configuration's
// options are taken, and --name, which is read first so that the line's row
// keeps it whatever its fault.
CalcRequest BatchLineSettings(const std::string& text, std::optional<std::string>& name) {
  const std::vector<std::string> words = ShellWords(text);
  // Has to come before ReadCommandLine, which can throw: a line with --name Shed and a faulty
  // option would otherwise lose "Shed" from its error row. When ShellWords throws, `name` stays as
  // the caller passed it.
  name = NameGiven(words);
  const CommandLine line = ReadCommandLine(words);
  // Help and version are held in `ask`, apart from the options tested below, so they need a
  // refusal of their own.
  if (line.ask != CommandLine::Ask::Run) {
    throw InputError("--help and --version are not taken in a batch line");
  }
  // There are two lists because the advice differs: this one says what a line consists of, the
  // next sends the option to the command line beside --batch. A line with both --list and --json
  // is refused for --list, as this loop runs first. An option in neither list goes on to
  // ReadCalcRequest, so a new one that is no setting of a configuration must be added here or
  // below.
  for (const OptionId option :
       {kBatch, kReplay, kList, kAllDisks, kNeedHours, kNeedDays, kBreakdown, kWrote, kClip}) {
    if (line.Given(option)) {
      throw InputError(std::string(OptionName(option)) +
                       " is not taken in a batch line (a line is MODEL and its settings)");
    }
  }
  for (const OptionId option : {kJson, kCsv, kHoursPerDay, kMinDays, kMaxDays}) {
    if (line.Given(option)) {
      throw InputError(std::string(OptionName(option)) +
                       " is not taken in a batch line (give it with --batch, for every line)");
    }
  }
  return ReadCalcRequest(line);
}

// Days a batch checks every line against: --need-days, --min-days or
// --max-days, as --need-days reads them.
RetentionAsked DaysAsked(const CommandLine& command, OptionId option, RetentionRule rule) {
  const std::string& text = command.Text(option);
  const std::optional<double> days = DaysToKeepFrom(text);
  // An empty optional means that DaysToKeepFrom did not take the text. The message names the
  // option it was given to, so one function serves all three.
  if (!days) {
    throw InputError(std::string(OptionName(option)) + " " + ShownValue(text) + ": expected " +
                     kDaysToKeepAccepted);
  }
  return {rule, *days, text};
}

// --batch FILE: a configuration a line, each answered as its own run.
int RunBatch(const CommandLine& command, std::FILE* standardInput, std::FILE* out, std::FILE* err) {
  // Walks the options by number, which relies on the OptionId values running from 0 to
  // kOptionCount - 1. The test lists what is allowed, so an option added later is refused beside
  // --batch until it is named here.
  for (int other = 0; other < kOptionCount; ++other) {
    if (other != kBatch && other != kJson && other != kCsv && other != kHoursPerDay &&
        other != kNeedDays && other != kMinDays && other != kMaxDays &&
        command.Given(static_cast<OptionId>(other))) {
      throw InputError(
          "--batch takes no other arguments or options but --json or --csv, --hours-per-day, "
          "--need-days, --min-days and --max-days");
    }
  }
  BatchAnswer answer;
  if (command.Given(kJson)) answer.form = BatchAnswer::Form::Json;
  if (command.Given(kCsv)) answer.form = BatchAnswer::Form::Csv;
  if (command.Given(kHoursPerDay)) answer.hoursPerDay = ReadHoursPerDay(command.Text(kHoursPerDay));
  // This order, not that of the command line, is the order of the checks in `answer.retention`:
  // --max-days 90 --need-days 30 still gives Keep 30 first and AtMost 90 second.
  const std::pair<OptionId, RetentionRule> rules[] = {{kNeedDays, RetentionRule::Keep},
                                                       {kMinDays, RetentionRule::AtLeast},
                                                       {kMaxDays, RetentionRule::AtMost}};
  for (const auto& [option, rule] : rules) {
    if (command.Given(option)) answer.retention.push_back(DaysAsked(command, option, rule));
  }
  const std::string& file = command.Text(kBatch);
  if (file == "-") return Batch(standardInput, out, err, answer, BatchLineSettings);
  const std::string argument = "--batch " + ShownValue(file);
  // `opened` has to stay in scope until Batch returns, because Batch reads the stream it gives
  // out.
  const OpenFile opened(file, argument);
  if (opened.IsFolder()) throw InputError(argument + ": is a folder, not a file of configurations");
  return Batch(opened.stream(), out, err, answer, BatchLineSettings);
}

// --list: the models, or one model's page as it starts.
int RunList(const std::string& listModel, std::FILE* out) {
  // An empty value becomes a null pointer, for the list of models, and RequireModel is not called
  // for it.
  Write(out, ListText(listModel.empty() ? nullptr : &RequireModel(listModel, "--list")));
  return 0;
}

// Shared by the answers to --need-days and --need-hours; AnswerResult dumps its JSON itself, as it
// may add the clips first. `written` stays null for --need-hours, which passes no question on.
std::string IndentedResultJson(const Session& session, const Calculation& calculation,
                               int hoursPerDay, const WrittenQuestion* written = nullptr) {
  return ResultJson(session, calculation, hoursPerDay, written).dump(2) + "\n";
}

// --wrote's question, with the days --need-days asks for when it is given.
std::optional<WrittenQuestion> WrittenQuestionOf(const CalcRequest& request) {
  if (!request.written) return std::nullopt;
  WrittenQuestion question{*request.written, std::nullopt, std::nullopt};
  // `amount` counts days under --need-days but hours under --need-hours, so it is copied for the
  // first alone.
  if (request.question == CalcRequest::Question::NeedDays) question.keepDays = request.amount;
  return question;
}

// Gives the JSON writers a pointer into the caller's optional, or null when --wrote was not given.
// The optional must outlive the use of the pointer, so do not store one taken from a temporary.
const WrittenQuestion* Asked(const std::optional<WrittenQuestion>& question) {
  return question ? &*question : nullptr;
}

// --all-disks: every Disk Size's result, one line (or row, or element) each.
int AnswerAllDisks(Session& session, const CalcRequest& request, int hoursPerDay, std::FILE* out) {
  const std::vector<std::string> disks = session.DiskEntries();
  const std::optional<WrittenQuestion> written = WrittenQuestionOf(request);
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  // CSV and text share this string, while JSON collects in `all`. The header and the rows are
  // given the same written.has_value(), which keeps their columns in step.
  std::string lines = request.csv ? DisksCsvHeader(written.has_value()) : "";
  for (size_t i = 0; i < disks.size(); ++i) {
    // Index i of DiskEntries has to be the Disk Size that position i selects. The selection comes
    // before Calculated and ResultJson because both work from the session, which is left on the
    // last disk when the loop ends.
    session.SelectDiskPosition(static_cast<int>(i));
    const Calculation calculation = Calculated(session, request.texts);
    if (request.json) {
      all.push_back(ResultJson(session, calculation, hoursPerDay, Asked(written)));
    } else if (request.csv) {
      lines += DisksCsvRow(disks[i], calculation, hoursPerDay, written.has_value(),
                           written ? &written->written : nullptr);
    } else {
      lines += disks[i] + "\t" + LabelOnOneLine(calculation.label);
      // Asks the request whether --hours-per-day was given; the parameter cannot tell, since it
      // holds the default when the option is absent.
      if (request.hoursPerDay) lines += "\t" + DaysText(calculation.result, hoursPerDay);
      if (written && !calculation.label.empty()) {
        const WrittenFigures figures =
            FiguresOfWritten(written->written, calculation.result, hoursPerDay);
        lines += "\tabout " + DaysFigure(figures.days) + " days at the measured rate";
      }
      lines += "\n";
    }
  }
  // Written once, after the loop, so an error thrown on a later disk leaves no part of the list on
  // `out`.
  Write(out, request.json ? all.dump(2) + "\n" : lines);
  return 0;
}

// Which family's figure decides whether a Disk Size keeps what was asked,
// on a recorder with two: the one with the fewer hours, told on `err`. With
// `hoursPerDay` the figures compared are days.
void NoteDecidingFamily(const CalculationResult& result, std::optional<int> hoursPerDay,
                        std::FILE* err) {
  // One family leaves nothing to compare, and with none min_element below would return end(),
  // which must not be dereferenced.
  if (result.families.size() < 2) return;
  const auto fewest = std::min_element(
      result.families.begin(), result.families.end(),
      [](const FamilyResult& a, const FamilyResult& b) { return a.hours < b.hours; });
  const auto figure = [&](const FamilyResult& family) {
    return hoursPerDay ? DaysFigure(family, *hoursPerDay) : HoursFigure(family);
  };
  std::vector<std::string> others;
  // Families level with the fewest are left out. With 100 and 120 hours the second is named as the
  // other; with 100 and 100 `others` stays empty and no note is written.
  for (const FamilyResult& family : result.families) {
    if (&family != &*fewest && family.hours != fewest->hours) {
      others.push_back(std::string(family.name) + " (" + figure(family) + ")");
    }
  }
  if (others.empty()) return;
  Write(err, std::string("brindle-calc: note: ") + fewest->name + " decides, keeping fewer " +
                 (hoursPerDay ? "days" : "hours") + " (" + figure(*fewest) + ") than " +
                 CommaList(others) + "\n");
}

// The first Disk Size that keeps the days --need-days asks for at the
// measured rate, or that none does and what the largest keeps.
std::string MeasuredKeepLine(const std::vector<DiskResult>& disks, const WrittenFigures& figures,
                             const CalcRequest& request, int hoursPerDay) {
  // A Disk Size without a result counts as 0 gigabytes of video, so the last disk can be asked
  // too, whether or not it has one.
  const auto keeps = [&](const DiskResult& disk) {
    return DaysAtWrittenRate(figures, disk.result ? disk.result->videoGigabytes : 0, hoursPerDay);
  };
  if (const DiskResult* disk = FirstDiskKeepingAtRate(disks, figures, request.amount, hoursPerDay)) {
    return MeasuredDaysLine(disk->disk, keeps(*disk), hoursPerDay);
  }
  // Reached when no disk is enough. disks.back() needs a list that is not empty, and calling it
  // the largest relies on the sizes running upwards.
  return "At the measured rate no Disk Size keeps " + ShownValue(request.amountText) +
         " days (the largest, " + disks.back().disk + ", keeps about " +
         DaysFigure(keeps(disks.back())) + " days)";
}

// --need-days: the smallest Disk Size that keeps the days asked for.
int AnswerNeedDays(Session& session, const CalcRequest& request, int hoursPerDay, std::FILE* out,
                   std::FILE* err) {
  // The whole list is worked out first; the session is moved afterwards, to the one disk that
  // answers the question.
  const std::vector<DiskResult> disks = ResultsForEveryDisk(session.Dialog());
  std::optional<WrittenQuestion> written = WrittenQuestionOf(request);
  if (const DiskResult* disk = FirstDiskKeeping(disks, request.amount, hoursPerDay)) {
    // `disk` points into `disks`, so the difference is its index: the third entry gives 2. That is
    // the right position as long as both lists have the same order. The session must be moved
    // before Calculated and the JSON read it.
    session.SelectDiskPosition(static_cast<int>(disk - disks.data()));
    const Calculation calculation = Calculated(session, request.texts);
    std::string measured;
    if (written) {
      const WrittenFigures figures =
          FiguresOfWritten(written->written, calculation.result, hoursPerDay);
      // The measured rate may lead to another Disk Size than the model's rate, or to none, so the
      // list is searched again. The name has to be in `written` before the JSON is made below;
      // when no disk is found it stays empty.
      const DiskResult* atRate =
          FirstDiskKeepingAtRate(disks, figures, request.amount, hoursPerDay);
      if (atRate != nullptr) written->diskKeeping = atRate->disk;
      measured = "Measured: " +
                 WrittenSummary(written->written, figures, calculation.result, hoursPerDay) +
                 "\n" + MeasuredKeepLine(disks, figures, request, hoursPerDay) + "\n";
    }
    // JSON gets the measured figures through Asked(written), and `measured` belongs to the text
    // alone: + binds tighter than ?:, so it is part of the second branch.
    Write(out, request.json ? IndentedResultJson(session, calculation, hoursPerDay, Asked(written))
                            : disk->disk + "\t" + LabelOnOneLine(calculation.label) + "\t" +
                                  DaysLine(calculation.result, hoursPerDay) + "\n" + measured);
    NoteDecidingFamily(calculation.result, hoursPerDay, err);
    return 0;
  }
  // No disk was enough, so `out` gets nothing and the last disk's figures give the reason on
  // `err`. If that disk has no result, DaysLine is given a default CalculationResult.
  const DiskResult& largest = disks.back();
  Write(err, "brindle-calc: no disk size of " + std::string(request.settings.model->name) +
                 " keeps " + ShownValue(request.amountText) + " days at " +
                 std::to_string(hoursPerDay) +
                 " hours a day with these settings (largest: " + largest.disk + ", " +
                 DaysLine(largest.result.value_or(CalculationResult{}), hoursPerDay) + ")\n");
  // The measured figures are worked out from the largest disk's result, so without one there is no
  // note. The line may name a Disk Size that keeps the days at the measured rate; the exit code is
  // still kExitNotMet, as the model's rate decides it.
  if (written && largest.result) {
    std::string line = MeasuredKeepLine(
        disks, FiguresOfWritten(written->written, *largest.result, hoursPerDay), request,
        hoursPerDay);
    line.front() = 'a';  // "At the measured rate", within the note's sentence
    Write(err, "brindle-calc: note: " + line + "\n");
  }
  return kExitNotMet;
}

// --need-hours: the smallest Disk Size whose label shows the hours asked for.
int AnswerNeedHours(Session& session, const CalcRequest& request, int hoursPerDay, std::FILE* out,
                    std::FILE* err) {
  const std::vector<std::string> disks = session.DiskEntries();
  // Declared outside the loop because the message for failure shows the label of the last disk
  // tried.
  Calculation calculation;
  for (size_t i = 0; i < disks.size(); ++i) {
    session.SelectDiskPosition(static_cast<int>(i));
    calculation = Calculated(session, request.texts);
    // Compares the hours ShownHours gives, so that the answer agrees with the label printed beside
    // it. The first match ends the search, and it is the smallest disk as long as the entries run
    // upwards.
    if (ShownHours(calculation.result) >= request.amount) {
      Write(out, request.json ? IndentedResultJson(session, calculation, hoursPerDay)
                              : disks[i] + "\t" + LabelOnOneLine(calculation.label) + "\n");
      NoteDecidingFamily(calculation.result, std::nullopt, err);
      return 0;
    }
  }
  Write(err, "brindle-calc: no disk size of " + std::string(request.settings.model->name) +
                 " keeps " + ShownValue(request.amountText) +
                 " hours with these settings (largest: " + disks.back() + ", " +
                 LabelOnOneLine(calculation.label) + ")\n");
  return kExitNotMet;
}

// The result on the chosen Disk Size, with --breakdown its channels' parts,
// and with --clip each clip beside the model's rate for its channel (with
// --csv, the clips' table in place of the result's row).
int AnswerResult(Session& session, const CalcRequest& request, int hoursPerDay,
                 const std::vector<ChannelClip>& clips, std::FILE* out) {
  const Calculation calculation = Calculated(session, request.texts);
  const bool breakdown = request.question == CalcRequest::Question::Breakdown;
  const std::optional<WrittenQuestion> written = WrittenQuestionOf(request);
  const RecorderState state = RecorderStateOf(session.Dialog());
  if (request.json) {
    nlohmann::ordered_json json = ResultJson(session, calculation, hoursPerDay, Asked(written));
    // Without --clip the two clip keys are left out of the JSON, not written as empty lists.
    if (!request.clips.empty()) AddClipsJson(json, clips, state, calculation.result);
    Write(out, json.dump(2) + "\n");
    return 0;
  }
  if (request.csv) {
    // Clips are tested first, then the breakdown, then the plain row, so the output has one header
    // and one set of columns whichever is chosen.
    Write(out, !request.clips.empty() ? ClipsCsv(clips, state, calculation.result)
               : breakdown
                   ? BreakdownCsvHeader() + BreakdownCsvRows(session, calculation, hoursPerDay)
                   : SiteCsvHeader(written.has_value()) +
                         SiteCsvRow("", session, calculation, hoursPerDay, written.has_value(),
                                    written ? &written->written : nullptr));
    return 0;
  }
  std::string text = calculation.label + "\n";
  if (request.hoursPerDay) text += DaysLine(calculation.result, hoursPerDay) + "\n";
  if (breakdown) text += BreakdownText(session, calculation, hoursPerDay);
  if (written && !calculation.label.empty()) {
    text += WrittenLines(written->written, calculation.result, session.SelectedDisk(), hoursPerDay);
  }
  // An empty string when there are no clips, so no test is needed here.
  text += ClipsText(clips, state, calculation.result);
  Write(out, text);
  return 0;
}

// A --list line has no settings, so it leaves before ReadCalcRequest. For the rest the order
// matters: the Session is made for the model, Reach brings it to the requested settings, and after
// that its state can be read for the notes and its disks for the answer.
int Run(const CommandLine& line, std::FILE* out, std::FILE* err) {
  if (line.Given(kList)) return RunList(line.Text(kList), out);
  const CalcRequest request = ReadCalcRequest(line);
  const int hoursPerDay = request.hoursPerDay.value_or(kDefaultHoursPerDay);
  Session session(*request.settings.model);
  Reach(session, request);
  // Every clip is read before anything is written: one refused leaves no
  // half answer, and no note before its error.
  const std::vector<ChannelClip> clips = ReadClips(request.clips);
  const RecorderState state = RecorderStateOf(session.Dialog());
  std::vector<std::string> notes = NotesOf(state);
  for (std::string& note : ClipNotes(clips, state)) notes.push_back(std::move(note));
  // Notes go out before the question is answered, so they appear on `err` even when the answer
  // turns out to be kExitNotMet.
  for (const std::string& note : notes) Write(err, "brindle-calc: note: " + note + "\n");
  // Result and Breakdown leave the switch and share AnswerResult, which tells them apart itself
  // and is the one answer that prints the clips.
  switch (request.question) {
    case CalcRequest::Question::AllDisks: return AnswerAllDisks(session, request, hoursPerDay, out);
    case CalcRequest::Question::NeedDays:
      return AnswerNeedDays(session, request, hoursPerDay, out, err);
    case CalcRequest::Question::NeedHours:
      return AnswerNeedHours(session, request, hoursPerDay, out, err);
    case CalcRequest::Question::Result:
    case CalcRequest::Question::Breakdown: break;
  }
  return AnswerResult(session, request, hoursPerDay, clips, out);
}

// The command line's question, answered; the exit code.
int AnswerCommandLine(const CommandLine& line, std::FILE* in, std::FILE* out, std::FILE* err) {
  if (line.ask == CommandLine::Ask::Help) {
    Write(out, HelpText());
    return 0;
  }
  if (line.ask == CommandLine::Ask::Version) {
    Write(out, VersionText() + "\n");
    return 0;
  }
  // Stands before the --batch branch, so --name beside --batch gets this explanation and not
  // RunBatch's general refusal.
  if (line.Given(kName)) {
    throw InputError(
        "--name is taken in a --batch line only, where it names the line's "
        "configuration");
  }
  if (line.Given(kReplay)) {
    if (line.AnyOtherThan(kReplay))
      throw InputError("--replay takes no other arguments or options");
    return RunReplay(line.Text(kReplay), in, out, err);
  }
  if (line.Given(kBatch)) return RunBatch(line, in, out, err);
  // Comes after the --batch branch, which accepts both options; a line that gets this far has no
  // batch for them to check.
  for (const OptionId option : {kMinDays, kMaxDays}) {
    if (line.Given(option)) {
      throw InputError(std::string(OptionName(option)) +
                       " is taken with --batch only, where it checks every line's recorder");
    }
  }
  // Run reads the model of --list and looks at nothing else, so without this test `--list MQ4
  // --json` would drop --json without a word.
  if (line.Given(kList) && line.AnyOtherThan(kList)) {
    throw InputError("--list takes no other options (use --list MODEL)");
  }
  return Run(line, out, err);
}

}  // namespace

int RunBrindleCalc(int argc, const char* const* argv, std::FILE* in, std::FILE* out,
                   std::FILE* err) {
  const auto fail = [err](const std::string& message) {
    // Nowhere is left to say that this failed; the exit code still tells.
    std::fputs(("brindle-calc: " + message + "\n").c_str(), err);
    std::fflush(err);
  };
  try {
    std::vector<std::string> args;
    // argv[0] is skipped, so an argc of 0 or 1 gives an empty list.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    const int exitCode = AnswerCommandLine(ReadCommandLine(args), in, out, err);
    // Flushed inside the try, so that a write error that shows up this late still ends in
    // kExitFailed and not in `exitCode`.
    Flush(out);
    Flush(err);
    return exitCode;
  } catch (const ArgumentError& e) {
    fail(e.what());
    return kExitBadInput;
  } catch (const InputError& e) {
    fail(PrintableLine(e.what()));
    return kExitBadInput;
  } catch (const WriteError& e) {
    fail(e.what());
    return kExitFailed;
  } catch (const std::bad_alloc&) {
    // std::bad_alloc derives from std::exception, so this handler has to stay above the general
    // one to be reached.
    fail("out of memory");
    return kExitFailed;
  } catch (const std::exception& e) {
    fail(ShownValue(e.what(), 200));
    return kExitFailed;
  }
}
