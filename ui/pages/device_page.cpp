#include "ui/pages/device_page.h"

std::string CDevicePage::WhyChannelCannotRecord(int) const {
  return {};
}

std::string CDevicePage::FpsListCondition(int channel) const {
  return "on channel " + std::to_string(channel);
}

std::vector<std::string> CDevicePage::ListsCutByOtherChannels(int) const {
  return {};
}

bool CDevicePage::SharesFrameBudget() const {
  return false;
}

std::string CDevicePage::FrameBudgetRefusal(int, std::uint32_t) const {
  return {};
}

CDevicePage::HiddenState CDevicePage::SaveHiddenState() const {
  return {};
}

void CDevicePage::RestoreHiddenState(const HiddenState&) {}
