#pragma once

#include "sdk/activities/fragment/FragmentPanel.h"
#include "sdk/framework/view/BaseView.h"

namespace Quobin::SDK {

class WinBigPrizesView;

/// The activity folded up into one button, which unfolds it again.
class IconView : public FragmentPanel {
 public:
  void Bind(engine::Fields& fields) override;
  void _Init() override;

 private:
  engine::Ref<engine::Node> m_Icon;
};

/// Switches the window between the page and its icon.
class DBActivity : public engine::Component {
 public:
  enum class ViewType { IconView, WinBigPrizesView };

  static engine::Ref<DBActivity>& ins() { return engine::Instance<DBActivity>(); }

  /// Without `data` the page keeps what it shows.
  void ShowView(ViewType viewType, const IData* data);
  /// The page, built anew from the latest record.
  void ShowPage();
  /// Closes the window too.
  void CloseAllView();

 private:
  void Bind(engine::Fields& fields) override;
  void OnCreate() override { ins() = this; }

  engine::Ref<IconView> m_IconView;
  engine::Ref<WinBigPrizesView> m_WinBigPrizesView;
};

/// The activity's window; it is opened through `QBFragmentController`.
class QBFragmentView : public BaseView {
 public:
  void Show() override;
};

}  // namespace Quobin::SDK
