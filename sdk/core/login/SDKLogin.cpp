/*
 * Runs the login as a chain of callbacks, with timers as the fallback for the identifier and the
 * channel. `DoInit` asks for the identifier, `LoginQelm` sends the user login, and `OnQelm` leads
 * to `LoginABServer` at once or when the channel is told or given up; `OnAb` then stores the
 * switches and answers the host. Answers and timers come in either order, so `awaitingIdentifier`
 * and `ABState` let the first through and stop the other.
 */
#include "sdk/core/login/SDKLogin.h"

#include <cstdlib>
#include <ranges>

#include "engine/core/Application.h"
#include "engine/time/Clock.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/login/LoginUserInfo.h"
#include "sdk/core/server/ServerNet.h"
#include "sdk/core/tracking/AppsFlyerAdapter.h"
#include "sdk/core/tracking/AppsFlyerEventTracker.h"
#include "sdk/core/tracking/UploadDataManager.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/events/SDKBus.h"
#include "sdk/framework/net/Redact.h"
#include "sdk/framework/util/QBDebug.h"
#include "sdk/framework/util/ServerClock.h"

namespace Quobin::SDK::Login {

using namespace engine;

namespace {

// The second wait is used twice, from different starts: for the upload from `LoginQelm`, and for
// the channel from the reply in `OnQelm`.
constexpr float kIdentifierSeconds = 10, kChannelSeconds = 60;
constexpr const char* kUnknownChannel = "unknown";
constexpr std::string_view kInviteChannel = "af_app_invites";
/// The asset type of coins that have been turned into cash.

using Phone = PhoneInfoWrapper;

void Note(const std::string& message) { QBDebug::Log(message, ColorType::SDKInit); }

bool InEditor() { return Application::Inst().platform == Platform::Editor; }

std::string& Channel() { return Phone::afChannel().channel; }

bool ChannelIsKnown() { return !Channel().empty() && Channel() != kUnknownChannel; }

// The sign is written apart because whole hours can lose it: -30 minutes is 0 hours, yet gives
// "GMT-00:30". An offset of 19800 seconds is 330 minutes and gives "GMT+05:30".
std::string TimeZone() {
  const int minutes = Clock::Inst().UtcOffsetSeconds() / 60;
  return fmt::format("GMT{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
}

// Pieces stay as they stand: "3,,16" gives "3", "" and "16", and a space after a comma stays in
// its piece, which then matches no entrance code.
std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, ',')) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

void TrackFromBus(const SDKBus::EventTracker& event) {
  TrackArgs pairs;
  pairs.Add(event.kIdKey, std::to_string(event.id)).Add(event.kInfoKey, event.info);
  AppsFlyerEventTracker::TrackEvent(event.name, pairs);
}

// The clock and the balances are set before the two calls at the end, so that whatever those reach
// reads this login's values. A `now` that does not parse leaves the clock as it was.
void BookLogin(const LoginQelmResponseData& login) {
  LoginUserInfo::loginDateTime() = login.now;
  if (const auto now = DateTime::Parse(login.now)) ServerClock::Inst().Set(*now);
  LoginUserInfo::currency() = LoginUserInfo::getCurrency(login.currency);
  LoginUserInfo::SetAccounts(login.zhanghuyue);
  LoginUserInfo::ServerTimeChange();
  LoginUserInfo::NoticeAccountChange();
}

}  // namespace

SDKLogin::SDKLogin() { SDKBus::Listen<SDKBus::EventTracker>(WhileAlive(&TrackFromBus)); }

void SDKLogin::InitAppsFlyer(const Callback<const std::string&, const std::string&>& act) {
  LoginUserInfo::AFState() = SDKState::Initing;
  Note("SDKLogin->af:" + ToJson(Phone::afChannel()));
  // A channel that is already known is kept, and `OnQelm` then goes on without waiting for the
  // attribution.
  if (!ChannelIsKnown()) {
    Phone::afChannel({});
    Channel() = kUnknownChannel;
  }
  const auto& settings = SDKConfigSetting::Instance();
  act(settings.afDevKey, settings.afAppId);
}

SDKLogin::AttributionBack SDKLogin::GetAppsFlyerCallBack() { return WhileAlive(&SDKLogin::AppsFlyerCallBack); }

// `msg` goes before `error`. After an error or an unreadable `msg` nothing is started here, and
// the timers carry the chain on. If the user login has not succeeded yet, the channel is only
// stored, and `OnQelm` picks it up.
void SDKLogin::AppsFlyerCallBack(const std::string& msg, const std::string& error) {
  if (!msg.empty()) {
    if (!ReadConversionData(msg)) return;
  } else if (!error.empty()) {
    LoginUserInfo::AFState() = SDKState::Failed;
    Phone::afChannel({.channel = kUnknownChannel});
    Log::Error("获取af失败:{}", error);
    return;
  }
  Note("获取渠道:" + Channel());
  if (LoginUserInfo::ABState() == SDKState::None && LoginUserInfo::QelmState() == SDKState::Success) LoginABServer();
  loadUserInfoAct();
}

