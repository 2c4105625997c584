#pragma once

#include "sdk/framework/Quobin.h"

/// The button of the new user's withdrawal, for a host's screen: include "QBNWDView/Prefab/QBNWDView". It wears a
/// mark once every task is done.
class QBNWDView : public engine::Component {
 private:
  void OnCreate() override;
  void OnStart() override;
  static void OnOpenBtn_Click();

  engine::Ref<engine::Node> openBtn, mPoint;
};
