#pragma once

#include "puzzle/flow/HXGame.h"

namespace HXGame {

class HomeView;

/// The first screen. It takes a fixed time and never waits for the login.
class LoadingView : public Component {
 public:
  /// Starts play, after the guide on a first run.
  void ProgressEnd();

  void Bind(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(Progress()); }

  Routine Progress();
  void StartPlay();

  Ref<Image> m_Progress;
  Ref<Node> m_Main, m_BGRoot, m_BGPos;
  Ref<HomeView> m_HomeView;
};

}  // namespace HXGame