bool SDKLogin::ReadConversionData(const std::string& msg) {
  Phone::afInfo() = msg;
  auto record = SDKMiniJson::Deserialize<AppsFlyerData>(msg);
  if (!record) return false;

  // An empty `media_source` falls back to `af_status`: with "Organic" there, the channel is
  // "Organic", which `LoginABServer` counts as organic whatever its case.
  record->channel = record->media_source.empty() ? record->af_status : record->media_source;
  if (record->channel.empty()) record->channel = kUnknownChannel;
  if (record->channel == kInviteChannel) {
    inviteCode = record->inviteCode;
    BindInviteCode();
  }
  Phone::afChannel(std::move(*record));
  LoginUserInfo::AFState() = SDKState::Success;
  return true;
}

// Called from both sides, when the code arrives and when the user login succeeds; whichever comes
// second finds both and sends.
void SDKLogin::BindInviteCode() {
  if (!inviteCode.empty() && LoginUserInfo::QelmState() == SDKState::Success) {
    ServerNet::Inst().BindInviteCode(inviteCode);
  }
}

void SDKLogin::DoInit(std::string_view /*devKey*/, Callback<const LoginBackData&> act) {
  const auto& settings = SDKConfigSetting::Instance();
  Note("SDKLogin->初始化SDK: ServerUrl=" + settings.serverUrl);
  if (settings.appKey.empty() || settings.appSecret.empty()) {
    act({.code = LoginBackData::kNotConfigured});
    Log::Error("SDKLogin->配置缺失,请仔细检查配置");
    return;
  }
  LoginUserInfo::SDKState() = SDKState::Initing;
  Note("SDKLogin->开始获取手机唯一标识符");
  sdkAct = std::move(act);

  // Set before the request, since `LoginQelm` drops any answer that finds the flag down, even one
  // that comes at once.
  awaitingIdentifier = true;
  Wait(kIdentifierSeconds, WhileAlive(&SDKLogin::GiveUpOnIdentifier));
  Phone::GetUniqueId(WhileAlive(&SDKLogin::LoginQelm));
}

void SDKLogin::GiveUpOnIdentifier() {
  if (!awaitingIdentifier) return;
  // An empty answer still gives the install an id of its own to log in with.
  Phone::ReadUnique({});
  LoginQelm();
}

void SDKLogin::LoginQelm() {
  // Lets one caller through: after the timer has gone on at 10 seconds, an identifier that arrives
  // at 12 is ignored.
  if (!std::exchange(awaitingIdentifier, false)) return;

  loadUserInfoAct = WhileAlive(&SDKLogin::UploadUserInfo);
  if (InEditor()) {
    UploadUserInfo();
  } else {
    // The member is read when the timer fires, not copied now: `UploadUserInfo` clears it, so an
    // upload already started by the channel's answer is not repeated.
    Wait(kChannelSeconds, WhileAlive([this] { loadUserInfoAct(); }));
  }

  const SendLoginQelm req{.google_id = Phone::gaid(),
                          .oaid = Phone::oaid(),
                          .bid = Phone::batid(),
                          .android_id = Phone::androidId(),
                          .imei = Phone::imei(),
                          .country = Phone::country(),
                          .shiqu = TimeZone(),
                          .idfa = Phone::idfa(),
                          .idfv = Phone::idfv()};
  Note("SDKLogin->登录Qelm:" + ToJson(req));
  LoginUserInfo::QelmState() = SDKState::Initing;
  ServerNet::Inst().LoginToQelm(req, WhileAlive(&SDKLogin::OnQelm));
}

void SDKLogin::UploadUserInfo() {
  loadUserInfoAct = {};
  UploadDataManager::Inst().UploadUserInfo(qelmData.uk);
}

void SDKLogin::OnQelm(const LoginQelmResponse& res) {
  if (!res.Succeeded()) {
    Note("SDKLogin->Qelm登录失败:没有返回数据");
    LoginUserInfo::QelmState() = SDKState::Failed;
    sdkAct({.code = LoginBackData::kLoginFailed});
    return;
  }
  Note("SDKLogin->Qelm登录成功");
  LoginUserInfo::QelmState() = SDKState::Success;
  // Stored before `LoginABServer` can run, because `BuildAbRequest` starts from these
  // `extensions`.
  qelmData = res.data;
  BookLogin(qelmData);

  if (ChannelIsKnown()) {
    LoginABServer();
  } else {
    Wait(InEditor() ? 0 : kChannelSeconds, WhileAlive(&SDKLogin::GiveUpOnChannel));
  }
  BindInviteCode();
  if (const std::string& linkId = SDKConfigSetting::Instance().oneLinkID; !linkId.empty()) {
    AppsFlyerAdapter::GenerateInviteLink(linkId, qelmData.yaoqinma);
  }
}

void SDKLogin::GiveUpOnChannel() {
  if (LoginUserInfo::ABState() != SDKState::None) return;
  // An empty channel must not stay: `LoginABServer` would take it for a real one and report state
  // 1 instead of 0.
  Channel() = kUnknownChannel;
  LoginABServer();
}

