#include <fmt/format.h>

#include "sandbox/Routes.h"

namespace sandbox {
namespace {

std::string JoinCount(const Partner& partner) { return "partner/" + partner.game; }

const Partner& FindPartner(const Scenario& scenario, const std::string& game) {
  const auto partner = std::ranges::find(scenario.partners, game, &Partner::game);
  Require(partner != scenario.partners.end(), Code::NotOffered, "no such partner game");
  return *partner;
}

}  // namespace

Json ListPartners(Call& call) {
  Json list = Json::array();
  for (const Partner& partner : call.scenario.partners) {
    if (call.player->Count(JoinCount(partner)) > 0) continue;
    list.push_back({{"game", partner.game},
                    {"icon", fmt::to_string(fmt::join(partner.icons, ","))},
                    {"condition",
                     {{"countries", ""},
                      {"active_days", 0},
                      {"coin_balance", std::to_string(partner.coins)},
                      {"cash_balance", Cents(partner.cents).Text()}}}});
  }
  return list;
}

Json DescribePartner(Call& call) {
  const Partner& partner = FindPartner(call.scenario, call.name);
  return {{"img", partner.image},
          {"content_top", partner.top},
          {"content_bottom", partner.bottom},
          {"redirect_url", partner.link}};
}

Json JoinPartner(Call& call) {
  call.player->Add(JoinCount(FindPartner(call.scenario, TextField(call.body, "game"))));
  return {};
}

}  // namespace sandbox
