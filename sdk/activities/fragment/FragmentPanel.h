#pragma once

#include "sdk/activities/fragment/QBFragmentWebRequestManager.h"

namespace Quobin::SDK {

/// The base of the activity's sections, cells and pop-ups.
class FragmentPanel : public IView {
 public:
  /// Shows the panel, and then fills it.
  void Present(const IData& data);

 protected:
  using Requests = QBFragmentWebRequestManager;

  static void BindButton(const engine::Ref<engine::Node>& button, engine::Action handler);
  /// For a button on the page's sheet: a drag that starts on it scrolls the sheet, and is no tap.
  static void BindSheetButton(const engine::Ref<engine::Node>& button, engine::Action handler);
};

}  // namespace Quobin::SDK
