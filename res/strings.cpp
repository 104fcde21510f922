#include <span>

#include "res/resource.h"
#include "res/resources.h"

// The string table, and its Korean variant. An entry a language does not
// have is taken from the English table.

namespace {

struct StringEntry {
  int id;
  const char* text;
};

constexpr StringEntry kEnglish[] = {
    {IDP_OLE_INIT_FAILED,
     "Brindle could not start: the desktop's component services are not available."},
    {IDS_ABOUTBOX, "&About Brindle..."},
    {IDS_PLAN, "&Plan..."},
};

constexpr StringEntry kKorean[] = {
    {IDS_ABOUTBOX, "Brindle 정보(&A)..."},
};

const char* Find(std::span<const StringEntry> table, int id) {
  for (const StringEntry& entry : table) {
    if (entry.id == id) return entry.text;
  }
  return nullptr;
}

}  // namespace

const char* LoadResourceString(Language language, int id) {
  const char* text = language == Language::Korean ? Find(kKorean, id) : nullptr;
  if (text == nullptr) text = Find(kEnglish, id);
  return text != nullptr ? text : "";
}
