/*
 * Forwards each call to the shared `QBNetLib` object through free functions that are grouped by
 * namespace and keep no state. Callbacks are moved along, and the answer comes back through them,
 * not as a return value. Where the host brings its own request type, the function is a template:
 * it either turns the request into JSON here or passes it on to a template of `QBNetLib`.
 */
#pragma once

#include "sdk/core/facade/QBNetLib.h"

/// Short forms of `QBNetLib`'s calls, without the loading overlay. Types are named in full, so that a host that opens
/// this namespace takes in no other names.
namespace QB {

namespace GameNet {

inline void Fetch(const std::string& gameCode, Quobin::SDK::QBNetLib::Back<Quobin::SDK::QBGameFetchResponse> complete) {
  Quobin::SDK::QBNetLib::Instance().Fetch(gameCode, std::move(complete));
}
// `QBNetLib::Settle` is virtual and so cannot be a template. The host's own type is therefore
// turned into JSON here, before the call.
void Settle(const auto& req, Quobin::SDK::QBNetLib::Back<Quobin::SDK::QBGameFetchResponse> complete) {
  Quobin::SDK::QBNetLib::Instance().Settle(engine::ToJsonValue(req), std::move(complete));
}
inline void Double(const std::string& gameCode,
                   Quobin::SDK::QBNetLib::Back<Quobin::SDK::QBGameDoubleResponse> complete) {
  Quobin::SDK::QBNetLib::Instance().Double(gameCode, std::move(complete));
}
void StatAd(const auto& data, engine::Callback<bool> complete) {
  Quobin::SDK::QBNetLib::Instance().StatAd(engine::ToJsonValue(data), std::move(complete));
}
inline void FetchGameConfig(const std::string& bizCode,
                            Quobin::SDK::QBNetLib::Back<std::vector<Quobin::SDK::QBGameConfig>> complete) {
  Quobin::SDK::QBNetLib::Instance().FetchGameConfig(bizCode, std::move(complete));
}
// `Res` stands first among the template parameters, so that a caller can name it and leave the
// type of `data` to be deduced, as in `Request<Reply>(data, path, back)`.
template <class Res>
void Request(const auto& data, std::string api, engine::Callback<const Res&> completeAction,
             std::string_view method = "POST", int timeout = Quobin::SDK::Net::HttpProcess::kTimeout) {
  Quobin::SDK::QBNetLib::Instance().GameRequest<Res>(data, std::move(api), std::move(completeAction), method, timeout);
}

}  // namespace GameNet

namespace StrategyNet {

inline void Fetch(const std::string& bizCodes, Quobin::SDK::QBNetLib::Back<Quobin::SDK::QBStrategyResponse> complete) {
  Quobin::SDK::QBNetLib::Instance().StrategyFetch(bizCodes, std::move(complete));
}

}  // namespace StrategyNet

namespace QelmNet {

inline void FetchWithdrawList(Quobin::SDK::QBNetLib::OptionsBack complete) {
  Quobin::SDK::QBNetLib::Instance().FetchWithdrawList(std::move(complete));
}
inline void RequestWithdraw(int assetsType, const std::string& paymentType, const std::string& account, float total,
                            engine::Callback<bool> complete) {
  Quobin::SDK::QBNetLib::Instance().RequestWithdraw(assetsType, paymentType, account, total, std::move(complete));
}
inline void FetchWithdrawHistroy(int assetsType, int withdrawType,
                                 Quobin::SDK::QBNetLib::Back<Quobin::SDK::QBWithdrawRecord> complete) {
  Quobin::SDK::QBNetLib::Instance().FetchWithdrawHistroy(assetsType, withdrawType, std::move(complete));
}
inline void RequestMicroWithdraw(int withdrawType, const std::string& paymentType, const std::string& account,
                                 float total, engine::Callback<bool> complete) {
  Quobin::SDK::QBNetLib::Instance().RequestMicroWithdraw(withdrawType, paymentType, account, total,
                                                         std::move(complete));
}
// Ends in the same `ServerNet` request as `GameNet::Request`. The `false` is the overlay flag,
// which `QelmRequest` takes before the method and the timeout.
template <class Res>
void Request(const auto& data, std::string api, engine::Callback<const Res&> completeAction,
             std::string_view method = "POST", int timeout = Quobin::SDK::Net::HttpProcess::kTimeout) {
  Quobin::SDK::QBNetLib::Instance().QelmRequest<Res>(data, std::move(api), std::move(completeAction), false, method,
                                                     timeout);
}

}  // namespace QelmNet
}  // namespace QB
