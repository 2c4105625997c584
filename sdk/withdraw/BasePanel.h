#pragma once

#include <memory>

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

class KJPannelDelgate {
 public:
  virtual ~KJPannelDelgate() = default;
  virtual void DidShow() = 0;
  virtual void DidHide() = 0;
};

/// One page of the withdraw window.
class BasePanel : public engine::Component {
 public:
  virtual void Hide();
  /// Slides the panel in.
  virtual void Show();

  /// May be empty.
  std::shared_ptr<KJPannelDelgate> pannelDelgate;

 protected:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;

 private:
  void OnBackClick() { Hide(); }

  engine::Ref<engine::Button> backObj;
};

}  // namespace Quobin::SDK
