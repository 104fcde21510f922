#include "ui/pages/small_model_page.h"

#include "base/format.h"

namespace {

constexpr DWORD kVideoTypeNtsc = 0;

}  // namespace

void AddRate(CComboBox& list, DWORD rate) {
  AddItem(list, FormatText("%d", static_cast<int>(rate)), rate);
}

void AddRates(CComboBox& list, std::span<const DWORD> rates) {
  for (DWORD rate : rates) AddRate(list, rate);
}

bool IsPalSelected(const CComboBox& videoType) {
  return SelectedData(videoType) != kVideoTypeNtsc;
}

void ShowRateFamily(CStatic& header, bool pal) {
  header.SetWindowText(pal ? "PAL\nFPS" : "NTSC\nFPS");
}
