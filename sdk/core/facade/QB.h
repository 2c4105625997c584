#pragma once

#include "sdk/core/facade/QBNetLib.h"

/// Short forms of `QBNetLib`'s calls, without the loading overlay.
namespace QB {

using namespace engine;
using namespace Quobin::SDK;

namespace GameNet {

inline void Fetch(const std::string& gameCode, QBNetLib::Back<QBGameFetchResponse> complete) {
  QBNetLib::Instance().Fetch(gameCode, std::move(complete));
}
void Settle(const auto& req, QBNetLib::Back<QBGameFetchResponse> complete) {
  QBNetLib::Instance().Settle(ToJsonValue(req), std::move(complete));
}
inline void Double(const std::string& gameCode, QBNetLib::Back<QBGameDoubleResponse> complete) {
  QBNetLib::Instance().Double(gameCode, std::move(complete));
}
void StatAd(const auto& data, Callback<bool> complete) {
  QBNetLib::Instance().StatAd(ToJsonValue(data), std::move(complete));
}
inline void FetchGameConfig(const std::string& bizCode, QBNetLib::Back<std::vector<QBGameConfig>> complete) {
  QBNetLib::Instance().FetchGameConfig(bizCode, std::move(complete));
}
template <class Res>
void Request(const auto& data, std::string api, Callback<const Res&> completeAction, std::string_view method = "POST",
             int timeout = HttpProcess::kTimeout) {
  QBNetLib::Instance().GameRequest<Res>(data, std::move(api), std::move(completeAction), method, timeout);
}

}  // namespace GameNet

namespace StrategyNet {

inline void Fetch(const std::string& bizCodes, QBNetLib::Back<QBStrategyResponse> complete) {
  QBNetLib::Instance().StrategyFetch(bizCodes, std::move(complete));
}

}  // namespace StrategyNet

namespace QelmNet {

inline void FetchWithdrawList(QBNetLib::OptionsBack complete) {
  QBNetLib::Instance().FetchWithdrawList(std::move(complete));
}
inline void RequestWithdraw(int assetsType, const std::string& paymentType, const std::string& account, float total,
                            Callback<bool> complete) {
  QBNetLib::Instance().RequestWithdraw(assetsType, paymentType, account, total, std::move(complete));
}
inline void FetchWithdrawHistroy(int assetsType, int withdrawType, QBNetLib::Back<QBWithdrawRecord> complete) {
  QBNetLib::Instance().FetchWithdrawHistroy(assetsType, withdrawType, std::move(complete));
}
inline void RequestMicroWithdraw(int withdrawType, const std::string& paymentType, const std::string& account,
                                 float total, Callback<bool> complete) {
  QBNetLib::Instance().RequestMicroWithdraw(withdrawType, paymentType, account, total, std::move(complete));
}
template <class Res>
void Request(const auto& data, std::string api, Callback<const Res&> completeAction, std::string_view method = "POST",
             int timeout = HttpProcess::kTimeout) {
  QBNetLib::Instance().QelmRequest<Res>(data, std::move(api), std::move(completeAction), false, method, timeout);
}

}  // namespace QelmNet
}  // namespace QB
