#pragma once

#include "sdk/core/server/Currency.h"
#include "sdk/core/server/Response.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Server {

struct SendLoginQelm {
  std::string google_id, oaid, bid, android_id, imei;
  std::optional<std::string> qudao{};
  std::string country;
  /// The time zone, such as "GMT+08:00".
  std::string shiqu;
  std::string idfa, idfv;
  ENGINE_RECORD(google_id, oaid, bid, android_id, imei, qudao, country, shiqu, idfa, idfv)
};

struct LoginQelmResponseData {
  /// 0 when missing or no number.
  [[nodiscard]] int ActiveDays() const;
  [[nodiscard]] int RegisterDays() const;

  std::string access_token;
  /// The user id.
  std::string uk;
  int status = 0;
  /// The player's own invite code.
  std::string yaoqinma;
  std::string zhuceshijian, now, country, currency, shiqu;
  std::vector<UserAccount> zhanghuyue;
  engine::JsonValue extensions;
  ENGINE_RECORD(access_token, uk, status, yaoqinma, zhuceshijian, now, country, currency, shiqu, zhanghuyue, extensions)
};
using LoginQelmResponse = Response<LoginQelmResponseData>;

struct SendLoginAB {
  std::string biz_codes, google_id, android_id, oaid, imei, idfa, idfv, pkg;
  std::string sdk_version_code, product_version_name, product_version_code;
  std::string country, brand, model, lang;
  engine::JsonValue extensions;
  ENGINE_RECORD(biz_codes, google_id, android_id, oaid, imei, idfa, idfv, pkg, sdk_version_code, product_version_name,
                product_version_code, country, brand, model, lang, extensions)
};

/// The keys of `SendLoginAB::extensions` that are known. The request also passes on any others that the user login
/// gave.
struct Extensions {
  std::string balance_coin;
  double balance_cash = 0;
  std::string create_time;
  int active_days = 0, register_days = 0;
  std::string test;
  bool vpn = false, root = false, agency = false, debug = false;
  std::string white_list, channel_sea, productversioncode, productversionname;
  ENGINE_RECORD(balance_coin, balance_cash, create_time, active_days, register_days, test, vpn, root, agency, debug,
                white_list, channel_sea, productversioncode, productversionname)
};

struct ABDataFiled {
  std::string fkey, fvalue;
  ENGINE_RECORD(fkey, fvalue)
};

/// The strategy of one business code.
struct LoginABData {
  std::string vid, biz;
  std::vector<ABDataFiled> fields;
  ENGINE_RECORD(vid, biz, fields)
};
using LoginABResponse = Response<std::vector<LoginABData>>;

}  // namespace Quobin::SDK::Server
