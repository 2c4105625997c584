#include "sdk/framework/net/HttpClient.h"

#include "engine/core/Worker.h"
#include "engine/time/Clock.h"

#include "sdk/framework/net/EncryUtil.h"
#include "sdk/framework/net/HttpProcess.h"
#include "sdk/framework/net/ReplyStream.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK::Net {

using namespace engine;

namespace {

std::string_view PathOf(std::string_view uri) {
  const auto start = uri.find('/', uri.find("//") + 2);
  return start == uri.npos ? "/" : uri.substr(start, uri.find('?', start) - start);
}

}  // namespace

void HttpClient::sendRequest(std::shared_ptr<HttpSDKRequest> request, Read read, Back back) {
  if (HttpProcess::NetAvailable()) {
    request->Send(WhileAlive([this, request, read, back] { OnTransferred(request, read, back); }));
  } else {
    // Not from within the call, whose caller may only note that it is waiting once that has returned.
    AfterRealTime(0, WhileAlive([this, request, read, back] {
                    Finish(
                        request, [] { return std::string("网络错误"); }, read, back);
                  }));
  }
}

bool HttpClient::isReconnet(const std::string& uuid) {
  if (++timeOutDic[uuid] <= HttpProcess::maxReconnect) return true;
  timeOutDic.erase(uuid);
  return false;
}

void HttpClient::OnTransferred(const std::shared_ptr<HttpSDKRequest>& request, const Read& read, const Back& back) {
  // Taken, not copied, and shared by what reads it: a long reply would cost the frame its copies.
  const auto body = std::make_shared<const std::string>(request->TakeText());
  // Taken here, since the worker's thread may not ask the runtime's singles.
  const auto decrypt = [body, key = EncryUtil::PPPP(), offset = EncryUtil::VVVV(), logs = WMDebug::EnableLog()] {
    return EncryUtil::DecrypData(*body, key, offset, logs);
  };
  if (request->CouldNotStart()) {
    Finish(
        request, [text = "发送请求失败:" + request->error()] { return text; }, read, back);
  } else if (!request->isNetworkError() && !request->isHttpError() && request->stream) {
    // Read as it came; what is left of it is the reply with its list empty.
    Finish(
        request, [stream = request->stream] { return stream->End().value_or("The reply was cut short or garbled"); },
        read, back);
  } else if (!request->isNetworkError() && !request->isHttpError()) {
    Finish(request, decrypt, read, back);
  } else if (!body->empty()) {
    // Checked there too: an error page may be long.
    Finish(
        request, [decrypt, body] { return EncryUtil::IsBase64String(*body) ? decrypt() : *body; }, read, back);
  } else if (request->needReconnet && isReconnet(request->uuid)) {
    WMDebug::LogFormat("{0} 第{1}次重连", PathOf(request->uri), timeOutDic.at(request->uuid));
    sendRequest(request, read, back);
  } else {
    Finish(
        request, [text = request->error()] { return text; }, read, back);
  }
}

void HttpClient::Finish(const std::shared_ptr<HttpSDKRequest>& request, std::function<std::string()> text,
                        const Read& read, const Back& back) {
  Worker::Inst().Run(
      [text = std::move(text), read, wentOut = request->WentOut(), arrived = Clock::Inst().RealTime()] {
        ReadReply reply = read(text(), wentOut);
        reply.arrived = arrived;
        return reply;
      },
      WhileAlive([this, request, back](const ReadReply& reply) {
        Guarded([&] { back(reply, *request); });
        timeOutDic.erase(request->uuid);
        request->Dispose();
      }));
}

}  // namespace Quobin::SDK::Net
