#pragma once

#include "puzzle/sdkbridge/SDKViewDelegate.h"
#include "puzzle/ztbase/IView.h"

namespace HXGame {

// Before the first level these do nothing.
void PauseLevelTime();
void ContinueLevelTime();

/// A handler for an SDK view: level time stands still from its showing to its close.
void HoldLevelTime(eSDKViewDelegateType type, const SDKViewDelegate& target);

/// A pop-up under which level time stands still.
class PausingView : public ZTBASE::IView {
 public:
  void Show() override;
  void Close() override;
};

}  // namespace HXGame
