/*
 * Keeps one integer in the preferences: reads come from the store, while a write also leaves a
 * copy in the singleton's field.
 */
#include "sdk/framework/util/PlayerFabsManager.h"

#include "engine/storage/Preferences.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

using namespace engine;

int PlayerFabsManager::ADrewardCount() { return Preferences::Inst().GetInt(ADreward); }

void PlayerFabsManager::SetADrewardCount(int count) {
  Single<PlayerFabsManager>().aDrewardCount = count;
  Preferences::Inst().SetInt(ADreward, count);
}

}  // namespace Quobin::SDK
