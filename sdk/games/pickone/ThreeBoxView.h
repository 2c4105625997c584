#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "sdk/framework/config/QBCurrencyIconConfig.h"
#include "sdk/games/pickone/BoxButtonScale.h"
#include "sdk/games/shared/OfferView.h"

namespace Quobin::SDK {

/// Three boxes to pick one of. The server decides the award; the pick decides only which box is seen to open.
class ThreeBoxView : public OfferView {
 public:
  /// The pick stands: after a missed video or a refused request only this box can be pressed again.
  void OnBoxBtn_Click(engine::Button& btn);
  /// Brings `btn` to the middle and opens it on the award of `adv`. `back` follows 2.3 s later.
  void ShowAnimation(engine::Button& btn, const Adv& adv, engine::Action back);

 protected:
  /// The award's icon has been set.
  virtual void FitReward(QBCurrencyIconConfig&) {}

 private:
  static constexpr std::size_t kBoxes = 3;

  void OnCreate() override;
  void ShowVideoMarks(bool shown) override;
  void DrawOpenBox(const engine::Button& btn, const Balances& award);
  void Celebrate();

  std::array<engine::Ref<BoxButtonScale>, kBoxes> boxbtns;
  std::array<engine::SpritePtr, kBoxes> openBoxs;
  engine::Ref<engine::Node> mBoxRoot, mWinFlower;
  engine::Ref<engine::Image> openBox;
  engine::Ref<QBCurrencyIconConfig> mReward;
};

}  // namespace Quobin::SDK
