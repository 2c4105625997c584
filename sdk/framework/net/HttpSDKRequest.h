#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/Http.h"
#include "engine/storage/OrderedMap.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Net {

class ReplyStream;

/// One framed request. It keeps its identity when it is sent again.
class HttpSDKRequest {
 public:
  explicit HttpSDKRequest(std::string address = {}, std::string verb = "POST");

  void SetRequestHeader(std::string_view name, std::string value) { headerDic[name] = std::move(value); }
  [[nodiscard]] std::optional<std::string> GetRequestHeader(std::string_view name) const;

  /// Starts a transfer in place of any earlier one, and calls `finished` in a later frame unless it is released first.
  void Send(engine::Action finished);
  /// Releases the transfer.
  void Dispose() { request.reset(); }

  /// Without a transfer both errors are true and the texts are empty.
  [[nodiscard]] bool isNetworkError() const;
  [[nodiscard]] bool isHttpError() const;
  [[nodiscard]] bool CouldNotStart() const;
  /// The request may have reached the server, whatever came back.
  [[nodiscard]] bool WentOut() const;
  [[nodiscard]] std::string error() const;
  [[nodiscard]] std::string_view downloadText() const;
  /// The text, taken out of the transfer, which keeps none: a long reply is not copied in the frame.
  [[nodiscard]] std::string TakeText();

  std::string method;
  int timeout = 10;
  std::string uri;
  std::string uuid;
  bool needReconnet = false;
  /// Reads a successful reply as it arrives, in place of keeping its text.
  std::shared_ptr<ReplyStream> stream;
  std::string updata;
  engine::StringMap headerDic;

 private:
  std::shared_ptr<engine::HttpResponse> request;
};

}  // namespace Quobin::SDK::Net
