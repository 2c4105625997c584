#pragma once

#include "sdk/activities/recruit/QBRecruitItem.h"
#include "sdk/core/Core.h"

namespace Quobin::SDK {

/// The layer of icons. Only they take touches, and it closes when the last of them has been joined.
class QBRecruitView : public BaseView {
 public:
  /// A game that asks for more than the player's balances waits until they are enough.
  void SetData(const std::vector<RecruitData>& data);
  /// Opens the detail window, whose outcomes `act` hears.
  void OnClickItem(const std::string& gameCode, const RecruitDetailData& data, engine::Callback<int> act);

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override;
  void onListenAccountChange();
  void ShowIcon(const RecruitData& game);
  void OnJoined(const std::string& gameCode);

  Boundary mBound;
  /// Where the icons drift, when the template has it: the margins then follow the shape of the screen.
  engine::Ref<engine::Node> mLane;
  /// The path of an icon's template.
  std::string mItem;
  /// The games that wait, and those that have an icon.
  std::vector<RecruitData> mList, mShowList;
};

}  // namespace Quobin::SDK
