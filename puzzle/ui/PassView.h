#pragma once

#include <array>

#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ztbase/IView.h"

namespace HXGame {

class Toast;

/// Shows the award of a won level, and offers to double it for a video.
class PassView : public IView {
 public:
  void Init() override;
  void Show() override;
  /// Runs the action that `SetData` was given.
  void Close() override;

  /// `rewardTimes` is the multiple of the award that a doubling adds.
  void SetData(float rewardTimes, const QBGameAward& gameAward, Action cb);
  /// Does nothing while a doubling is under way.
  void Double();

  void Bind(Fields& fields) override;

 private:
  void HideAward();
  void ShowAward();
  void OnVideo(eSDKRewardVideoResult result);
  void OnDoubled(bool success, const QBGameAward* extra);

  Ref<Node> m_Coin, m_Cash;
  /// In the order of the props' ids.
  std::array<Ref<Node>, 4> m_Props;
  Ref<Button> m_Double, m_Claim, m_Close;
  Ref<Text> m_Num, m_DoubleText;
  Ref<Toast> m_Toast;

  Action m_Callback;
  float m_RewardTimes = 0;
  QBGameAward m_GameAward;
  bool m_Doubling = false;
};

}  // namespace HXGame
