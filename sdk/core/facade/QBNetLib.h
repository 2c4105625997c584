#pragma once

#include "sdk/core/facade/HostNetRecords.h"
#include "sdk/core/server/ServerNet.h"

namespace Quobin::SDK {

/// Plain server calls, for a host that draws its own screens. A callback gets success and the answer, which is blank
/// after a failure.
class QBNetLib {
 public:
  template <class Answer>
  using Back = engine::Callback<bool, const Answer&>;
  using Options = std::vector<QBWithdrawLimitInfo>;
  /// The options for coins, cash, the small, the repeatable small and the new user's withdrawal.
  using OptionsBack =
      engine::Callback<bool, const Options&, const Options&, const Options&, const Options&, const Options&>;

  static QBNetLib& Instance();
  virtual ~QBNetLib() = default;

  virtual void FetchWithdrawList(OptionsBack act, bool showLoading = false) = 0;
  /// Neither request for a withdrawal shows the loading overlay.
  virtual void RequestWithdraw(int assetsType, const std::string& paymentType, const std::string& account, float total,
                               engine::Callback<bool> act, bool showLoading = false) = 0;
  virtual void FetchWithdrawHistroy(int assetsType, int withdrawType, Back<QBWithdrawRecord> act,
                                    bool showLoading = false) = 0;
  virtual void RequestMicroWithdraw(int withdrawType, const std::string& paymentType, const std::string& account,
                                    float total, engine::Callback<bool> act, bool showLoading = false) = 0;

  virtual void Fetch(const std::string& gameCode, Back<QBGameFetchResponse> act, bool showLoading = false) = 0;
  /// Posts `req` as it is.
  virtual void Settle(const engine::JsonValue& req, Back<QBGameFetchResponse> act, bool showLoading = false) = 0;
  virtual void Double(const std::string& gameCode, Back<QBGameDoubleResponse> act, bool showLoading = false) = 0;
  virtual void StatAd(const engine::JsonValue& data, engine::Callback<bool> act) = 0;
  virtual void FetchGameConfig(const std::string& bizCode, Back<std::vector<QBGameConfig>> act) = 0;
  /// For use after the login.
  virtual void StrategyFetch(const std::string& bizCodes, Back<QBStrategyResponse> act) = 0;

  /// A POST or a GET to any path of the server.
  template <class Res>
  void QelmRequest(const auto& data, std::string api, engine::Callback<const Res&> completeAction,
                   bool showloading = false, std::string_view method = "POST", int timeout = HttpProcess::kTimeout) {
    ServerNet::Inst().QelmRequest<Res>(data, std::move(api), std::move(completeAction), showloading, method, timeout);
  }
  template <class Res>
  void GameRequest(const auto& data, std::string api, engine::Callback<const Res&> completeAction,
                   std::string_view method = "POST", int timeout = HttpProcess::kTimeout) {
    QelmRequest<Res>(data, std::move(api), std::move(completeAction), false, method, timeout);
  }
};

}  // namespace Quobin::SDK
