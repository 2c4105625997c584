#pragma once

#include <vector>

#include "engine/time/Tween.h"
#include "puzzle/flow/HXGame.h"
#include "puzzle/ztbase/IView.h"

namespace HXGame {

/// An endless demonstration: three pairs that link, and one whose path has a turn too many.
class HowToPlayView : public IView {
 public:
  void Init() override;
  void Show() override;
  /// Returns to the settings.
  void Close() override;

  /// From the beginning, in place of a running demonstration.
  void StartPlay();
  /// The hand taps two tiles and their line shows; with `isSuc` the three then vanish.
  void PlayBlock(int one, int two, int line, bool isSuc, Action cb);
  RoutineHandle SetTimeOut(float time, Action cb) { return After(Seconds(time), std::move(cb)); }

  void InitBlockList();
  void InitLightList();
  void InitLineList();

  void Bind(Fields& fields) override;

 private:
  void PlayPair(int pair);
  Routine Link(int one, int two, int line, bool isSuc, Action cb);
  void Stop();

  Ref<Node> m_Hand;
  Ref<Animator> m_HandAnimator;
  std::vector<Ref<Node>> m_BlockList, m_LightList, m_LineList;
  Ref<Button> m_CloseBtn;
  Tween m_Tweener;
};

}  // namespace HXGame
