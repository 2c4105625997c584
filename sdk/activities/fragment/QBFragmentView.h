#pragma once

#include "sdk/activities/fragment/FragmentPanel.h"
#include "sdk/framework/view/BaseView.h"

namespace Quobin::SDK {

class WinBigPrizesView;

/// The activity folded up into one button, which unfolds it again.
class IconView : public FragmentPanel {
 public:
  void Bind(Fields& fields) override;
  void _Init() override;

 private:
  Ref<Node> m_Icon;
};

/// Switches the window between the page and its icon.
class DBActivity : public Component {
 public:
  enum class ViewType { IconView, WinBigPrizesView };

  static Ref<DBActivity>& ins() { return Instance<DBActivity>(); }

  /// Without `data` the page keeps what it shows.
  void ShowView(ViewType viewType, const IData* data);
  /// The page, built anew from the latest record.
  void ShowPage();
  /// Closes the window too.
  void CloseAllView();

 private:
  void Bind(Fields& fields) override;
  void OnCreate() override { ins() = this; }

  Ref<IconView> m_IconView;
  Ref<WinBigPrizesView> m_WinBigPrizesView;
};

/// The activity's window; it is opened through `QBFragmentController`.
class QBFragmentView : public BaseView {
 public:
  void Show() override;
};

}  // namespace Quobin::SDK
