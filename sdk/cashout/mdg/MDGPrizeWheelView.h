#pragma once

#include <vector>

#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK {

struct MDGPrizeWheelItemData {
  std::string text;
  engine::Color color;
};

class MDGPrizeWheelItem : public engine::Component {
 public:
  void SetData(const MDGPrizeWheelItemData& data);
  void SetText(const std::string& text);
  void SetColor(engine::Color color);
};

/// The wheel with which the gift ends. It spins once.
class MDGPrizeWheelView : public BaseView {
 public:
  void InitWheelItems(const std::vector<MDGPrizeWheelItemData>& data);
  void SetTarget(int target) { m_SpinTarget = target; }

  engine::Action onSpinEnd;

 private:
  void OnCreate() override;
  void DOSpin();

  engine::Ref<engine::Node> m_wheel;
  engine::Ref<engine::Button> m_spin;
  int m_NumberOfSpin = 8, m_SpinTarget = 0;
  float m_TimeOfSpin = 6, m_AngleStep = 0;
};

class MDGPrizeWheelController : public ViewController<MDGPrizeWheelView> {
 public:
  MDGPrizeWheelController();

  /// `callback` runs when the wheel stops. A wheel that is up already goes on, with this callback alone.
  void Show(const std::vector<MDGPrizeWheelItemData>& data, int target, engine::Action callback);
};

}  // namespace Quobin::SDK
