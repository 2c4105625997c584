#pragma once

#include "engine/storage/Record.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK::Login {

/// How the SDK's start went.
struct LoginBackData {
  static constexpr int kSuccess = 0, kLoginFailed = 1, kNotConfigured = -1;

  int code = kSuccess;
  double balance_coin = 0, balance_cash = 0;
  /// 1 for a reward user.
  int identity = 0;
  std::string serverTime{};
  int active_days = 0;
  std::string userId{};
  int register_days = 0;
  ENGINE_RECORD(code, balance_coin, balance_cash, identity, serverTime, active_days, userId, register_days)
};

}  // namespace Quobin::SDK::Login
