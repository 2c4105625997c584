/*
 * Keeps the award of a settled milestone apart from its window, so that a late doubling can still
 * raise the total and pass the extra on.
 */
#include "sdk/activities/achievements/AchievementBox.h"

#include <cmath>

#include "sdk/framework/util/SDKMiniJson.h"

namespace Quobin::SDK {

Achievement Achievement::Of(const Adv& adv) {
  return SDKMiniJson::Deserialize<Achievement>(adv.extensions).value_or(Achievement());
}

DataSourcePtr AchievementBox::MakeDataSource(std::string gameCode) {
  return std::make_shared<BIDataSource>(std::move(gameCode), "achieve_video", "achieve_double", "achieve_ins",
                                        "achieve_banner");
}

void AchievementBox::AddDoubling(const DoubledAwardInfo& data) {
  const auto extra = static_cast<float>(data.FirstReward().Amount());
  // A doubling without an amount still adds one.
  achievementAward.total += extra != 0 ? extra : 1;
  doubledRewards = data.rewards;
  if (!closed) return;
  CreditProp();
  mViewImp->OnDoubleCompleted(data.rewards);
}

void AchievementBox::CreditProp() {
  const float won = std::trunc(achievementAward.total);
  if (adv.FirstReward().Type() != eCurrencyType::Prop || won <= propsCredited) return;
  // With 5 credited and the total raised to 15, this sends 10 and remembers 15, so calling again
  // sends nothing.
  const float due = won - std::exchange(propsCredited, won);
  SDKBus::Send(SDKBus::LUCKY_SLOT{.id = SDKBus::PropId(achievementAward.type), .amount = SDKBus::PropAmount(due)});
}

}  // namespace Quobin::SDK
