#pragma once

#include "sdk/framework/Quobin.h"

namespace Quobin::SDK {

/// The SDK's own way into the sign-in, for a host to place before the login: the template "QBViews/QBSignInView".
class QBSignInView : public engine::Component {
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void OnStart() override;
  void OnLogin();

  engine::Ref<engine::Button> mBtn;
  engine::Ref<engine::Node> mPoint;
};

}  // namespace Quobin::SDK
