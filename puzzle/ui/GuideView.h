/*
 * Keeps the guide's state in three pages of two tiles, each page with its own hand tween and
 * timer. The numbered methods are thin entries to ShowPage, TapFirst and TapSecond, and differ
 * only in the page and in what follows its second tap.
 */
#pragma once

#include <array>

#include "engine/motion/Tween.h"
#include "puzzle/flow/HXGame.h"
#include "puzzle/ztbase/IView.h"

namespace HXGame {

/// The first-run guide: on each of three pages the player makes one link, with no, one and two turns.
class GuideView : public ZTBASE::IView {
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
    // No page follows, so the guide waits here for a press of the button.
    TapSecond(m_Pages[2], [this] { m_GotIt->SetActive(true); });
  }
  /// The only way to finish the guide for good.
  void BtnGotIt();

  // Holds one action: a later call replaces the earlier one. BtnGotIt calls it, so it is set right
  // after the view opens.
  void AddEndEvent(engine::Action cb) { m_EndAction = std::move(cb); }
  engine::RoutineHandle SetTimeOut(float time, engine::Action cb) {
    return After(engine::Seconds(time), std::move(cb));
  }

  void Bind(engine::Fields& fields) override;

 private:
  struct Tile {
    engine::Ref<engine::Button> block;
    engine::Ref<engine::Node> light;
    // Set by the tile's first accepted tap; ShowPage and Close clear it.
    bool isBtnDown = false;
  };
  struct Page {
    engine::Ref<engine::Node> guide, lineAndStar, hand;
    Tile first, second;
    engine::Tween handMove;
    // Kept so that Close can cancel the wait.
    engine::RoutineHandle pageChange;
  };

  void ShowPage(std::size_t index);
  void TapFirst(Page& page) const;
  void TapSecond(Page& page, engine::Action next);

  std::array<Page, 3> m_Pages;
  engine::Ref<engine::Node> m_GotIt;
  // In seconds: the hand's travel between the tiles, and the wait after the second tap.
  float m_DoTime = 1, m_NextViewTime = .5f;
  engine::Action m_EndAction;
};

}  // namespace HXGame
