#pragma once

#include <functional>

#include "sdk/core/server/AccountRecords.h"
#include "sdk/core/server/ActivityRecords.h"
#include "sdk/core/server/LoginRecords.h"
#include "sdk/core/server/RoundRecords.h"
#include "sdk/framework/Quobin.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/Singletion.h"

namespace Quobin::SDK::Server {

/// Every call to the server. Each answers its callback exactly once, in a later frame; see `Response`. The balances
/// that a settlement or a doubling brings are booked first, whether or not anybody is left to hear of it.
class ServerNet : public Singletion<ServerNet> {
 public:
  static constexpr const char* qelm = "/user/login";
  static constexpr const char* ab = "/ab";
  static constexpr const char* begingame = "/game/event/begin";
  static constexpr const char* endgame = "/game/event/end";
  static constexpr const char* doubreward = "/game/{0}/doubled";
  static constexpr const char* API_INVITATION = "/game/invitation";
  static constexpr const char* API_INVITATION_STAT = "/game/end/";
  static constexpr const char* API_GAME_CONFIG = "/game/config";
  static constexpr const char* pay = "/zhanghu/jiaoyi";
  static constexpr const char* withdrawlimit = "/zhanghu/qiaduoshaofan";
  static constexpr const char* withdrawrecord = "/zhanghu/qiafan";
  static constexpr const char* withdrawapply = "/zhanghu/qiafan";
  static constexpr const char* withdrawfixed = "/zhanghu/gudingqiafan";
  static constexpr const char* uploadpath = "/stat";
  static constexpr const char* rafflerecord = "/game/raffle";
  static constexpr const char* statistics = "/game/statistics";
  static constexpr const char* recruit = "/game/recruit";

  using RoundBack = engine::Callback<const ExcitationRewardRes&>;
  /// Success, and the options for coins, cash, the small, the repeatable small and the new user's withdrawal.
  using LimitsBack = engine::Callback<bool, const BalanceOptions&, const BalanceOptions&, const WithdrawOptions&,
                                      const WithdrawOptions&, const WithdrawOptions&>;

  /// Only these two are sent again after a failed transfer. The first sets the access token.
  void LoginToQelm(const SendLoginQelm& req, engine::Callback<const LoginQelmResponse&> act);
  void LoginToAB(const SendLoginAB& req, engine::Callback<const LoginABResponse&> act);

  [[nodiscard]] static PropInfo GetPropInfo();
  [[nodiscard]] static ExcitationRewardReq CreateGameRequestBean(std::string_view gameCode,
                                                                 std::optional<Exts> exts = {});
  void BeginGame(std::string_view gameCode, RoundBack act, bool showloading = false);
  void EndGame(std::string_view gameCode, RoundBack act, bool showloading = false);
  void EndGame(std::string_view gameCode, int level, RoundBack act, bool showloading = false);
  void EndGame(std::string_view gameCode, const Exts& exts, RoundBack act, bool showloading = false);
  void EndGame(const engine::JsonValue& req, RoundBack act, bool showloading = false);
  void DoSettle(const ExcitationRewardReq& req, RoundBack act, bool showloading = false);
  void DoubleReward(std::string_view gameCode, engine::Callback<const DoubledRes&> act, bool showloading = false);
  /// A box's counters, at whatever depth they lie in the JSON text of its round's `extensions`.
  [[nodiscard]] static BoxGameInfo StringToObject(std::string_view s);

  /// None of these changes a balance. `late`, of a payment, hears its success if the books show it only after `act`
  /// was told that it failed.
  /// A prop that it buys (`propId`, 0 for none) is handed over by the props event if the books show the spend only
  /// after its caller was told that it failed.
  void AccountPay(const AccountPayRequest& req, engine::Callback<const AccountPayResponse&> act, int propId = 0,
                  int propAmount = 0, engine::Callback<const AccountPayResponse&> late = {});
  void WithdrawLimit(int zichanleixing, engine::Callback<bool, const BalanceOptions&> act);
  void FetchAllWithdrawLimit(LimitsBack act, bool showLoading = false);
  void WithdrawRecord(const GetWithddrawRecordRes& req, engine::Callback<const WithdrawRecordResponse&> act,
                      bool showLoading = false);
  /// The same history for its window, read as it arrives however long it is.
  void WithdrawHistory(const GetWithddrawRecordRes& req, engine::Callback<const WithdrawHistoryResponse&> act);
  void WithdrawApply(const WithdrawApplyRequest& req, engine::Callback<const MsgAckRoot&> act,
                     engine::Callback<const MsgAckRoot&> late = {});
  void WithdrawFixedApply(const sendDataWithdrawApply& req, engine::Callback<const MsgAckRoot&> act,
                          engine::Callback<const MsgAckRoot&> late = {});
  /// One option for each amount, with the methods of all options of that amount in `paymentTypes`.
  [[nodiscard]] static WithdrawOptions SortPayment(const WithdrawOptions& oriList);
  [[nodiscard]] static BalanceOptions SortPayment(const BalanceOptions& oriList);

  /// `prepare` runs on the record where the frame does not wait, so it must use nothing but its argument.
  void FetchInviteList(engine::Callback<bool, const InvitationData&> act,
                       std::function<void(InvitationData&)> prepare = {});
  void StatInviteTask(std::string_view taskId);
  /// An install binds one code at most.
  void BindInviteCode(const std::string& code);
  /// An empty list is a failure.
  void FetchGameConfig(std::string_view bizCodes, engine::Callback<bool, const std::vector<GameConfig>&> act);

  /// These answer with the reply's code.
  void SendUserInfo(const Send_BI_Data& req, engine::Callback<int> act);
  void SendUserEvent(const Send_BI_Data& req, engine::Callback<int> act);
  void SendStatistics(const engine::JsonValue& req, engine::Callback<int> act);
  void SendStatistics(const auto& req, engine::Callback<int> act) {
    SendStatistics(engine::ToJsonValue(req), std::move(act));
  }

  void SendGetRecruitInfo(engine::Callback<const RecruitDataRes&> act);
  void SendGetRecruitDetail(std::string_view game, engine::Callback<const RecruitDetailRes&> act);
  void SendOpen(const RecruitPostReq& req, engine::Callback<const MsgAckRoot&> act);
  template <std::derived_from<MsgAckRoot> T = RaffleRecordRes>
  void SendGetRaffleRecord(std::type_identity_t<engine::Callback<const T&>> act, bool showload = false) {
    HttpProcess::Get<T>(rafflerecord, NoRequest(), std::move(act), showload);
  }

  /// A request of the caller's own making. A method other than POST or GET, in any case, sends and answers nothing.
  template <std::derived_from<MsgAckRoot> Res>
  void QelmRequest(const auto& req, std::string api, engine::Callback<const Res&> act, bool showloading = false,
                   std::string_view method = "POST", int timeout = HttpProcess::kTimeout) {
    if (GameUtils::EqualsIgnoringCase(method, "post")) {
      HttpProcess::Post<Res>(std::move(api), req, std::move(act), false, showloading, timeout);
    } else if (GameUtils::EqualsIgnoringCase(method, "get")) {
      HttpProcess::Get<Res>(std::move(api), req, std::move(act), showloading, timeout);
    }
  }
};

}  // namespace Quobin::SDK::Server
