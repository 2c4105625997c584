#pragma once

#include "engine/Engine.h"
#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// What an `IView` is handed to show.
struct IData {
  virtual ~IData() = default;
};

/// The base of the SDK's list items and panels.
class IView : public engine::Component {
 public:
  /// Called once, when the component is created.
  virtual void _Init() {}
  virtual void _RefreshData(const IData& /*data*/) {}
  virtual void _Show() { GetNode().SetActive(true); }
  virtual void _Close() { GetNode().SetActive(false); }

 private:
  void OnCreate() final { _Init(); }
};

}  // namespace Quobin::SDK
