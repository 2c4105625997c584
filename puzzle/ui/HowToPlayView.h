#pragma once

#include <vector>

#include "engine/time/Tween.h"
#include "puzzle/flow/HXGame.h"
#include "puzzle/ui/LevelTime.h"

namespace HXGame {

/// An endless demonstration: three pairs that link, and one whose path has a turn too many.
class HowToPlayView : public PausingView {
 public:
  void Init() override;
  void Show() override;
  /// Returns to the settings.
  void Close() override;

  /// From the beginning, in place of a running demonstration.
  void StartPlay();
  /// The hand taps two tiles and their line shows; with `isSuc` the three then vanish.
  void PlayBlock(int one, int two, int line, bool isSuc, engine::Action cb);
  engine::RoutineHandle SetTimeOut(float time, engine::Action cb) {
    return After(engine::Seconds(time), std::move(cb));
  }

  void InitBlockList();
  void InitLightList();
  void InitLineList();

  void Bind(engine::Fields& fields) override;

 private:
  void PlayPair(int pair);
  engine::Routine Link(int one, int two, int line, bool isSuc, engine::Action cb);
  void Stop();

  engine::Ref<engine::Node> m_Hand;
  engine::Ref<engine::Animator> m_HandAnimator;
  std::vector<engine::Ref<engine::Node>> m_BlockList, m_LightList, m_LineList;
  engine::Ref<engine::Button> m_CloseBtn;
  engine::Tween m_Tweener;
};

}  // namespace HXGame
