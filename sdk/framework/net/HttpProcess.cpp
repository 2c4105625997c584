#include "sdk/framework/net/HttpProcess.h"

#include <charconv>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "sdk/framework/config/QBNetworkViewerAsset.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/net/EncryUtil.h"
#include "sdk/framework/net/HttpClient.h"
#include "sdk/framework/net/Redact.h"
#include "sdk/framework/net/ReplyStream.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/Money.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK::Net {

using namespace engine;

namespace {

constexpr int kTimingEventId = 404;

struct Credentials {
  std::string authorizationvalue, token;
};

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Unescaped, as the server expects it: the whole of it is encrypted and then escaped.
std::string QueryOf(const JsonValue& record) {
  if (record.Members().empty()) return fmt::format("random={}", 10'000'000 + GameUtils::SecureRandom(90'000'000));
  std::string query;
  for (const auto& [name, value] : record.Members()) {
    query += fmt::format("{}={}&", name, value.IsArray() || value.IsObject() ? value.Dump() : value.Text());
  }
  query.pop_back();
  return query;
}

void LogRequest(std::string_view method, const std::string& address, const JsonValue& req) {
  if (method == "POST") {
    Log::Info("请求Post数据:funtion-{0} content:{1}", address, Redact(req.Dump()));
  } else if (!WMDebug::EnableLog()) {
    return;
  } else if (method == "GET") {
    WMDebug::LogFormat("请求Get数据:funtion-{0} content:{1}", address, Redact(req.Dump()));
  } else {
    WMDebug::LogFormat("请求Post数据:funtion-{0} content:{1}", address, Redact(req.Dump()));
    WMDebug::LogFormat("请求地址:{}", address);
  }
}

/// The members that carry amounts of money, in every reply.
constexpr std::string_view kFigures[] = {"total",        "cost",         "zhanghuyue", "amount",       "award",
                                         "money",        "coin",         "cash",       "coin_balance", "cash_balance",
                                         "balance_coin", "balance_cash", "awardAmount"};

/// Whether `text` is a figure that no format can show: not finite, or beyond the largest amount.
bool IsWildFigure(std::string_view text) {
  text = GameUtils::Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || end != text.data() + text.size()) return false;
  return error == std::errc::result_out_of_range || !Money::Of(number);
}

/// `value` without the figures that no format can show, each logged and left out as if the server had not sent it.
/// Runs where the frame does not wait.
JsonValue WithoutWildFigures(const JsonValue& value, const std::string& path) {
  if (value.IsArray()) {
    JsonValue items(JsonValue::Kind::Array);
    for (std::size_t i = 0; i < value.Items().size(); ++i) {
      items.Append(WithoutWildFigures(value.Items()[i], fmt::format("{}[{}]", path, i)));
    }
    return items;
  }
  if (!value.IsObject()) return value;
  JsonValue members(JsonValue::Kind::Object);
  for (const auto& [key, member] : value.Members()) {
    const bool scalar = !member.IsArray() && !member.IsObject() && !member.IsNull();
    if (scalar && std::ranges::find(kFigures, key) != std::end(kFigures) && IsWildFigure(member.Text())) {
      Log::Warning("A bad figure in the reply, read as missing: {}.{} = {:.40}", path, key, member.Text());
      continue;
    }
    members.Set(key, WithoutWildFigures(member, path + "." + key));
  }
  return members;
}

/// A listener that fails must not cost a caller its request or its reply.
void Announce(const SDKBus::Event auto& event) {
  Guarded([&] { SDKBus::Send(event); });
}

}  // namespace

HttpClient& HttpProcess::Inst() { return Single<HttpClient>(); }
std::string& HttpProcess::token() { return Single<Credentials>().token; }
bool HttpProcess::NetAvailable() { return Http::Inst().IsReachable(); }

const std::string& HttpProcess::Authorization() {
  std::string& value = Single<Credentials>().authorizationvalue;
  if (value.empty()) {
    const auto& settings = SDKConfigSetting::Instance();
    value = "Basic " + GameUtils::Base64Encode(settings.appKey + ":" + settings.appSecret);
  }
  return value;
}

std::shared_ptr<HttpSDKRequest> HttpProcess::getHttpRequest(std::string_view api, const JsonValue& t,
                                                            std::string_view method, int timeout) {
  auto request = std::make_shared<HttpSDKRequest>(SDKConfigSetting::Instance().serverUrl, std::string(method));
  request->uri += api;
  request->timeout = timeout;

  const bool isGet = method == "GET";
  const std::string content = isGet ? QueryOf(t) : t.IsNull() ? "{}" : t.Dump();
  if (isGet) {
    request->uri += "?cdata=" + GameUtils::UrlEncode(EncryUtil::EntryData(content));
  } else {
    request->updata = EncryUtil::EntryData(content);
  }

  request->headerDic = {{"Content-Type", "application/json"},
                        {"Authorization", Authorization()},
                        {"sign", GameUtils::MD5String(content)},
                        {"rid", GameUtils::ReplaceAll(GameUtils::getuuId(), "-", "")},
                        {"Channel-Code", Preferences::Inst().GetString("channel_code")},
                        {"productversionname", Application::Inst().version}};
  if (!token().empty() && !Contains(api, "/ab")) request->SetRequestHeader("accesstoken", token());
  return request;
}

