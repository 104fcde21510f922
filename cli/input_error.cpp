/*
 * Turns a refused setting into the one message brindle-calc prints for it. CommandLineWording
 * chooses by the refusal's problem; problems whose words differ between settings go on to a helper
 * that chooses again by setting, the others are worded in place. The refusal's fields change role
 * with the problem: reason may be a whole statement or only the end of a sentence begun here, so
 * whoever fills it in has to match the wording used here.
 */
#include "cli/input_error.h"

#include "base/format.h"
#include "session/text.h"

// brindle-calc's words for each problem, each after the argument as given.

namespace {

using Setting = SettingRefusal::Setting;
using Problem = SettingRefusal::Problem;

// What the refused entry is, before its value: "channel 3 of MQ2: resolution".
std::string EntryName(const SettingRefusal& r) {
  const std::string channel = "channel " + std::to_string(r.channel);
  switch (r.setting) {
    case Setting::Model: return "model";
    case Setting::Schema: return "schema";
    case Setting::VideoType: return "video type";
    case Setting::Resolution: return channel + " of " + r.model + ": resolution";
    case Setting::Quality: return channel + ": quality";
    // NotOffered, the one caller, has already answered for disk sizes and frame rates, so neither
    // of them is called a plain "value".
    default: return "value";
  }
}

std::string NotOffered(const SettingRefusal& r, const std::string& argument) {
  const std::string offered = CommaList(r.offered);
  const std::string value = ShownValue(r.value);
  // With no model in the refusal, the value is the unknown name itself and follows the argument
  // without a colon: A "X9": unknown model.
  if (r.setting == Setting::Model && r.model.empty()) {
    return argument + " \"" + value + "\": unknown model (models: " + offered + ")";
  }
  const std::string at = argument + ": ";
  if (r.setting == Setting::DiskSize) {
    return at + "not a disk size of " + r.model + " (offered: " + offered + ")";
  }
  if (r.setting == Setting::Fps) {
    return at + "frame rate " + value + " is not offered for " + r.reason +
           " (offered: " + offered + ")";
  }
  return at + EntryName(r) + " \"" + value + "\" is not offered (offered: " + offered + ")";
}

std::string NotOnModel(const SettingRefusal& r, const std::string& argument) {
  const std::string at = argument + ": " + r.model;
  switch (r.setting) {
    case Setting::Schema: return at + " has no Schema (only TRV8010 has)";
    case Setting::VideoType: return at + " has no Video Type (only MQ4, MQ4X and MQ2 have)";
    case Setting::Audio:
      return at + " has an Audio box per channel; append \",audio\" to --ch N=RES,FPS,QUALITY";
    case Setting::ChannelAudio:
      return at + " has no audio per channel; use --audio for the recorder's Audio box";
    // The upper bound is the length of offered, which therefore needs one entry per channel: four
    // entries read "channels 1 to 4".
    case Setting::Channel:
      return at + " has no channel " + r.value + " (channels 1 to " +
             std::to_string(r.offered.size()) + ")";
    default: return at + " has no such setting";
  }
}

std::string Unreadable(const SettingRefusal& r, const std::string& argument) {
  const std::string at = argument + ": ";
  if (r.setting == Setting::Quality) {
    return at + "quality \"" + ShownValue(r.value) + "\" names no one entry of " +
           CommaList(r.offered);
  }
  // A list alone gives "expected ...", a reason alone stands by itself, and with both the list
  // follows in brackets. One of the two has to be filled for the message to tell anything.
  if (r.reason.empty()) return at + "expected " + OrList(r.offered);
  if (r.offered.empty()) return at + r.reason;
  return at + r.reason + " (expected " + OrList(r.offered) + ")";
}

std::string Missing(const SettingRefusal& r, const std::string& argument) {
  const std::string at = argument + ": ";
  switch (r.setting) {
    case Setting::DiskSize: return at + "no Disk Size after the model";
    case Setting::Resolution:
    case Setting::Fps:
    case Setting::Quality: {
      // The labels above leave three settings, so the last branch means quality; a label added
      // there needs its own branch here.
      const char* what = r.setting == Setting::Resolution ? "resolution"
                         : r.setting == Setting::Fps      ? "frame rate"
                                                          : "quality";
      return at + "the " + what + " is missing (expected " + OrList(r.offered) + ")";
    }
    default: return at + "a value is missing";
  }
}

}  // namespace

std::string CommandLineWording(const SettingRefusal& r, const std::string& argument) {
  const std::string channel = "channel " + std::to_string(r.channel);
  const std::string at = argument + ": ";
  switch (r.problem) {
    case Problem::NotOffered: return NotOffered(r, argument);
    case Problem::NotOnModel: return NotOnModel(r, argument);
    case Problem::Unreadable: return Unreadable(r, argument);
    case Problem::Missing: return Missing(r, argument);
    case Problem::NamedTwice: return at + channel + " is named twice";
    case Problem::CannotRecord:
      return at + channel + " cannot record " +
             (r.reason.empty() ? "with these settings" : r.reason);
    case Problem::FrameBudget: return at + channel + " at " + ShownValue(r.value) + ": " + r.reason;
    case Problem::Changed: return at + "the other settings change " + channel + " to " + r.reason;
    case Problem::Refused: return at + r.reason;
  }
  // Reached only by a value that matches no case. Without a default label, a compiler can warn
  // about a Problem not handled above.
  return at + r.reason;
}
