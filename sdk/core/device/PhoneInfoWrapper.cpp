/*
 * Picks the device object for the running platform and keeps the attribution data in one shared
 * object. Its record is loaded from the preferences when that object is first used and is read
 * from memory afterwards. The two texts and the flag beside it are not stored here.
 */
#include "sdk/core/device/PhoneInfoWrapper.h"

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/device/AndroidPhoneInfo.h"
#include "sdk/core/device/IOSPhoneInfo.h"
#include "sdk/core/device/WindowPhoneInfo.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr std::string_view kChannelKey = "Channel", kChannelCodeKey = "channel_code";

struct Attribution {
  // Stored text that yields no record gives an empty one.
  AppsFlyerData afData =
      SDKMiniJson::Deserialize<AppsFlyerData>(Preferences::Inst().GetString(kChannelKey)).value_or(AppsFlyerData{});
  std::string afInstaller, afInfo;
  bool isChannelAgency = false;
};

}  // namespace

IPhoneInfo& PhoneInfoWrapper::Inst() {
  switch (Application::Inst().platform) {
    case Platform::Android: return Single<AndroidPhoneInfo>();
    // A scene component, so it comes from its own accessor instead of `Single`.
    case Platform::IPhone: return IOSPhoneInfo::Inst();
    default: return Single<WindowPhoneInfo>();
  }
}

AppsFlyerData& PhoneInfoWrapper::afChannel() { return Single<Attribution>().afData; }

void PhoneInfoWrapper::afChannel(AppsFlyerData record) {
  Preferences& preferences = Preferences::Inst();
  // The channel is stored twice, alone and within the record, so both must be written together.
  preferences.SetString(kChannelCodeKey, record.channel);
  preferences.SetString(kChannelKey, ToJson(record));
  preferences.Save();
  // Comes last, because the move empties `record`, which the lines above still read.
  afChannel() = std::move(record);
}

std::string& PhoneInfoWrapper::afInfo() { return Single<Attribution>().afInfo; }
std::string& PhoneInfoWrapper::afInstaller() { return Single<Attribution>().afInstaller; }
bool& PhoneInfoWrapper::isChannelAgency() { return Single<Attribution>().isChannelAgency; }

}  // namespace Quobin::SDK