std::shared_ptr<ReplyStream> HttpProcess::Stream(std::string list, std::function<bool(const JsonValue&)> take) {
  const std::string path = "reply.data." + list;
  return std::make_shared<ReplyStream>(
      EncryUtil::PPPP(), EncryUtil::VVVV(), std::move(list),
      [take = std::move(take), path, index = std::size_t{0}](std::string_view text) mutable {
        const auto entry = JsonValue::Parse(text);
        const std::size_t at = index++;
        if (!entry) {
          Log::Warning("An entry of {} cannot be read, and is passed over: {:.40}", path, text);
          return true;
        }
        return take(WithoutWildFigures(*entry, fmt::format("{}[{}]", path, at)));
      });
}

void HttpProcess::Send(Call call) {
  auto request = getHttpRequest(call.api, call.req, call.method, call.timeout);
  request->needReconnet = call.needReconnect;
  request->stream = call.stream;
  LogRequest(call.method, SDKConfigSetting::Instance().serverUrl + call.api, call.req);
  if (call.showloading) Announce(SDKBus::ShowLoading{.show = true, .seconds = call.timeout});

  // Shared, since a callback is copied whenever it is passed on and a request may be large.
  const auto shared = std::make_shared<const Call>(std::move(call));
  // The worker's thread gets only values: the reader, and the account that a refusal may quote.
  HttpClient::Read read = [reader = shared->read, account = shared->req["shoukuanzhanghao"].Text()](
                              const std::string& data, bool wentOut) {
    // A refusal may quote the receiving account in its message, where no key gives it away.
    return ReadReply{reader(data, wentOut), GameUtils::ReplaceAll(data, account, "***")};
  };
  Inst().sendRequest(
      std::move(request), std::move(read),
      [call = shared, startTime = Clock::Inst().RealTime()](const ReadReply& reply, const HttpSDKRequest& sent) {
        OnReply(*call, sent, reply, startTime);
      });
}

void HttpProcess::OnReply(const Call& call, const HttpSDKRequest& request, const ReadReply& reply, double startTime) {
  if (call.showloading || call.method != "POST") Announce(SDKBus::ShowLoading{.show = false});
  if (WMDebug::EnableLog()) WMDebug::LogFormat("返回数据{0}:{1}", call.api, Redact(reply.shown));

  const MsgAckRoot& res = *reply.res;
  const auto deliver = [&] { call.deliver(res); };
  const bool reportsFirst = call.method == "GET";
  if (!reportsFirst) Guarded(deliver);
  SaveQBNetWorkAssets(request, res, startTime, call.req.Dump(), reply.shown, reply.arrived);
  if (reportsFirst) Guarded(deliver);
}

std::optional<JsonValue> HttpProcess::OpenEnvelope(std::string_view data, MsgAckRoot& failure) {
  auto json = Contains(data, "code") && Contains(data, "msg") ? JsonValue::Parse(data) : std::nullopt;
  // The code is a number: a text in its place, even "0", makes no envelope, so that no such reply passes for success.
  const bool isNumber = json && (*json)["code"].GetKind() == JsonValue::Kind::Number;
  const auto code = isNumber ? FromJsonValue<int>((*json)["code"]) : std::nullopt;
  if (code == 0) return WithoutWildFigures(*json, "reply");
  failure.code = code.value_or(MsgAckRoot::kNoReply);
  failure.msg = code ? std::string_view((*json)["msg"].Text()) : data;
  return std::nullopt;
}

void HttpProcess::SaveQBNetWorkAssets(const HttpSDKRequest& request, const MsgAckRoot& res, double startTime,
                                      std::string req, std::string data, std::optional<double> arrived) {
  // Until the reply came, not until it had been read.
  const double spent = arrived.value_or(Clock::Inst().RealTime()) - startTime;
  // The message of a garbled reply is that reply, and the report goes on to the trackers and their logs.
  StringMap report{{"url_adress", request.uri},
                   {"response_code", std::to_string(res.code)},
                   {"response_time", std::to_string(std::llround(spent * 1000))},
                   {"status_result", res.Succeeded() ? "1" : "0"},
                   {"status_msg", Redact(res.msg)}};
  uploadTrackData(request.uri, ToJson(report));

  report[QBNetworkViewerAsset::NW_KEY_REQUEST] = std::move(req);
  report[QBNetworkViewerAsset::NW_KEY_RESPONSE] = std::move(data);
  report["rid"] = request.GetRequestHeader("rid").value_or("");
  QBNetworkViewerAsset::Add(report);
}

void HttpProcess::uploadTrackData(std::string_view api, const std::string& data) {
  const char* name = Contains(api, "login")   ? "network_time_qelm"
                     : Contains(api, "/ab")   ? "network_time_corvane"
                     : Contains(api, "begin") ? "network_time_gamebegin"
                                              : nullptr;
  if (name) Announce(SDKBus::EventTracker{.name = name, .id = kTimingEventId, .info = data});
}

}  // namespace Quobin::SDK::Net
