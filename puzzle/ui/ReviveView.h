#pragma once

#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ztbase/IView.h"

namespace HXGame {

class NumCountDownTools;

/// After a lost level: a video deals it afresh; giving up, or waiting out the count, leads home.
class ReviveView : public ZTBASE::IView {
 public:
  void Init() override;
  void Show() override;
  /// The level it revived was dealt while it was still up, and its time starts now.
  void Close() override;

  /// Reports what lost the level, and says so.
  void Track(bool isBoom);
  // Neither does anything while an ad of either is under way.
  void Continue();
  void NoThanks();

  void Bind(engine::Fields& fields) override;

 private:
  void OnVideo(eSDKRewardVideoResult result);

  engine::Ref<engine::Button> m_Continue, m_NoThanks;
  engine::Ref<NumCountDownTools> m_NumCountDownTools;
  engine::Ref<engine::Node> m_ByBoom, m_ByTime;
  bool m_AwaitingAd = false;
};

}  // namespace HXGame