void SDKLogin::LoginABServer() {
  const bool organic =
      GameUtils::EqualsIgnoringCase(Channel(), kUnknownChannel) || GameUtils::EqualsIgnoringCase(Channel(), "organic");
  AppsFlyerEventTracker::Track(eventGameTrack::user_is_channel, {"state", organic ? 0 : 1});
  // Leaves `None` before the request goes out, so that a later attribution answer or the channel's
  // timer does not log in again.
  LoginUserInfo::ABState() = SDKState::Initing;
  if (WMDebug::EnableLog()) Note("登录Corvane数据:" + ToJson(BuildAbRequest("")));
  FetchAb("", WhileAlive(&SDKLogin::OnAb));
}

// The reply goes to `act` alone; a caller other than `LoginABServer` leaves `abData` and the
// switches untouched.
void SDKLogin::FetchAb(std::string_view bizCodes, Callback<const LoginABResponse&> act) {
  ServerNet::Inst().LoginToAB(BuildAbRequest(bizCodes), std::move(act));
  FetchQiafanList();
}

SendLoginAB SDKLogin::BuildAbRequest(std::string_view bizCodes) const {
  JsonValue extensions = qelmData.extensions;
  if (extensions.IsNull()) Note("SDKLogin->qelmData.extensions is null");
  const auto add = [&](std::string_view key, const auto& value) { extensions.Set(key, ToJsonValue(value)); };
  add("vpn", Phone::isVpn());
  add("root", Phone::isRoot());
  add("agency", Phone::isChannelAgency());
  add("debug", false);
  add("white_list", Application::Inst().platform == Platform::Android ? Phone::gaid() : Phone::idfa());
  add("channel_sea", Channel());
  add("productversioncode", Phone::VersionCode());
  add("productversionname", Phone::VersionName());

  return {.biz_codes = std::string(bizCodes),
          .google_id = Phone::gaid(),
          .android_id = Phone::androidId(),
          .oaid = Phone::oaid(),
          .imei = Phone::imei(),
          .idfa = Phone::idfa(),
          .idfv = Phone::idfv(),
          .pkg = Phone::pkgName(),
          .sdk_version_code = SDKConfigSetting::sdk_Version_Code,
          .product_version_name = Phone::VersionName(),
          .product_version_code = Phone::VersionCode(),
          .country = Phone::country(),
          .brand = Phone::brand(),
          .model = Phone::deviceModel(),
          .lang = Phone::language(),
          .extensions = std::move(extensions)};
}

void SDKLogin::FetchQiafanList() {
  ServerNet::Inst().FetchAllWithdrawLimit(WhileAlive([this](bool success, const auto&... lists) {
    if (success) LoginUserInfo::SetWithdrawDatas(lists...);
    // The configuration login and the limits answer in either order, and the later one calls
    // `LoginABServerSuc`: here if the login was first, at the end of `OnAb` if the limits were.
    // Failed limits still count as an answer, so they do not hold the login up.
    if (LoginUserInfo::ABState() == SDKState::Success) LoginUserInfo::LoginABServerSuc();
    getWithdrawLimit = true;
  }));
}

void SDKLogin::OnAb(const LoginABResponse& res) {
  LoginUserInfo::SDKState() = LoginUserInfo::ABState() = res.Succeeded() ? SDKState::Success : SDKState::Failed;
  if (!res.Succeeded()) {
    Note("SDKLogin->登录Corvane失败:" + Redact(res.msg));
    sdkAct({.code = LoginBackData::kLoginFailed});
    return;
  }
  abData = res.data;
  // Must follow `abData`, which it walks, and precede the host's callback, which is given the
  // `Identity` set here and may ask for the entrances that depend on the lists.
  ReadSwitches();
  Note("SDKLogin->Corvane登录成功");

  // The features start whatever becomes of the host's callback.
  Guarded([&] {
    sdkAct({.balance_coin = LoginUserInfo::Coins(),
            .balance_cash = LoginUserInfo::Cash(),
            .identity = LoginUserInfo::Identity() ? 1 : 0,
            .serverTime = qelmData.now,
            .active_days = qelmData.ActiveDays(),
            .userId = qelmData.uk,
            .register_days = qelmData.RegisterDays()});
  });
  if (getWithdrawLimit) LoginUserInfo::LoginABServerSuc();
}

// One strategy with `RewardModel` "1" is enough, and without any `Identity` becomes false. The
// lists are replaced, not joined: `force_hide` "3,16" in one strategy and "5" in a later one
// leaves just "5". An empty value changes nothing.
void SDKLogin::ReadSwitches() {
  bool rewardUser = false;
  for (const LoginABData& strategy : abData) {
    for (const auto& [key, value] : strategy.fields) {
      if (value.empty()) continue;
      if (key == "RewardModel" && value == "1") rewardUser = true;
      if (key == "force_hide") forceHide = SplitAtCommas(value);
      if (key == "force_display") forceDisplay = SplitAtCommas(value);
    }
  }
  LoginUserInfo::Identity() = rewardUser;
}

}  // namespace Quobin::SDK::Login
