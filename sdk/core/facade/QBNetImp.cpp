/*
 * Implements `QBNetLib` on top of `ServerNet` and, for strategies, `SDKLogin`. A request goes out
 * with a lambda that holds the host's callback; when the reply comes, the lambda converts the
 * server's records with the functions above the class and calls the host. Conversion does not
 * depend on success, so a failed reply is converted as it stands. `QBNetImp` itself has no state.
 */
#include "sdk/core/facade/QBNetLib.h"
#include "sdk/core/login/SDKLogin.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// Applies `convert` to the entries in order, so positions match those of the server's list and an
// empty list stays empty.
template <class From, class To>
std::vector<To> ConvertAll(const std::vector<From>& list, To (*convert)(const From&)) {
  std::vector<To> converted;
  for (const From& entry : list) converted.push_back(convert(entry));
  return converted;
}

/// A round or a doubling carries fields over by name, and the server's `zichanleixing` has no namesake here: its
/// `assetsType` stays 0. Only the withdraw history tells the asset type.
QBUserAccount ToAccount(const Balances& entry) {
  return {.id = entry.id, .currency = entry.currency, .total = static_cast<float>(entry.Amount())};
}

QBUserAccount ToHistoryAccount(const UserAccount& entry) {
  // Filled by position: the id stays blank and the asset type takes the second place. The sum is
  // narrowed from double to float, which keeps about seven digits.
  return {{}, entry.zichanleixing, entry.currency, static_cast<float>(entry.total)};
}

QBRecordDataItem ToRecordItem(const WithdrawRecordItemData& item) {
  return {item.id, item.zichanleixing, item.zhifufangshi, item.total, item.status, item.tixianshijian};
}

QBWithdrawLimitInfo ToOption(const WithdrawLimitInfo& option) {
  return {.cost = option.cost,
          .times = option.times,
          .total = option.total,
          .paymentMethod = option.zhifufangshi,
          .paymentTypes = option.paymentTypes,
          .costType = option.costType,
          .few_flag = option.few_flag,
          .extensions = SDKMiniJson::Serialize(option.extensions)};
}

QBAdv ToRound(const Adv& adv) {
  // When both texts are empty the host gets an empty string, not the JSON of an object with two
  // blank fields, so it can test for rules with `empty()`.
  const bool hasRules = !adv.extensions_json.action.empty() || !adv.extensions_json.subAction.empty();
  // The countdowns are handed on as the server's own fields, while `QBImp` passes what
  // `BeginCountdown()` and `PlayCountdown()` return. `pre_award` is left unset unless the server's
  // entry exists, so a host can tell no award from an award of 0.
  return {.ads = ObjectCategory::Convert<QBAdConfigInfo>(adv.ads),
          .balances = ConvertAll(adv.balances, &ToAccount),
          .total = adv.total,
          .level = adv.level,
          .ttl = adv.ttl,
          .doubled = adv.doubled,
          .begin_countdown = adv.begin_countdown,
          .play_countdown = adv.play_countdown,
          .extensions_json = hasRules ? ToJson(adv.extensions_json) : "",
          .pre_award = adv.pre_award.Exists() ? std::optional(ToAccount(adv.pre_award)) : std::nullopt,
          .extensions = SDKMiniJson::Serialize(adv.extensions),
          .rewards = ConvertAll(adv.rewards, &ToAccount),
          .zhanghuyue = ConvertAll(adv.zhanghuyue, &ToAccount)};
}

std::vector<QBWithdrawLimitInfo> ToOptions(const BalanceOptions& list) {
  // A list that is absent becomes an empty one, so the host sees no difference between the two.
  return ConvertAll(list.value_or(WithdrawOptions()), &ToOption);
}

ServerNet::RoundBack Answering(QBNetLib::Back<QBGameFetchResponse> act) {
  return [act = std::move(act)](const ExcitationRewardRes& res) {
    act(res.Succeeded(), {res.data.vid, ToRound(res.data.adv)});
  };
}

