#include "site/refusal_note.h"

#include <string>

#include "base/format.h"
#include "session/text.h"

// A note on a recorder the site leaves out says what was refused in the words
// the page shows beside the control, for people who set it there.

namespace {

using Setting = SettingRefusal::Setting;
using Problem = SettingRefusal::Problem;

// The page's label of a setting, after its channel's row for one of a row's
// own: "Disk Size", "CH3 Resolution", "CH3".
std::string PageLabel(const SettingRefusal& r) {
  const std::string row = "CH" + std::to_string(r.channel);
  switch (r.setting) {
    case Setting::Format: return r.channel > 0 ? row : "";
    case Setting::Model: return "Model";
    case Setting::DiskSize: return "Disk Size";
    case Setting::Schema: return "Schema";
    case Setting::VideoType: return "Video Type";
    case Setting::Audio: return "Audio";
    case Setting::Channel: return row;
    case Setting::Resolution: return row + " Resolution";
    case Setting::Fps: return row + " FPS";
    case Setting::Quality: return row + " Quality";
    case Setting::ChannelAudio: return row + " Audio";
    case Setting::Calculation: return "Calculation";
  }
  return row;
}

// A setting the model has no place for, and what it has instead.
std::string NotOnModel(const SettingRefusal& r, const std::string& label,
                       const std::string& value) {
  const std::string offeredOn = " is not offered on " + r.model;
  switch (r.setting) {
    case Setting::Schema:
    case Setting::VideoType: return label + " " + value + offeredOn + ", which has no " + label;
    case Setting::Audio: return label + offeredOn + ", which has an Audio box on every channel";
    case Setting::ChannelAudio:
      return label + offeredOn + ", which has one Audio box for the recorder";
    case Setting::Channel:
      return label + offeredOn + ", which has CH1 to CH" + std::to_string(r.offered.size());
    default: return label + offeredOn;
  }
}

// The refusal as one sentence in the page's labels, without its full stop.
std::string PageWording(const SettingRefusal& r) {
  const std::string label = PageLabel(r);
  const std::string value = r.value.empty() ? "\"\"" : ShownValue(r.value);
  const std::string offered = " (offered: " + CommaList(r.offered) + ")";
  const std::string on = r.model.empty() ? "" : " on " + r.model;
  switch (r.problem) {
    case Problem::NotOffered:
      if (r.setting == Setting::Fps) {
        return label + " " + value + " is not offered" + on + " for " + r.reason + offered;
      }
      return label + " " + value + " is not offered" + on + offered;
    case Problem::NotOnModel: return NotOnModel(r, label, value);
    case Problem::Unreadable:
      if (r.setting == Setting::Quality) {
        return label + " " + value + " names no one entry of " + CommaList(r.offered);
      }
      if (r.setting == Setting::Format) {
        // The row's text as a whole, or the words on what is wrong with it.
        if (!r.reason.empty()) return label.empty() ? r.reason : label + ": " + r.reason;
        const std::string row = label.empty() ? "" : label + " ";
        return row + "\"" + ShownValue(r.value) + "\" is not " + OrList(r.offered);
      }
      return label + " " + value + " is not " + OrList(r.offered);
    case Problem::Missing: return label + " is missing";
    case Problem::NamedTwice: return label + " is named twice";
    case Problem::CannotRecord:
      return label + " cannot record " + (r.reason.empty() ? "with these settings" : r.reason);
    case Problem::FrameBudget:
      return label + " " + value + " is not offered" + on + ": " + r.reason;
    case Problem::Changed: return "The other settings change " + label + " to " + r.reason;
    case Problem::Refused: return label + " cannot be set: " + r.reason;
  }
  return label + ": " + r.reason;
}

}  // namespace

std::string RefusalNote(const std::string& name, const SettingRefusal& refusal) {
  return ShownValue(name) + ": " + PageWording(refusal) + ". It is left out of the site.";
}
