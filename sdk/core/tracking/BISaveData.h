#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

inline constexpr char kFieldSeparator = '\x01', kRowSeparator = '\x02';
inline constexpr int kServiceVersion = 14, kDataVersion = 12;

/// The columns that begin a row of either table, but for the one that the two spell differently.
struct ODS_Common {
  std::string log_time, create_date, sdk_version_code, sdk_version_name, product_version_code, product_version_name;
  int data_version = kDataVersion;
  std::string imei_id, android_id, google_id, bat_id, appkey, request_id, idfa, idfv;
};

struct ODS_User_Event : ODS_Common {
  int service_version = kServiceVersion, event_status = 1, event_id = 0;
  std::string event_name, od_id;
  std::optional<std::string> conf_version_id, event_info, event_value, error_msg, user_id;
  ENGINE_RECORD(log_time, create_date, sdk_version_code, sdk_version_name, product_version_code, product_version_name,
                service_version, data_version, imei_id, android_id, google_id, bat_id, appkey, conf_version_id,
                event_name, event_info, event_value, event_status, error_msg, event_id, request_id, od_id, user_id,
                idfa, idfv)
};

struct ODS_User_Info : ODS_Common {
  int service_sersion = kServiceVersion, model_type = 1, platform = 1;
  std::string channel_code, country_code_client, languange, brand, model, network_type, resolution, operators;
  std::string os_version_code, os_version_name, fb_install, oa_id, user_id, installer, mac, agency, extend_data;
  std::optional<std::string> usr_id, province, city, longitude, latitude, biz_sdk_version;
  ENGINE_RECORD(log_time, create_date, sdk_version_code, sdk_version_name, product_version_code, product_version_name,
                service_sersion, data_version, imei_id, android_id, google_id, bat_id, appkey, usr_id, channel_code,
                country_code_client, province, city, longitude, latitude, languange, brand, model, model_type,
                network_type, resolution, operators, platform, os_version_code, os_version_name, biz_sdk_version,
                fb_install, oa_id, request_id, user_id, installer, mac, idfa, idfv, agency, extend_data)
};

/// One queued row of either table.
struct BISaveData {
  /// Queued more than a day ago, or at no readable time.
  [[nodiscard]] bool IsStale() const;
  [[nodiscard]] bool IsEligible() const;
  /// The row as the server reads it. An event carries the identifiers that are known now.
  [[nodiscard]] std::string RowText() const;

  std::optional<ODS_User_Info> userInfo;
  std::optional<ODS_User_Event> userEvent;
  /// Failed attempts so far.
  int times = 0;
  /// The local time of queuing.
  std::string date;
  std::string id;
  ENGINE_RECORD(userInfo, userEvent, times, date, id)
};

/// New records, filled in from the device and the clock.
[[nodiscard]] BISaveData packUserEvent(std::string_view eventName, const std::optional<engine::StringMap>& dic);
[[nodiscard]] BISaveData packUserInfo(const std::string& userid);

}  // namespace Quobin::SDK
