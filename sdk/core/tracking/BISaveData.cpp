#include "sdk/core/tracking/BISaveData.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/tracking/eventGameTrack.h"
#include "sdk/framework/config/SDKConfigSetting.h"
#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

using Phone = PhoneInfoWrapper;

constexpr int kMaxAttempts = 5;
constexpr int kServerUtcOffsetHours = 8;

void FillCommon(ODS_Common& row) {
  row.log_time = row.create_date = GameUtils::ConvertTimeToUtc(DateTime::Now(), kServerUtcOffsetHours).ToString();
  row.sdk_version_code = SDKConfigSetting::sdk_Version_Code;
  row.sdk_version_name = SDKConfigSetting::sdk_Version_Name;
  row.product_version_code = Phone::VersionCode();
  row.product_version_name = Phone::VersionName();
  row.imei_id = Phone::imei();
  row.android_id = Phone::androidId();
  row.google_id = Phone::gaid();
  row.bat_id = Phone::batid();
  row.appkey = SDKConfigSetting::Instance().appKey;
  row.request_id = GameUtils::getuuId();
  row.idfa = Phone::idfa();
  row.idfv = Phone::idfv();
}

BISaveData NewRecord() {
  BISaveData record;
  record.date = DateTime::Now().ToString();
  record.id = GameUtils::getuuId();
  return record;
}

std::string JoinFields(const JsonValue& row) {
  std::string text;
  for (const auto& [key, value] : row.Members()) {
    std::string field = value.Text().empty() ? "null" : value.Text();
    // The table has no escapes, so a separator inside a value would shift every later column.
    std::ranges::replace(field, kFieldSeparator, ' ');
    std::ranges::replace(field, kRowSeparator, ' ');
    if (!text.empty()) text += kFieldSeparator;
    text += field;
  }
  return text;
}

}  // namespace

bool BISaveData::IsStale() const {
  const auto queued = DateTime::Parse(date);
  return !queued || queued->AddDays(1) < DateTime::Now();
}

bool BISaveData::IsEligible() const { return (userInfo || userEvent) && times < kMaxAttempts && !IsStale(); }

std::string BISaveData::RowText() const {
  if (!userEvent) return JoinFields(ToJsonValue(userInfo));
  ODS_User_Event row = *userEvent;
  row.google_id = Phone::gaid();
  row.bat_id = Phone::batid();
  return JoinFields(ToJsonValue(row));
}

BISaveData packUserEvent(std::string_view eventName, const std::optional<StringMap>& dic) {
  BISaveData record = NewRecord();
  ODS_User_Event& row = record.userEvent.emplace();
  FillCommon(row);
  row.od_id = Phone::oaid();
  row.event_name = eventName;
  if (const auto known = ParseEnum<eventGameTrack>(eventName)) row.event_id = static_cast<int>(*known);
  if (!dic) return record;

  const std::string* info = dic->Find("event_info");
  row.event_info = info ? *info : ToJson(*dic);
  if (const std::string* value = dic->Find("event_value")) row.event_value = *value;
  if (const std::string* status = dic->Find("event_status"))
    row.event_status = GameUtils::ParseInt(*status).value_or(0);
  if (const std::string* error = dic->Find("error_msg")) row.error_msg = *error;
  return record;
}

BISaveData packUserInfo(const std::string& userid) {
  BISaveData record = NewRecord();
  ODS_User_Info& row = record.userInfo.emplace();
  FillCommon(row);
  row.channel_code = Phone::afChannel().channel;
  row.country_code_client = Phone::country();
  row.languange = Phone::language();
  row.brand = Phone::brand();
  row.model = Phone::deviceModel();
  row.model_type = Phone::isIpad() ? 2 : 1;
  row.network_type = Phone::getNetworkType();
  row.resolution = Phone::getPhoneScreen();
  row.operators = Phone::getOperator();
  row.platform = Application::Inst().platform == Platform::Android ? 1 : 2;
  row.os_version_code = Phone::getOsVersionCode();
  row.os_version_name = Phone::getOsVersionName();
  row.fb_install = fmt::format(R"({{"facebook":{:d},"messenger":{:d},"instagram":{:d}}})",
                               Phone::getAppInstall("com.facebook.katana"), Phone::getAppInstall("com.facebook.orca"),
                               Phone::getAppInstall("com.instagram.android"));
  row.oa_id = Phone::oaid();
  row.user_id = userid;
  row.installer = Phone::afInstaller();
  row.mac = Phone::getMac();
  row.agency = Phone::afChannel().agency;
  row.extend_data = Phone::afInfo();
  return record;
}

}  // namespace Quobin::SDK
