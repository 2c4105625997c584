#pragma once

#include "engine/motion/Tween.h"
#include "sdk/games/shared/SpinView.h"

namespace Quobin::SDK {

class GameWheelArraw;
class GameWheelItem;

/// A wheel's rewards, one for each slice.
struct RouletteInfo {
  std::vector<Balances> rewards;
  ENGINE_RECORD(rewards)
};

/// The wheel's window; features open it through `GameWheelController`.
class GameWheelView : public SpinView {
 public:
  /// Eases out onto the slice of reward `id` in about `duration` seconds, and goes on to settle `adv`. Without such a
  /// slice the wheel stops between two.
  void DOSpin(const std::string& id, float duration, const Adv& adv);

  void Update() override;

 private:
  void OnCreate() override;
  void ShowPlay() override;
  void SpinBegin() override;
  void Land(const Adv& result) override;
  void Halt() override { m_turning.Kill(); }
  [[nodiscard]] TrackArgs FailureArgs() const override { return PlayArgs(); }

  void LayOutSlices(const std::vector<Balances>& rewards);
  [[nodiscard]] engine::Ref<GameWheelItem> FindSlice(const std::string& id, const Balances& granted) const;
  /// Takes the place of the motion under way.
  engine::Tween TurnTo(float angle, float seconds);
  void SetAngle(float angle);
  [[nodiscard]] float Angle() const { return -turnTable->Rotation(); }
  [[nodiscard]] int rewardNum() const { return static_cast<int>(m_slices.size()); }
  void OnStopped(const engine::Ref<GameWheelItem>& slice, bool rewarded);
  void Award(bool rewarded);

  engine::Ref<engine::Node> turnTable, m_wedges, m_icons, m_amounts;
  engine::Ref<engine::Image> guang;
  engine::Ref<GameWheelArraw> zhizhen;
  engine::SpritePtr dengguang1, dengguang2;
  std::vector<engine::Ref<GameWheelItem>> m_slices;
  engine::Tween m_turning;
  double m_spinStart = 0;
  /// Whether the lights are blinking, and for how long they have been.
  bool beginSpin = false;
  float offset = 0;
};

}  // namespace Quobin::SDK
