#pragma once

#include <array>

#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ztbase/IView.h"

namespace HXGame {

class Toast;

/// Shows the award of a won level, and offers to double it for a video.
class PassView : public ZTBASE::IView {
 public:
  void Init() override;
  void Show() override;
  /// Runs the action that `SetData` was given.
  void Close() override;

  /// `rewardTimes` is the multiple of the award that a doubling adds.
  void SetData(float rewardTimes, const QBGameAward& gameAward, engine::Action cb);
  /// Does nothing while a doubling is under way.
  void Double();

  void Bind(engine::Fields& fields) override;

 private:
  void HideAward();
  void ShowAward();
  void OnVideo(eSDKRewardVideoResult result);
  void OnDoubled(bool success, const QBGameAward* extra);

  engine::Ref<engine::Node> m_Coin, m_Cash;
  /// In the order of the props' ids.
  std::array<engine::Ref<engine::Node>, 4> m_Props;
  engine::Ref<engine::Button> m_Double, m_Claim, m_Close;
  engine::Ref<engine::Text> m_Num, m_DoubleText;
  engine::Ref<Toast> m_Toast;

  engine::Action m_Callback;
  float m_RewardTimes = 0;
  QBGameAward m_GameAward;
  bool m_Doubling = false;
};

}  // namespace HXGame
