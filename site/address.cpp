#include "site/address.h"

#include "base/percent.h"
#include "framework/action_lines.h"

PlanAddress ReadPlanAddress(const std::string& fragment) {
  const std::size_t cut = fragment.find('&');
  const std::string actions = fragment.substr(0, cut);
  PlanAddress address;
  address.actions = ActionsFromFragment(PercentDecoded(actions).value_or(actions));
  if (cut != std::string::npos) address.settings = fragment.substr(cut + 1);
  return address;
}
