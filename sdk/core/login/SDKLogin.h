#pragma once

#include "sdk/core/login/LoginBackData.h"
#include "sdk/core/server/LoginRecords.h"
#include "sdk/framework/Quobin.h"
#include "sdk/framework/util/Singletion.h"

namespace Quobin::SDK::Login {

/// The login chain: the device's identifier, the user login (Qelm), the install's channel, and then the configuration
/// login (Corvane) together with the withdraw limits. `LoginABServer` goes out once both of those have answered.
class SDKLogin : public Singletion<SDKLogin> {
 public:
  /// Takes the conversion data, or else an error.
  using AttributionBack = engine::Callback<const std::string&, const std::string&>;

  SDKLogin();

  /// Prepares the stored attribution record, and hands `act` the attribution's developer key and app id.
  void InitAppsFlyer(const engine::Callback<const std::string&, const std::string&>& act);
  [[nodiscard]] AttributionBack GetAppsFlyerCallBack();
  void AppsFlyerCallBack(const std::string& msg, const std::string& error);

  /// Starts the chain; `act` hears once how it ended, before `LoginABServer`.
  void DoInit(std::string_view devKey, engine::Callback<const LoginBackData&> act);
  /// Asks for the strategies of these business codes, and fetches the withdraw limits again.
  void FetchAb(std::string_view bizCodes, engine::Callback<const LoginABResponse&> act);

  /// The replies of the two logins; blank until they have succeeded.
  [[nodiscard]] static const LoginQelmResponseData& QelmData() { return Inst().qelmData; }
  [[nodiscard]] static const std::vector<LoginABData>& GetABData() { return Inst().abData; }
  /// The entrance codes that the server switches on and off.
  [[nodiscard]] static const std::vector<std::string>& ForceDisplay() { return Inst().forceDisplay; }
  [[nodiscard]] static const std::vector<std::string>& ForceHide() { return Inst().forceHide; }

 private:
  void GiveUpOnIdentifier();
  void LoginQelm();
  void OnQelm(const LoginQelmResponse& res);
  void GiveUpOnChannel();
  [[nodiscard]] bool ReadConversionData(const std::string& msg);
  void BindInviteCode();
  void LoginABServer();
  [[nodiscard]] SendLoginAB BuildAbRequest(std::string_view bizCodes) const;
  void OnAb(const LoginABResponse& res);
  void ReadSwitches();
  void FetchQiafanList();
  void UploadUserInfo();

  engine::Callback<const LoginBackData&> sdkAct;
  LoginQelmResponseData qelmData;
  std::vector<LoginABData> abData;
  std::vector<std::string> forceDisplay, forceHide;
  /// The upload of the analytics' user record, while it waits for the channel.
  engine::Action loadUserInfoAct;
  /// An inviter's code that waits for the user login.
  std::string inviteCode;
  bool awaitingIdentifier = false;
  /// The withdraw limits have answered, well or not.
  bool getWithdrawLimit = false;
};

}  // namespace Quobin::SDK::Login
