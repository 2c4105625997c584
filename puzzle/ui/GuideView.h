#pragma once

#include <array>

#include "engine/time/Tween.h"
#include "puzzle/flow/HXGame.h"
#include "puzzle/ztbase/IView.h"

namespace HXGame {

/// The first-run guide: on each of three pages the player makes one link, with no, one and two turns.
class GuideView : public IView {
 public:
  void Init() override;
  void Show() override;
  void Close() override;

  void Show_1() { ShowPage(0); }
  void Show_2() { ShowPage(1); }
  void Show_3() { ShowPage(2); }
  void Button_1_1() { TapFirst(m_Pages[0]); }
  void Button_1_2() {
    TapSecond(m_Pages[0], [this] { Show_2(); });
  }
  void Button_2_1() { TapFirst(m_Pages[1]); }
  void Button_2_2() {
    TapSecond(m_Pages[1], [this] { Show_3(); });
  }
  void Button_3_1() { TapFirst(m_Pages[2]); }
  void Button_3_2() {
    TapSecond(m_Pages[2], [this] { m_GotIt->SetActive(true); });
  }
  /// The only way to finish the guide for good.
  void BtnGotIt();

  void AddEndEvent(Action cb) { m_EndAction = std::move(cb); }
  RoutineHandle SetTimeOut(float time, Action cb) { return After(Seconds(time), std::move(cb)); }

  void Bind(Fields& fields) override;

 private:
  struct Tile {
    Ref<Button> block;
    Ref<Node> light;
    bool isBtnDown = false;
  };
  struct Page {
    Ref<Node> guide, lineAndStar, hand;
    Tile first, second;
    Tween handMove;
    RoutineHandle pageChange;
  };

  void ShowPage(std::size_t index);
  void TapFirst(Page& page) const;
  void TapSecond(Page& page, Action next);

  std::array<Page, 3> m_Pages;
  Ref<Node> m_GotIt;
  float m_DoTime = 1, m_NextViewTime = .5f;
  Action m_EndAction;
};

}  // namespace HXGame
