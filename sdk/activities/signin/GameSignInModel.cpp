/*
 * Reads the sign-in record out of a round's JSON, keeps the latest usable round in memory and
 * stores the count of claimed days in the preferences.
 */
#include "sdk/activities/signin/GameSignInModel.h"

#include <algorithm>

#include "engine/storage/Preferences.h"
#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK {

using namespace engine;

std::optional<CheckInfo> CheckInfo::Of(const Adv& round) {
  const auto record = SDKMiniJson::Deserialize<SignIn>(round.extensions);
  // Days count from 1, so a today of 0, the default, names no day.
  if (!record || record->checkin.today < 1) return std::nullopt;
  return record->checkin;
}

int GameSignInModel::SignDays() { return Preferences::Inst().GetInt(SaveKey::HAS_SIGN_DAYS, 0); }

void GameSignInModel::SetSignDays(int days) {
  // Clamped, so one more on top of 7 stays 7.
  Preferences::Inst().SetInt(SaveKey::HAS_SIGN_DAYS, std::clamp(days, 0, kSignInDays));
}

std::optional<CheckInfo> GameSignInModel::Cache(const Adv& round) {
  auto info = CheckInfo::Of(round);
  beginData = info ? std::optional(round) : std::nullopt;
  return info;
}

}  // namespace Quobin::SDK
