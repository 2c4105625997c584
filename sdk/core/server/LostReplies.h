#pragma once

#include <functional>
#include <map>
#include <optional>

#include "sdk/core/server/AccountRecords.h"
#include "sdk/core/server/Currency.h"
#include "sdk/framework/Quobin.h"
#include "sdk/framework/util/Singletion.h"

namespace Quobin::SDK::Server {

using RawReply = Response<engine::JsonValue>;

/// What a request that moves money stands to change, so that the server's books can tell whether it was booked.
struct Stake {
  /// The `data` of a success that paid these rewards and left these balances; what the reply would have said.
  using Success =
      std::function<engine::JsonValue(const std::vector<Balances>& rewards, const std::vector<Balances>& balances)>;

  /// A withdrawal adds a record of this amount and method to this history. Anything else shows in the balances.
  std::optional<GetWithddrawRecordRes> history;
  float total = 0;
  std::string method;
  Success success = [](const auto&, const auto&) { return engine::JsonValue(); };
};

/// A request that moves money and loses its reply may have been booked all the same. Then the withdraw history, which
/// carries the balances, tells what the server did, under the loading overlay; until it has, no other such request is
/// sent. What was booked is answered as a success, and only what was not may be sent again.
class LostReplies : public Singletion<LostReplies> {
 public:
  using Post = std::function<void(engine::Callback<const RawReply&>)>;

  /// Sends by `post`, which calls its callback with the reply, and answers `back` exactly once.
  void Send(Stake stake, Post post, engine::Callback<const RawReply&> back);
  /// The outcome of a lost reply is still unknown.
  [[nodiscard]] bool Checking() const { return m_lost.has_value(); }

 private:
  struct Lost {
    Stake stake;
    std::map<eCurrency, double> balances;
    std::ptrdiff_t records = 0;
    RawReply failure;
    /// Empty once answered: a check that outlasts the overlay lets the caller go on, and only books what it finds.
    engine::Callback<const RawReply&> back;
    double since = 0;
  };

  void SendCounted(Stake stake, std::ptrdiff_t records, const Post& post, engine::Callback<const RawReply&> back);
  void Check();
  void OnChecked(const RawReply& raw);

  std::optional<Lost> m_lost;
};

}  // namespace Quobin::SDK::Server
