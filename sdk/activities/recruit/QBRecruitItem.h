#pragma once

#include "sdk/core/server/ActivityRecords.h"
#include "sdk/framework/view/BaseWidget.h"

namespace Quobin::SDK {

/// Margins from the edges of the screen, in pixels.
struct Boundary {
  float left = 0, right = 0, top = 0, bottom = 0;
};

/// A partner game's icon. It appears with its first picture, and bounces about within the margins.
class QBRecruitItem : public View::BaseWidget {
 public:
  void SetData(const RecruitData& data, const Boundary& bound);

 private:
  void Bind(engine::Fields& fields) override;
  void Update() override;

  void PlaceWithin(const Boundary& bound);
  void LoadPictures();
  void Appear(const engine::SpritePtr& picture);
  /// Shows the next picture each second, until the icon is first hidden.
  void ChangeIcon();
  void OnClick();

  engine::Ref<engine::Button> mIcon;
  RecruitData mData;
  /// In order of arrival.
  std::vector<engine::SpritePtr> spList;
  /// World units a second, and where in the world the icon turns back.
  engine::Vec2 move{0};
  engine::Rect m_bounds;
};

}  // namespace Quobin::SDK
