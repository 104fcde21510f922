#include "site/address.h"

#include "base/percent.h"
#include "framework/action_lines.h"

PlanAddress ReadPlanAddress(const std::string& fragment) {
  // A link is decoded whole, as links always were (a messenger may have
  // encoded its "&" and "=" too), all but the site, whose names stay encoded
  // until the site reads its entries apart.
  static const std::string kSite = "&site=";
  std::string rest = fragment;
  std::optional<std::string> site;
  if (const std::size_t at = fragment.find(kSite); at != std::string::npos) {
    const std::size_t start = at + kSite.size();
    const std::size_t end = fragment.find('&', start);
    site = fragment.substr(start, end == std::string::npos ? std::string::npos : end - start);
    rest = fragment.substr(0, at) + (end == std::string::npos ? "" : fragment.substr(end));
  }
  const std::string decoded = PercentDecoded(rest).value_or(rest);

  PlanAddress address;
  const std::size_t cut = decoded.find('&');
  address.actions = ActionsFromFragment(decoded.substr(0, cut));
  if (cut != std::string::npos) address.settings = decoded.substr(cut + 1);
  if (site) address.settings += (address.settings.empty() ? "site=" : "&site=") + *site;
  return address;
}
