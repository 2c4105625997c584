#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/net/HttpSDKRequest.h"
#include "sdk/framework/net/MsgAckRoot.h"

namespace Quobin::SDK::Net {

/// A reply as it has been read: its record, its text as a report may show it, and when it came, on the real clock.
struct ReadReply {
  std::shared_ptr<const MsgAckRoot> res;
  std::string shown;
  double arrived = 0;
};

/// The transport: it sends a request, sends it again if it may, and decrypts the reply. A reply may be long, so it is
/// decrypted and read on the worker's thread, and only what has been read comes back to the frame.
class HttpClient : public engine::Object {
 public:
  /// Reads the reply's text, or what went wrong, on the worker's thread: it gets everything it needs by value.
  /// `wentOut` tells whether the request may have reached the server.
  using Read = std::function<ReadReply(const std::string& data, bool wentOut)>;
  /// Receives what `Read` made, on the main thread.
  using Back = engine::Callback<const ReadReply&, const HttpSDKRequest&>;

  /// Answers exactly once, in a later frame.
  void sendRequest(std::shared_ptr<HttpSDKRequest> request, Read read, Back back);
  /// Counts one more resend, and tells whether it is allowed.
  bool isReconnet(const std::string& uuid);

 private:
  void OnTransferred(const std::shared_ptr<HttpSDKRequest>& request, const Read& read, const Back& back);
  /// `text` makes the reply's text on the worker's thread.
  void Finish(const std::shared_ptr<HttpSDKRequest>& request, std::function<std::string()> text, const Read& read,
              const Back& back);

  std::map<std::string, int> timeOutDic;
};

}  // namespace Quobin::SDK::Net
