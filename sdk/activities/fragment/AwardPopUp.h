#pragma once

#include "sdk/activities/fragment/FragmentPanel.h"

namespace Quobin::SDK {

/// Shows an `AccountData` over the banner. Filling it credits a prop.
class AwardPopUp : public FragmentPanel {
 public:
  void Bind(engine::Fields& fields) override;
  void _Init() override;
  void _RefreshData(const IData& data) override;

 protected:
  /// What follows once the player has taken the award.
  virtual void OnTaken() = 0;

 private:
  void GetHundler();
  /// However the pop-up goes, its banner goes with it.
  void OnDisable() override;
  void OnApplicationQuit() override { m_bannerUp = false; }

  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Text> m_Count;
  engine::Ref<engine::Node> m_GetBtn, m_SmallPic;
  AccountData m_AccountData;
  bool m_bannerUp = false;
};

}  // namespace Quobin::SDK
