#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/net/MsgAckRoot.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK::Net {

class HttpClient;
class HttpSDKRequest;
class ReplyStream;
struct ReadReply;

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
    Send(CallOf("GET", std::move(api), req, false, showloading, timeout, std::move(back)));
  }
  template <std::derived_from<MsgAckRoot> Res>
  static void Post(std::string api, const auto& req, engine::Callback<const Res&> back, bool needReconnect = false,
                   bool showloading = false, int timeout = kTimeout) {
    Send(CallOf("POST", std::move(api), req, needReconnect, showloading, timeout, std::move(back)));
  }
  template <std::derived_from<MsgAckRoot> Res>
  static void Put(std::string api, const auto& req, engine::Callback<const Res&> back, bool showloading = false,
                  int timeout = kTimeout) {
    Send(CallOf("PUT", std::move(api), req, false, showloading, timeout, std::move(back)));
  }

  /// For a reply whose list `data.<list>` may be far longer than the SDK reads whole, such as a history of many
  /// thousand records: it is read as it arrives, where the frame does not wait, and each entry of that list goes to
  /// `take` there, none of its text kept; `take` says whether it wants more. `convert` then turns the rest of the
  /// reply, that list empty, into the record that `back` takes. Both run on the worker's thread and use only what they
  /// carry by value.
  template <std::derived_from<MsgAckRoot> Raw, std::derived_from<MsgAckRoot> Res>
  static void GetStreamed(std::string api, const auto& req, std::string list,
                          std::function<bool(const engine::JsonValue&)> take, std::function<Res(const Raw&)> convert,
                          std::type_identity_t<engine::Callback<const Res&>> back) {
    Call call = CallOf("GET", std::move(api), req, false, false, kTimeout, std::move(back));
    call.read = Converting<Raw, Res>(std::move(convert));
    call.stream = Stream(std::move(list), std::move(take));
    Send(std::move(call));
  }

  /// For a reply whose record takes time to build: `convert` turns what `Raw` reads into the record that `back` takes,
  /// and both run where the frame does not wait, so `convert` must use nothing but its argument.
  template <std::derived_from<MsgAckRoot> Raw, std::derived_from<MsgAckRoot> Res>
  static void Get(std::string api, const auto& req, Res (*convert)(const Raw&),
                  std::type_identity_t<engine::Callback<const Res&>> back, bool showloading = false,
                  int timeout = kTimeout) {
    Call call = CallOf("GET", std::move(api), req, false, showloading, timeout, std::move(back));
    call.read = Converting<Raw, Res>(convert);
    Send(std::move(call));
  }
  template <std::derived_from<MsgAckRoot> Raw, std::derived_from<MsgAckRoot> Res>
  static void Post(std::string api, const auto& req, Res (*convert)(const Raw&),
                   std::type_identity_t<engine::Callback<const Res&>> back, bool needReconnect = false,
                   bool showloading = false, int timeout = kTimeout) {
    Call call = CallOf("POST", std::move(api), req, needReconnect, showloading, timeout, std::move(back));
    call.read = Converting<Raw, Res>(convert);
    Send(std::move(call));
  }

  /// The same, with a `convert` that carries what it needs by value.
  template <std::derived_from<MsgAckRoot> Raw, std::derived_from<MsgAckRoot> Res>
  static void Post(std::string api, const auto& req, std::function<Res(const Raw&)> convert,
                   std::type_identity_t<engine::Callback<const Res&>> back) {
    Call call = CallOf("POST", std::move(api), req, false, false, kTimeout, std::move(back));
    call.read = Converting<Raw, Res>(std::move(convert));
    Send(std::move(call));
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
                                  std::string req, std::string data, std::optional<double> arrived = std::nullopt);
  /// Announces the timing of a login or of the beginning of a round; other addresses are ignored.
  static void uploadTrackData(std::string_view api, const std::string& data);

  [[nodiscard]] static const std::string& Authorization();
  /// The access token; the login sets it.
  [[nodiscard]] static std::string& token();
  [[nodiscard]] static bool NetAvailable();
  static HttpClient& Inst();

 private:
  /// Reads the reply's text into its record, on the worker's thread; `wentOut` tells whether the request may have
  /// reached the server.
  using Reader = std::function<std::shared_ptr<const MsgAckRoot>(std::string_view data, bool wentOut)>;
  /// Hands the record over, on the main thread.
  using Deliver = std::function<void(const MsgAckRoot&)>;

  struct Call {
    std::string_view method;
    std::string api;
    engine::JsonValue req;
    bool needReconnect, showloading;
    int timeout;
    Reader read;
    Deliver deliver;
    std::shared_ptr<ReplyStream> stream;
  };

  template <class Res>
  static std::shared_ptr<const MsgAckRoot> Read(std::string_view data, bool wentOut) {
    auto read = std::make_shared<Res>(DeserializeData<Res>(data));
    read->unanswered = wentOut && (read->code == MsgAckRoot::kNoReply || read->code == MsgAckRoot::kUnreadable);
    return read;
  }

  template <class Raw, class Res, class Convert>
  static Reader Converting(Convert convert) {
    return [convert = std::move(convert)](std::string_view data, bool wentOut) -> std::shared_ptr<const MsgAckRoot> {
      const auto raw = Read<Raw>(data, wentOut);
      auto res = std::make_shared<Res>(convert(static_cast<const Raw&>(*raw)));
      res->unanswered = raw->unanswered;
      return res;
    };
  }

  template <class Res>
  static Call CallOf(std::string_view method, std::string api, const auto& req, bool needReconnect, bool showloading,
                     int timeout, engine::Callback<const Res&> back) {
    return {method,
            std::move(api),
            engine::ToJsonValue(req),
            needReconnect,
            showloading,
            timeout,
            &Read<Res>,
            [back = std::move(back)](const MsgAckRoot& res) { back(static_cast<const Res&>(res)); }};
  }

  [[nodiscard]] static std::shared_ptr<ReplyStream> Stream(std::string list,
                                                           std::function<bool(const engine::JsonValue&)> take);
  static void Send(Call call);
  static void OnReply(const Call& call, const HttpSDKRequest& request, const ReadReply& reply, double startTime);
  /// The JSON of a successful reply; otherwise nothing, and `failure` says why.
  static std::optional<engine::JsonValue> OpenEnvelope(std::string_view data, MsgAckRoot& failure);
};

}  // namespace Quobin::SDK::Net
