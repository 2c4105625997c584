#pragma once

#include <gmock/gmock.h>

#include <atomic>
#include <map>

#include "sandbox/Moment.h"
#include "sandbox/Refusal.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Wire.h"

namespace sandbox {

/// A sandbox on a folder of its own, a clock that the test moves, and a small client that talks real HTTP to it.
class SandboxTest : public testing::Test {
 protected:
  using Headers = std::map<std::string, std::string>;

  struct RawReply {
    int status = 0;
    std::string body;
  };

  SandboxTest();
  ~SandboxTest() override;

  /// Starts the sandbox, again if it is running, on the same books, and logs in. Returns the login's data.
  Json Start(const std::string& scenario = "{}");
  Json LogIn(const std::string& device = "device-1");

  [[nodiscard]] Headers HeadersFor(const std::string& plain) const;
  RawReply Send(const std::string& method, const std::string& target, const Headers& headers = {},
                const std::string& body = {});

  /// These return the whole envelope.
  Json Request(const std::string& method, const std::string& path, const std::string& plain);
  Json Get(const std::string& path, const std::string& query = "random=1") { return Request("GET", path, query); }
  Json Post(const std::string& path, const Json& body) { return Request("POST", path, body.dump()); }
  Json Put(const std::string& path, const Json& body = Json::object()) { return Request("PUT", path, body.dump()); }
  Json TryBegin(const std::string& game);
  Json TryEnd(const std::string& game, const Json& exts = {});
  Json TryDouble(const std::string& game);
  Json WithdrawPrize(int kind, double total, const std::string& method = "Paypal");

  /// These expect success, and return the `adv`.
  Json Begin(const std::string& game) { return Data(TryBegin(game))["adv"]; }
  Json End(const std::string& game, const Json& exts = {}) { return Data(TryEnd(game, exts))["adv"]; }

  /// Expects success.
  static Json Data(Json reply);
  static Code CodeOf(const Json& reply) { return reply.at("code").get<Code>(); }
  static Json Parse(const Json& text) { return Json::parse(text.get<std::string>()); }

  static constexpr Code kOk{0};
  static constexpr const char* kAccount = "private.person@example.com";

  std::atomic<std::int64_t> now = 1'772'452'800;  // 2026-03-02 12:00 UTC
  Options options;
  std::string token;
  std::optional<Sandbox> server;
};

}  // namespace sandbox