// Chosen over the other `Answering` by the type of `act`. It reduces the reply to success or
// failure; the code and the message are dropped.
Callback<const MsgAckRoot&> Answering(Callback<bool> act) {
  return [act = std::move(act)](const MsgAckRoot& res) { act(res.Succeeded()); };
}

class QBNetImp final : public QBNetLib {
 public:
  void FetchWithdrawList(OptionsBack act, bool showLoading) override {
    // The pack takes the lists in the order in which `ServerNet` passes them, and converts each
    // one in place. `OptionsBack` wants exactly five, so a different number would not compile.
    const auto back = [act](bool success, const auto&... lists) { act(success, ToOptions(lists)...); };
    ServerNet::Inst().FetchAllWithdrawLimit(back, showLoading);
  }

  void RequestWithdraw(int assetsType, const std::string& paymentType, const std::string& account, float total,
                       Callback<bool> act, bool /*showLoading*/) override {
    // Filled by position. The payment type comes before the account here, but the account comes
    // first in `RequestMicroWithdraw`; both are strings, so the compiler would not notice a swap.
    ServerNet::Inst().WithdrawApply({assetsType, total, paymentType, account}, Answering(std::move(act)));
  }

  void FetchWithdrawHistroy(int assetsType, int withdrawType, Back<QBWithdrawRecord> act, bool showLoading) override {
    const auto back = [act](const WithdrawRecordResponse& res) {
      act(res.Succeeded(), {res.data.total, ConvertAll(res.data.list, &ToRecordItem),
                            ConvertAll(res.data.zhanghuyue, &ToHistoryAccount)});
    };
    ServerNet::Inst().WithdrawRecord({assetsType, withdrawType}, back, showLoading);
  }

  void RequestMicroWithdraw(int withdrawType, const std::string& paymentType, const std::string& account, float total,
                            Callback<bool> act, bool /*showLoading*/) override {
    ServerNet::Inst().WithdrawFixedApply({account, withdrawType, total, paymentType}, Answering(std::move(act)));
  }

  void Fetch(const std::string& gameCode, Back<QBGameFetchResponse> act, bool showLoading) override {
    ServerNet::Inst().BeginGame(gameCode, Answering(std::move(act)), showLoading);
  }

  void Settle(const JsonValue& req, Back<QBGameFetchResponse> act, bool showLoading) override {
    ServerNet::Inst().EndGame(req, Answering(std::move(act)), showLoading);
  }

  void Double(const std::string& gameCode, Back<QBGameDoubleResponse> act, bool showLoading) override {
    const auto back = [act](const DoubledRes& res) {
      // Fills the balances as well as the rewards, whereas `QBLib::DoubleGame` hands over the
      // rewards alone.
      act(res.Succeeded(), {ConvertAll(res.data.rewards, &ToAccount), ConvertAll(res.data.balances, &ToAccount)});
    };
    ServerNet::Inst().DoubleReward(gameCode, back, showLoading);
  }

  void StatAd(const JsonValue& data, Callback<bool> act) override {
    // Here the callback gets a bare code and no reply record; 0 means success.
    ServerNet::Inst().SendStatistics(data, [act](int code) { act(code == 0); });
  }

  void FetchGameConfig(const std::string& bizCode, Back<std::vector<QBGameConfig>> act) override {
    ServerNet::Inst().FetchGameConfig(bizCode, [act](bool success, const std::vector<GameConfig>& list) {
      act(success, ObjectCategory::Convert<std::vector<QBGameConfig>>(list));
    });
  }

  void StrategyFetch(const std::string& bizCodes, Back<QBStrategyResponse> act) override {
    SDKLogin::Inst().FetchAb(bizCodes, [act](const LoginABResponse& res) {
      if (res.Succeeded()) WMDebug::Log(ToJson(res.data));
      // The reply is converted as a whole, not just its `data`.
      act(res.Succeeded(), ObjectCategory::Convert<QBStrategyResponse>(res));
    });
  }
};

}  // namespace

QBNetLib& QBNetLib::Instance() { return Single<QBNetImp>(); }

}  // namespace Quobin::SDK
