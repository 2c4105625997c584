/*
 * Answers questions about the device with fixed values, window and network state, and random
 * identifiers that are kept in the preferences. Both identifier requests are counted, even when
 * `answers` is false and no reply follows.
 */
#include "platform/standin/DeviceStandIn.h"

#include <algorithm>
#include <random>

#include "engine/core/Application.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "platform/standin/Desktop.h"

namespace platform {
namespace {

using namespace engine;

constexpr std::string_view kAdvertisingIdKey = "StandIn.AdvertisingId", kAndroidIdKey = "StandIn.AndroidId";
// Only the "x" places are filled; the fixed 4 and 8 give the form of a random (version 4) UUID.
constexpr std::string_view kGuid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";

/// The identifier under `key`; the first time, `pattern` with a random digit for each "x". The digits do not come from
/// the runtime's source, whose sequence belongs to the game.
std::string StoredId(std::string_view key, std::string_view pattern) {
  std::string id = Preferences::Inst().GetString(key);
  if (!id.empty()) return id;
  std::random_device random;
  for (const char c : pattern) id += c == 'x' ? "0123456789abcdef"[random() % 16] : c;
  // Stored at once, so later calls and later runs return the same identifier until the preference
  // is cleared.
  Preferences::Inst().SetString(key, id);
  return id;
}

}  // namespace

void DeviceStandIn::getUniqueId() {
  ++idRequests;
  if (!answers) return;
  // The argument of `value_or` is evaluated in any case, so an advertising id is stored even when
  // `uniqueIdAnswer` replaces it.
  Later(WhileAlive([this] { uniqueIdBack(uniqueIdAnswer.value_or("GAID:" + StoredId(kAdvertisingIdKey, kGuid))); }));
}

void DeviceStandIn::getIdfa(Callback<const std::string&> done) {
  ++idRequests;
  // Called for its side effect: the install id must be in the preferences before `done` runs. It
  // is written even if no answer will come.
  StoredId("iosbid", kGuid);
  if (answers) Later([done = std::move(done)] { done(StoredId(kAdvertisingIdKey, kGuid)); });
}

std::string DeviceStandIn::android_id() { return StoredId(kAndroidIdKey, "xxxxxxxxxxxxxxxx"); }

std::string DeviceStandIn::getNetworkType() { return Http::Inst().IsReachable() ? "wifi" : "none"; }

std::string DeviceStandIn::getPhoneScreen() {
  return fmt::format("{}x{}", Application::Inst().width, Application::Inst().height);
}

bool DeviceStandIn::getAppInstall(const std::string& pkgName) {
  return std::ranges::find(installedApps, pkgName) != installedApps.end();
}

}  // namespace platform
