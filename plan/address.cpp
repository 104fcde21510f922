#include "plan/address.h"

#include <optional>

#include "base/format.h"
#include "base/percent.h"
#include "base/split.h"
#include "framework/action_lines.h"

SiteText ReadSite(const std::string& text) {
  SiteText site;
  std::size_t count = 0;
  for (const std::string& entry : Split(text, ';')) {
    if (entry.empty()) continue;
    ++count;
    const std::size_t colon = entry.find(':');
    const std::optional<std::string> name =
        colon == std::string::npos ? std::nullopt : PercentDecoded(entry.substr(0, colon));
    if (!name) {
      site.notes.push_back("Site entry " + std::to_string(count) + " \"" + ShownValue(entry) +
                           "\" is not NAME:SETTINGS and is left out.");
    } else if (site.entries.size() == kMaxSiteRecorders) {
      site.notes.push_back("\"" + ShownValue(*name) + "\" is left out: a site holds up to " +
                           std::to_string(kMaxSiteRecorders) + " recorders.");
    } else {
      site.entries.push_back(SiteEntry{*name, entry.substr(colon + 1)});
    }
  }
  return site;
}

std::string WriteSite(const std::vector<SiteEntry>& entries) {
  std::string text;
  for (const SiteEntry& entry : entries) {
    if (!text.empty()) text += ';';
    text += PercentEncoded(entry.name) + ":" + entry.configuration;
  }
  return text;
}

namespace {

// The key of a KEY=VALUE setting.
std::string KeyOf(const std::string& pair) {
  return pair.substr(0, pair.find('='));
}

// Whether the setting of that key is kept percent-encoded whole (the site,
// the free text inputs), and so read apart before the rest of the link is
// decoded.
bool KeptEncoded(const std::string& key) {
  const PlanInput* input = PlanInputOf(key);
  return key == "site" || (input != nullptr && input->freeText);
}

// One setting, KEY=VALUE, into the settings; "pin" alone is "pin=". The value
// of one kept encoded is decoded here: a text that is not percent-encoded is
// read as it stands.
void ReadSetting(const std::string& pair, PlanSettings& settings) {
  const std::size_t equals = pair.find('=');
  const std::string key = pair.substr(0, equals);
  const std::string value = equals == std::string::npos ? "" : pair.substr(equals + 1);
  if (const PlanInput* input = PlanInputOf(key)) {
    settings.*input->text = input->freeText ? PercentDecoded(value).value_or(value) : value;
  } else if (key == "pin") {
    settings.pin = value;
  } else if (key == "site") {
    settings.site = ReadSite(value);
  }
}

// The text with each "%" as "%25": the address is decoded whole as it is
// read, which gives the text back. The window's actions have none; a link
// may bring one, and a field of the page may have one typed. An "&" typed
// there cannot come back as typed, since the decoded address is cut at each:
// it is kept as "%26", which the panel refuses as it refused the "&".
std::string PercentKept(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (c == '&') {
      kept += "%2526";
      continue;
    }
    kept += c;
    if (c == '%') kept += "25";
  }
  return kept;
}

}  // namespace

PlanAddress ReadPlanAddress(const std::string& fragment) {
  // A link is decoded whole, as links always were (a messenger may have
  // encoded its "&" and "=" too), all but the settings kept encoded, whose
  // texts stay encoded until each is read apart: the site's names, and the
  // free text inputs. Of a setting given twice the last counts.
  const std::vector<std::string> raw = Split(fragment, '&');
  std::string rest = raw.front();
  std::vector<std::string> encoded;
  for (std::size_t i = 1; i < raw.size(); ++i) {
    if (KeptEncoded(KeyOf(raw[i]))) {
      encoded.push_back(raw[i]);
    } else {
      rest += '&' + raw[i];
    }
  }
  const std::string decoded = PercentDecoded(rest).value_or(rest);

  PlanAddress address;
  const std::vector<std::string> parts = Split(decoded, '&');
  address.actions = ActionsFromFragment(parts.front());
  // What a messenger encoded whole comes out of the decoding with its own
  // encoding left, which its reading takes off.
  for (std::size_t i = 1; i < parts.size(); ++i) ReadSetting(parts[i], address.settings);
  for (const std::string& pair : encoded) ReadSetting(pair, address.settings);
  return address;
}

std::string WritePlanAddress(const std::vector<std::string>& actions,
                             const PlanSettings& settings) {
  std::string fragment = PercentKept(ActionsToFragment(actions));
  for (const PlanInput& input : kPlanInputs) {
    const std::string& text = settings.*input.text;
    if (!text.empty() && text != input.initial) {
      fragment += '&';
      fragment += input.key;
      fragment += '=';
      fragment += input.freeText ? PercentEncoded(text) : PercentKept(text);
    }
  }
  if (settings.pin) fragment += "&pin=" + PercentKept(*settings.pin);
  if (!settings.site.entries.empty()) fragment += "&site=" + WriteSite(settings.site.entries);
  return fragment;
}
