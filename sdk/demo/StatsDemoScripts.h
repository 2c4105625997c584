#pragma once

#include "engine/Engine.h"
#include "sdk/framework/Quobin.h"
#include "sdk/framework/events/SDKBus.h"

namespace Quobin::SDK {

/// The demo panel: it starts the SDK, and has a button for each feature, named after its operation.
class StatsDemoScripts : public engine::Component {
 public:
  /// Puts the panel into the scene, in place of a game.
  static void Load();

 private:
  void Bind(engine::Fields& fields) override;
  void OnStart() override;
  void AddButtons();
  void AddButton(const std::string& operation, engine::Action action);
  void OnAccountChange(const SDKBus::AccountChange& balances);
  void Mute();

  engine::Ref<engine::Node> m_Buttons;
  engine::Ref<engine::Text> m_Coin, m_Cash, m_Status;
  double coin = 0, cash = 0;
  /// Presses of the mute button.
  int i = 0;
};

}  // namespace Quobin::SDK
