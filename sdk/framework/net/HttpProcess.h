#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/net/MsgAckRoot.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK::Net {

class HttpClient;
class HttpSDKRequest;

/// For a call that has nothing to say.
struct NoRequest {
  ENGINE_RECORD()
};

/// The only road to the server. `api` is the path after the server's address; `req` is a record, a map or a
/// `JsonValue`. Each call answers `back` exactly once, in a later frame, with a reply whose `code` tells how it went.
class HttpProcess {
 public:
  static constexpr int maxReconnect = 3;
  static constexpr int kTimeout = 10;

  template <std::derived_from<MsgAckRoot> Res>
  static void Get(std::string api, const auto& req, engine::Callback<const Res&> back, bool showloading = false,
                  int timeout = kTimeout) {
    Send({"GET", std::move(api), engine::ToJsonValue(req), false, showloading, timeout, ReaderFor(std::move(back))});
  }
  template <std::derived_from<MsgAckRoot> Res>
  static void Post(std::string api, const auto& req, engine::Callback<const Res&> back, bool needReconnect = false,
                   bool showloading = false, int timeout = kTimeout) {
    Send({"POST", std::move(api), engine::ToJsonValue(req), needReconnect, showloading, timeout,
          ReaderFor(std::move(back))});
  }
  template <std::derived_from<MsgAckRoot> Res>
  static void Put(std::string api, const auto& req, engine::Callback<const Res&> back, bool showloading = false,
                  int timeout = kTimeout) {
    Send({"PUT", std::move(api), engine::ToJsonValue(req), false, showloading, timeout, ReaderFor(std::move(back))});
  }

  /// Frames a request: address, encrypted query or body, and headers.
  [[nodiscard]] static std::shared_ptr<HttpSDKRequest> getHttpRequest(std::string_view api, const engine::JsonValue& t,
                                                                      std::string_view method, int timeout);

  template <std::derived_from<MsgAckRoot> T>
  [[nodiscard]] static T DeserializeData(std::string_view data) {
    T res;
    const auto success = OpenEnvelope(data, res);
    if (!success) return res;
    if (auto read = SDKMiniJson::Deserialize<T>(*success)) return std::move(*read);
    res.code = MsgAckRoot::kUnreadable;
    res.msg = "解析失败";
    return res;
  }

  /// Reports a finished request.
  static void SaveQBNetWorkAssets(const HttpSDKRequest& request, const MsgAckRoot& res, double startTime,
                                  std::string req, std::string data);
  /// Announces the timing of a login or of the beginning of a round; other addresses are ignored.
  static void uploadTrackData(std::string_view api, const std::string& data);

  [[nodiscard]] static const std::string& Authorization();
  /// The access token; the login sets it.
  [[nodiscard]] static std::string& token();
  [[nodiscard]] static bool NetAvailable();
  static HttpClient& Inst();

 private:
  /// A reply that has been read, and the call that hands it over.
  struct Answer {
    std::shared_ptr<const MsgAckRoot> res;
    engine::Action deliver;
  };
  /// Reads the reply's text; `wentOut` tells whether the request may have reached the server.
  using Reader = std::function<Answer(std::string_view data, bool wentOut)>;

  struct Call {
    std::string_view method;
    std::string api;
    engine::JsonValue req;
    bool needReconnect, showloading;
    int timeout;
    Reader read;
  };

  template <class Res>
  static Reader ReaderFor(engine::Callback<const Res&> back) {
    return [back = std::move(back)](std::string_view data, bool wentOut) {
      auto read = std::make_shared<Res>(DeserializeData<Res>(data));
      read->unanswered = wentOut && (read->code == MsgAckRoot::kNoReply || read->code == MsgAckRoot::kUnreadable);
      std::shared_ptr<const Res> res = std::move(read);
      return Answer{res, [back, res] { back(*res); }};
    };
  }

  static void Send(Call call);
  static void OnReply(const Call& call, const HttpSDKRequest& request, const std::string& data, double startTime);
  /// The JSON of a successful reply; otherwise nothing, and `failure` says why.
  static std::optional<engine::JsonValue> OpenEnvelope(std::string_view data, MsgAckRoot& failure);
};

}  // namespace Quobin::SDK::Net
