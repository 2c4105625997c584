#pragma once

#include <string_view>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/events/GameEventComponent.h"
#include "sdk/framework/view/Assets.h"
#include "sdk/framework/view/Global.h"

namespace Quobin::SDK::View {

/// A piece of a view, with an event table of its own.
class BaseWidget : public GameEventComponent {
 public:
  /// The widget goes under the SDK's UI root, whatever the parent.
  template <class T>
  static engine::Ref<T> GetWidget(std::string_view path, engine::Node* /*parent*/ = nullptr) {
    const engine::Ref<T> widget = Assets::LoadWidget<T>(engine::TypeName<T>(), path, &Global::UIRoot());
    if (widget) CoverScreen(widget->GetNode());
    return widget;
  }
  /// Gives a newly attached widget its place and size.
  static void CoverScreen(engine::Node& widget);

  virtual void Close() { GetNode().Destroy(); }
  virtual void Hide() { GetNode().SetActive(false); }
  virtual void Show() { GetNode().SetActive(true); }
  /// Calls `act` after this much real time, unless the widget is hidden or closed first.
  engine::RoutineHandle DelayRun(float time, engine::Action act) {
    return After(engine::RealSeconds(time), std::move(act));
  }
};

}  // namespace Quobin::SDK::View
