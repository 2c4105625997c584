#pragma once

#include "puzzle/flow/HXGame.h"

namespace HXGame {

class HomeView;

/// The first screen. It takes a fixed time and never waits for the login.
class LoadingView : public engine::Component {
 public:
  /// Starts play, after the guide on a first run.
  void ProgressEnd();

  void Bind(engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  engine::Routine Progress();
  engine::Routine BuildBoardAhead();
  void StartPlay();

  engine::Ref<engine::Image> m_Progress;
  engine::Ref<engine::Node> m_Main, m_BGRoot, m_BGPos;
  engine::Ref<HomeView> m_HomeView;
};

}  // namespace HXGame
