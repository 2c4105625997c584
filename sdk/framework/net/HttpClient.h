#pragma once

#include <map>
#include <memory>
#include <string>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/net/HttpSDKRequest.h"

namespace Quobin::SDK::Net {

/// The transport: it sends a request, sends it again if it may, and decrypts the reply.
class HttpClient : public engine::Object {
 public:
  /// Receives the reply's text, or what went wrong.
  using Back = engine::Callback<const std::string&, const HttpSDKRequest&>;

  /// Answers exactly once, in a later frame.
  void sendRequest(std::shared_ptr<HttpSDKRequest> request, Back back);
  /// Counts one more resend, and tells whether it is allowed.
  bool isReconnet(const std::string& uuid);

 private:
  void OnTransferred(const std::shared_ptr<HttpSDKRequest>& request, const Back& back);
  void Finish(HttpSDKRequest& request, const std::string& data, const Back& back);

  std::map<std::string, int> timeOutDic;
};

}  // namespace Quobin::SDK::Net
