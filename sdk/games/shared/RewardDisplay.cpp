/*
 * Turns an award into the amount and icon that the player sees, and sets which prop a game code
 * stands for. Calling `RememberProp` before `SetIcon` fixes the prop that the icon shows.
 */
#include "sdk/games/shared/RewardDisplay.h"

#include "sdk/framework/config/QBPropConfig.h"

namespace Quobin::SDK::RewardDisplay {

using namespace engine;

std::string Amount(const Balances& award) {
  return GameUtils::ParseDouble(award.total) ? GameUtils::NumberToUnit(award.total) : "0";
}

void SetIcon(QBCurrencyIconConfig& icon, const Balances& award, const std::string& gameCode) {
  const eCurrencyType type = award.Type();
  if (award.Exists() && (type == eCurrencyType::COIN || type == eCurrencyType::CASH)) {
    return icon.SetIcon(award.zichanleixing);
  }
  SpritePtr sprite;
  if (type == eCurrencyType::Prop) sprite = QBPropConfig::Instance().GetRandomPropInfo(gameCode, false).icon;
  // A prop without a sprite ends up here with the remaining types, and gets the gift.
  icon.SetIcon(sprite ? sprite : Assets::Load<Sprite>("Kit/Gift"));
}

void RememberProp(const std::string& gameCode, std::string_view propId) {
  QBPropConfig& props = QBPropConfig::Instance();
  // Erased before the lookup, so that it finds no earlier choice for this code.
  props.getDic.erase(gameCode);
  props.FindPrpoInfo(gameCode, propId, false);
}

}  // namespace Quobin::SDK::RewardDisplay
