#include <fmt/format.h>

#include "sandbox/Codec.h"
#include "sandbox/Routes.h"

namespace sandbox {
namespace {

constexpr int kAdClosed = 1;

/// The install id if there is one, since the others can be reset. Devices that give no id at all share one player.
std::string DeviceOf(const Json& login) {
  for (const char* key : {"bid", "google_id", "android_id", "idfv", "idfa", "oaid", "imei"}) {
    if (std::string id = TextField(login, key); !id.empty()) return id;
  }
  return {};
}

Player FindOrRegister(Call& call, const std::string& device) {
  if (const auto known = call.books.PlayerOfDevice(device, call.now)) return *known;
  if (call.shareAccount) {
    if (auto latest = call.books.LatestPlayer(call.now)) return *latest;
  }

  const Scenario& scenario = call.scenario;
  Player player =
      call.books.Register(device, call.now.seconds - scenario.earlierDays * kSecondsPerDay, call.seed, call.now);
  player.Credit({Asset::Coins, scenario.openingCoins});
  player.Credit(Cents(scenario.openingCents));
  player.Set(counts::kActiveDays, scenario.earlierDays);
  return player;
}

Json Field(const char* key, const std::string& value) { return {{"fkey", key}, {"fvalue", value}}; }

Json SwitchFields(const Scenario& scenario) {
  return Json::array({Field("RewardModel", scenario.rewardUser ? "1" : "0"),
                      Field("force_display", fmt::to_string(fmt::join(scenario.shownEntrances, ","))),
                      Field("force_hide", fmt::to_string(fmt::join(scenario.hiddenEntrances, ",")))});
}

Json CashOutFields(const Scenario& scenario) {
  Json threeDay = Json::array();
  for (const Task& task : scenario.threeDayTasks) {
    threeDay.push_back({{"id", task.id},
                        {"title", task.title},
                        {"target", task.target},
                        {"value", Cents(task.cents).Number()},
                        {"displayValue", Cents(task.displayCents).Number()}});
  }
  Json newUser = Json::array();
  for (const Task& task : scenario.newUserTasks) {
    newUser.push_back({{"id", task.id}, {"title", task.title}, {"target", task.target}});
  }

  Json fields = Json::array();
  if (!threeDay.empty()) fields.push_back(Field("common_threedays", threeDay.dump()));
  if (!newUser.empty()) fields.push_back(Field("common", newUser.dump()));
  return fields;
}

}  // namespace

Json Accounts(const Player& player) {
  Json accounts = Json::array();
  for (const Asset asset : {Asset::Coins, Asset::Cash}) {
    accounts.push_back({{"zichanleixing", asset},
                        {"currency", CurrencyName(asset)},
                        {"total", Award{asset, player.Balance(asset)}.Number()}});
  }
  return accounts;
}

Json LogIn(Call& call) {
  const std::string device = DeviceOf(call.body);
  Player player = FindOrRegister(call, device);
  const std::string token = NewToken();
  player.LogIn(token, device);
  if (player.CountToday(counts::kActiveDays) == 0) player.Add(counts::kActiveDays);

  const Moment registered = player.Registered();
  return {{"access_token", token},
          {"uk", player.UserId()},
          {"status", 0},
          {"yaoqinma", player.InviteCode()},
          {"zhuceshijian", DateTimeText(registered.LocalSeconds())},
          {"now", DateTimeText(call.now.LocalSeconds())},
          {"country", TextField(call.body, "country")},
          {"currency", CurrencyName(Asset::Cash)},
          {"shiqu", TextField(call.body, "shiqu")},
          {"zhanghuyue", Accounts(player)},
          {"extensions",
           {{"active_days", player.Count(counts::kActiveDays)},
            {"register_days", std::max<std::int64_t>(call.now.Day() - registered.Day(), 0) + 1}}}};
}

Json ListSwitches(Call& call) {
  const std::string wanted = TextField(call.body, "biz_codes");
  Json strategies = Json::array();
  const auto offer = [&](const char* biz, Json fields) {
    if (!wanted.empty() && !Lists(wanted, biz)) return;
    strategies.push_back({{"vid", "sandbox"}, {"biz", biz}, {"fields", std::move(fields)}});
  };
  offer("switches", SwitchFields(call.scenario));
  offer("cashout", CashOutFields(call.scenario));
  return strategies;
}

Json ListConfigs(Call& call) {
  const std::string wanted = TextField(call.body, "biz_codes");
  Json list = Json::array();
  for (const auto& [code, config] : call.scenario.configs) {
    if (Lists(wanted, code)) list.push_back({{"id", code}, {"config", Json::parse(config)}});
  }
  return {{"list", std::move(list)}};
}

// The rows describe a device, and nothing here needs them, so they are not kept.
Json AcceptAnalytics(Call& call) {
  Require(!TextField(call.body, "tb").empty() && !TextField(call.body, "logs").empty(), Code::BadRequest,
          "analytics need a table and rows");
  return {};
}

Json CountAd(Call& call) {
  const Json& ad = call.body["statistics"];
  const auto is = [&](const char* key, int value) { return ad.contains(key) && ad[key] == value; };
  if (call.player && is("video", 1) && is("type", kAdClosed)) call.player->Add(counts::kVideos);
  return {};
}

}  // namespace sandbox
