#pragma once

#include "engine/time/Routine.h"
#include "sdk/activities/fragment/FragmentPanel.h"

namespace Quobin::SDK {

/// A prize, and how many of its pieces the player has.
class MyPrizeItem : public FragmentPanel {
 public:
  void Bind(engine::Fields& fields) override;
  void _Init() override;
  void _RefreshData(const IData& data) override;

 private:
  void ClickHundler();

  engine::Ref<engine::Image> m_Image, m_Slider;
  engine::Ref<engine::Text> m_ItemName, m_CurrentCount, m_MaxCount;
  MyPrizeItemData m_MyPrizeItemData;
};

/// The page's list of prizes.
class MyPrizeItemView : public FragmentPanel {
 public:
  void Bind(engine::Fields& fields) override;
  void _RefreshData(const IData& data) override;
  /// A long list of prizes takes a few frames.
  [[nodiscard]] bool IsMakingRows() const { return m_Making.IsRunning(); }

 private:
  void RefreshView();
  engine::Routine MakeRows();

  /// The template of a row.
  std::string m_Item;
  engine::Ref<engine::Node> m_content;
  MyPrizeData m_MyPrizeData;
  std::vector<engine::Ref<MyPrizeItem>> m_Items;
  engine::RoutineHandle m_Making;
};

/// The reminder that a prize takes more pieces.
class GetPrizeItemView : public FragmentPanel {
 public:
  void Bind(engine::Fields& fields) override;
  void _Init() override;
  void _RefreshData(const IData& data) override;

 private:
  engine::Ref<engine::Text> m_Text;
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Node> m_Ok;
  MyPrizeItemData m_MyPrizeItemData;
};

}  // namespace Quobin::SDK
