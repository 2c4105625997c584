#pragma once

#include "puzzle/ztbase/IData.h"
#include "puzzle/ztbase/SysBase.h"

namespace ZTBASE {

/// A screen or a pop-up of the game. It is made once; closing only hides it.
class IView : public engine::Component {
 public:
  virtual void Init() {}
  virtual void RefreshData(const IData* /*data*/) {}
  virtual void Show() { GetNode().SetActive(true); }
  virtual void Close() {
    if (IsAlive()) GetNode().SetActive(false);
  }
};

}  // namespace ZTBASE
