/*
 * Draws props by weight or finds them by id. The calls that take a game code share getDic, where
 * the first prop stored for a code stays until a call with remove erases it. A draw from an empty
 * list or a failed search yields an entry with the default icon.
 */
#include "sdk/framework/config/QBPropConfig.h"

#include "engine/core/Random.h"
#include "sdk/framework/config/AssetUtils.h"
#include "sdk/framework/util/GameUtils.h"

namespace Quobin::SDK::Config {

using namespace engine;

namespace {

QBPropConfig::PropInfo StandBy(int id) {
  return {.id = id, .icon = Resources::LoadSprite("Common/Texture/defaultProp")};
}

}  // namespace

QBPropConfig& QBPropConfig::Instance() {
  return Engine::Utils::AssetUtils::Kept<QBPropConfig>("道具资源丢失 QBPropConfig");
}

void QBPropConfig::OnLoaded() {
  // The record reads "icon" into iconPath, so the sprite itself has to be loaded here.
  for (PropInfo& prop : propInfos) prop.icon = Resources::LoadSprite(prop.iconPath);
}

QBPropConfig::PropInfo QBPropConfig::GetRandomPropInfo() const {
  Random& random = Random::Inst();
  int sum = 0;
  for (const PropInfo& prop : propInfos) sum += prop.weight;
  // With every weight at zero the loop below could not bring left under zero, so each prop gets an
  // equal chance.
  if (sum == 0 && !propInfos.empty()) return propInfos[random.Range(0, static_cast<int>(propInfos.size()))];

  int left = random.Range(0, sum);
  // With weights 1 and 3, a left of 0 picks the first prop, and 1, 2 or 3 the second.
  for (const PropInfo& prop : propInfos) {
    left -= prop.weight;
    if (left < 0) return prop;
  }
  return StandBy(random.Range(1000, 9999));
}

QBPropConfig::PropInfo QBPropConfig::GetRandomPropInfo(const std::string& code, bool remove) {
  if (!getDic.contains(code)) getDic[code] = GetRandomPropInfo();
  PropInfo prop = getDic[code];
  if (remove) getDic.erase(code);
  return prop;
}

QBPropConfig::PropInfo QBPropConfig::FindPrpoInfo(std::string_view id) const {
  for (const PropInfo& prop : propInfos) {
    if (std::to_string(prop.id) == id) return prop;
  }
  Log::Error("无法找到对应道具信息：{}", id);
  return StandBy(GameUtils::ParseInt(id).value_or(0));
}

QBPropConfig::PropInfo QBPropConfig::FindPrpoInfo(const std::string& code, std::string_view id, bool remove) {
  PropInfo prop = FindPrpoInfo(id);
  getDic.try_emplace(code, prop);
  if (remove) getDic.erase(code);
  return prop;
}

}  // namespace Quobin::SDK::Config
