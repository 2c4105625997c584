#include "sdk/framework/net/HttpClient.h"

#include "sdk/framework/net/EncryUtil.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK::Net {

using namespace engine;

namespace {

std::string_view PathOf(std::string_view uri) {
  const auto start = uri.find('/', uri.find("//") + 2);
  return start == uri.npos ? "/" : uri.substr(start, uri.find('?', start) - start);
}

}  // namespace

void HttpClient::sendRequest(std::shared_ptr<HttpSDKRequest> request, Back back) {
  if (HttpProcess::NetAvailable()) {
    request->Send(WhileAlive([this, request, back] { OnTransferred(request, back); }));
  } else {
    // Not from within the call, whose caller may only note that it is waiting once that has returned.
    AfterRealTime(0, WhileAlive([this, request, back] { Finish(*request, "网络错误", back); }));
  }
}

bool HttpClient::isReconnet(const std::string& uuid) {
  if (++timeOutDic[uuid] <= HttpProcess::maxReconnect) return true;
  timeOutDic.erase(uuid);
  return false;
}

void HttpClient::OnTransferred(const std::shared_ptr<HttpSDKRequest>& request, const Back& back) {
  const std::string_view body = request->downloadText();
  if (request->CouldNotStart()) {
    Finish(*request, "发送请求失败:" + request->error(), back);
  } else if (!request->isNetworkError() && !request->isHttpError()) {
    Finish(*request, EncryUtil::DecrypData(body), back);
  } else if (!body.empty()) {
    Finish(*request, EncryUtil::IsBase64String(body) ? EncryUtil::DecrypData(body) : std::string(body), back);
  } else if (request->needReconnet && isReconnet(request->uuid)) {
    WMDebug::LogFormat("{0} 第{1}次重连", PathOf(request->uri), timeOutDic.at(request->uuid));
    sendRequest(request, back);
  } else {
    Finish(*request, request->error(), back);
  }
}

void HttpClient::Finish(HttpSDKRequest& request, const std::string& data, const Back& back) {
  Guarded([&] { back(data, request); });
  timeOutDic.erase(request.uuid);
  request.Dispose();
}

}  // namespace Quobin::SDK::Net
