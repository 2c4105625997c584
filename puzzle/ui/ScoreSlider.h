#pragma once

#include <array>
#include <vector>

#include "engine/motion/Tween.h"
#include "puzzle/sdkbridge/SDKMgr.h"
#include "puzzle/ui/BoxTools.h"

namespace HXGame {

/// Things wanted at `places`, in order along a row between two fixed things at `low` and `high`, moved as little as
/// they may so that each stands `gaps[i]` or more after the one before it (the first after `low`), and the last
/// `gaps.back()` or more before `high`. Where they are far enough apart they stay.
[[nodiscard]] std::vector<float> SpreadApart(const std::vector<float>& places, const std::vector<float>& gaps,
                                             float low, float high);

/// The HUD's score bar. It fills with the cells of every link, opens three achievement boxes on its way and a cash box
/// at its end, and then starts over with the remainder. The count lasts across levels, but is not saved.
class ScoreSlider : public engine::Component {
 public:
  /// Shows the bar and lays it out from the SDK's milestones, if the gate is open and they have arrived.
  void InitSlider();
  /// Ignored while the bar is hidden or not laid out.
  void AddSilderDotCount(int count);
  /// Ends a running fill at its goal, so that the bar still agrees with the count.
  void StopFill() { m_SliderTweener.Complete(); }
  [[nodiscard]] int Count() const { return m_CurDotCount; }

  void Bind(engine::Fields& fields) override;

 private:
  static constexpr int kCashBox = 3;

  /// Opens the boxes that are due, from `box` on, each after the SDK has answered for the one before.
  void RunQueue(int box);
  void Request(int box);
  void OnReward(int box, const AchievementBackData& back);
  /// Goes on after a box, rewarded or not.
  void Pass(int box);
  void StartOver();
  /// Sets the bar going towards the count.
  void Fill();
  void SetCashLook(int rewardIcon);
  /// Puts each box at its share of the bar, spread where they would stand on one another, on the star or on the
  /// cash box.
  void PlaceBoxes();

  engine::Ref<engine::Image> m_SilderFG;
  engine::Ref<engine::Node> m_Star;
  std::array<engine::Ref<BoxTools>, kCashBox> m_Boxes;
  engine::Ref<CashBoxTools> m_Box3;
  /// Where the bar begins and ends.
  engine::Vec2 m_Xconfig{-190, 190};

  std::vector<int> m_integral;
  int m_CurDotCount = 0;
  /// Which boxes have been opened in this pass.
  std::array<bool, kCashBox + 1> m_IsStage{};
  engine::Tween m_SliderTweener;
};

}  // namespace HXGame
