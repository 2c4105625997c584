#pragma once

#include "sdk/core/Core.h"
#include "sdk/framework/config/QBCurrencyIconConfig.h"

namespace Quobin::SDK {

/// One slice of the wheel, on the template "Wheel/Prefab/item".
class GameWheelItem : public engine::Component {
 public:
  /// Shows the reward. The first call also gives the slice its place, as number `index` of `total`.
  void SetData(const Balances& data, int index, int total);
  /// If this is a prop's slice, makes that prop the one that the next settle dialog of `gameCode` credits.
  void SetProp(const std::string& gameCode) const;
  /// Lights up for a second.
  void Flash();
  /// Moves the icon and the amount, as they stand, into layers over every slice, so that the wheel is a few draws and
  /// not a few for each slice. They go with the slice when it is destroyed.
  void RaiseLabels(engine::Node& icons, engine::Node& amounts);

  /// The wheel's angle when this slice has won.
  [[nodiscard]] float ItemAngle() const { return m_angle; }
  [[nodiscard]] engine::Image& BgImage() const { return *m_background; }
  [[nodiscard]] const Balances& Data() const { return m_data; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void LayOut(int index, int total);

  engine::Ref<engine::Text> mNum;
  engine::Ref<engine::Image> mCircle, m_background;
  engine::Ref<QBCurrencyIconConfig> mIcon;
  Balances m_data;
  float m_angle = 0;
  bool isInit = false;
};

}  // namespace Quobin::SDK
