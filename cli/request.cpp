#include "cli/request.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::string WithoutSpaces(std::string text) {
  text.erase(std::remove_if(text.begin(), text.end(),
                            [](unsigned char c) { return std::isspace(c) != 0; }),
             text.end());
  return text;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The length of the UTF-8 sequence at `at` that is a printable character, or
// 0 for a control character or a byte that does not start a valid sequence.
size_t PrintableLength(std::string_view text, size_t at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x20 || lead == 0x7f) return 0;
  if (lead < 0x80) return 1;
  const size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                        : lead >= 0xe0 && lead <= 0xef ? 3
                        : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                       : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80) return 0;
  }
  // U+0080 to U+009F are controls too; some terminals take U+009B for ESC [.
  if (lead == 0xc2 && byte(at + 1) < 0xa0) return 0;
  return length;
}

std::string Escaped(std::string_view text, size_t maxCharacters) {
  std::string shown;
  size_t characters = 0;
  for (size_t at = 0; at < text.size(); ++characters) {
    if (characters == maxCharacters) return shown + "...";
    const size_t length = PrintableLength(text, at);
    if (length > 0) {
      shown.append(text, at, length);
      at += length;
      continue;
    }
    const auto c = static_cast<unsigned char>(text[at++]);
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c == '\r') {
      shown += "\\r";
    } else {
      static constexpr char kHex[] = "0123456789ABCDEF";
      shown += {'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
    }
  }
  return shown;
}

}  // namespace

std::string ShownValue(std::string_view value, size_t maxCharacters) {
  return Escaped(value, maxCharacters);
}

std::string PrintableLine(std::string_view text) {
  return Escaped(text, std::string_view::npos);
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  return Lower(a) == Lower(b);
}

bool SameIgnoringCaseAndSpaces(const std::string& a, const std::string& b) {
  return Lower(WithoutSpaces(a)) == Lower(WithoutSpaces(b));
}

ChannelRequest ParseChannelSetting(const std::string& value, const ModelInfo& model) {
  ChannelRequest request;
  request.argument = "--ch " + ShownValue(value);
  const std::string format =
      model.perChannelAudio ? "N=off or N=RES,FPS,QUALITY[,audio]" : "N=off or N=RES,FPS,QUALITY";
  const size_t equals = value.find('=');
  if (equals == std::string::npos) {
    throw InputError(request.argument + ": expected " + format);
  }
  const std::string number = Trim(value.substr(0, equals));
  const std::string range = "1 to " + std::to_string(model.channels);
  if (number.empty() || number.size() > 2 ||
      !std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c); })) {
    throw InputError(request.argument + ": channel \"" + ShownValue(number) +
                     "\" is not a number; " + model.name + " has channels " + range);
  }
  request.channel = std::stoi(number);
  if (request.channel < 1 || request.channel > model.channels) {
    throw InputError(request.argument + ": " + model.name + " has no channel " + number +
                     " (channels " + range + ")");
  }

  const std::string setting = Trim(value.substr(equals + 1));
  if (SameIgnoringCase(setting, "off")) return request;

  std::vector<std::string> fields = Split(setting, ',');
  for (std::string& f : fields) f = Trim(f);
  const bool withAudio = fields.size() == 4 && SameIgnoringCase(fields[3], "audio");
  if (fields.size() == 4 && !withAudio) {
    throw InputError(request.argument + ": the fourth field must be \"audio\", not \"" +
                     ShownValue(fields[3]) + "\" (expected " + format + ")");
  }
  if (withAudio && !model.perChannelAudio) {
    throw InputError(request.argument + ": " + model.name +
                     " has no audio per channel; use --audio for the recorder's Audio box");
  }
  if (fields.size() != 3 && !withAudio) {
    throw InputError(request.argument + ": expected " + format);
  }
  for (size_t i = 0; i < 3; ++i) {
    if (fields[i].empty()) {
      static const char* const kNames[] = {"resolution", "frame rate", "quality"};
      throw InputError(request.argument + ": the " + kNames[i] + " is missing (expected " + format +
                       ")");
    }
  }
  request.records = true;
  request.resolution = fields[0];
  request.fps = fields[1];
  request.quality = fields[2];
  request.audio = withAudio;
  return request;
}
