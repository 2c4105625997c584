/*
 * Keeps the advertising id and the install id in one preferences record and serves them from
 * memory. A request that finds no stored advertising id parks its callback and asks the subclass
 * for one; `ReadUnique` then stores both ids and runs the callback. Until one of these two calls
 * has run, both getters return empty text.
 */
#include "sdk/core/device/GaidPhoneInfo.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/storage/Preferences.h"
#include "platform/PhoneInfoWrapper.h"
#include "sdk/framework/util/GameUtils.h"
#include "sdk/framework/util/SDKMiniJson.h"
#include "sdk/framework/util/WMDebug.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr std::string_view kUniqueDataKey = "UniqueData";

UniqueIDData StoredIds() {
  return SDKMiniJson::Deserialize<UniqueIDData>(Preferences::Inst().GetString(kUniqueDataKey)).value_or(UniqueIDData{});
}

}  // namespace

void GaidPhoneInfo::GetUniqueId(Action act) {
  m_ids = StoredIds();
  if (!m_ids.GAID.empty()) return act();
  // Must be set before asking, because a subclass may call `ReadUnique` from within `AskForGaid`.
  uniqueBack = std::move(act);
  try {
    AskForGaid();
  } catch (const std::exception& error) {
    WMDebug::LogError(error.what());
  }
}

void GaidPhoneInfo::ReadUnique(const std::string& s) {
  m_ids = StoredIds();
  // Needs exactly one colon: "GAID:ab12" gives "ab12", while text such as "GAID:a:b" leaves the
  // stored id as it was.
  if (s.find("GAID") != s.npos && std::ranges::count(s, ':') == 1) m_ids.GAID = s.substr(s.find(':') + 1);
  if (m_ids.BID.empty()) m_ids.BID = GameUtils::getuuId();
  Preferences::Inst().SetString(kUniqueDataKey, ToJson(m_ids));
  Preferences::Inst().Save();
  // Taken out of the member before it runs, so the callback may itself request the ids again.
  Guarded(std::exchange(uniqueBack, {}));
}

std::string GaidPhoneInfo::brand() const { return platform::PhoneInfoWrapper::Inst().deviceModel(); }
std::string GaidPhoneInfo::deviceModel() const { return platform::PhoneInfoWrapper::Inst().deviceName(); }
std::string GaidPhoneInfo::language() const { return platform::PhoneInfoWrapper::Inst().systemLanguage(); }
std::string GaidPhoneInfo::VersionName() const { return Application::Inst().version; }

}  // namespace Quobin::SDK
