#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/OrderedMap.h"
#include "sdk/framework/view/Assets.h"
#include "sdk/framework/view/ViewRegistry.h"

namespace Quobin::SDK {

/// The sorting orders at which the SDK's layers begin.
enum class ViewLayer { Low = 300, Middle = 500, Hight = 800, Toast = 950 };

namespace View {

/// One screen of the SDK, on the root of its template.
class BaseView : public engine::Component {
 public:
  [[nodiscard]] static ViewRegistry& viewDic();
  [[nodiscard]] static engine::OrderedMap<engine::Ref<engine::Node>>& mchildWidDic();

  /// Whether the view of that name is open and not hidden; and those of the names of which that is true.
  [[nodiscard]] static bool CheckView(std::string_view view);
  [[nodiscard]] static std::vector<std::string> CheckView(const std::vector<std::string>& list);
  /// The sorting order just above every view of the layer.
  [[nodiscard]] static int GetTopLayer(ViewLayer layer);
  /// While a layer is held, its views, and those that open on it meanwhile, are drawn grey, let touches pass through
  /// and stop their own clocks (`OnHeld`); released, they go on as they were. For a host whose screen waits.
  static void HoldLayer(ViewLayer layer, bool held);

  template <class T>
  static void Close() {
    CloseNamed(engine::TypeName<T>());
  }
  /// Announces nothing.
  static void CloseAll();
  static void CloseAllBut(const std::vector<std::string>& list);

  template <class T>
  static engine::Ref<T> GetWidget(std::string_view path, engine::Node& parent) {
    const engine::Ref<T> widget = Assets::LoadWidget<T>(engine::TypeName<T>(), path, &parent);
    if (widget) AttachWidget(widget->GetNode());
    return widget;
  }

  /// Registers this view and announces `ViewUpdate`.
  void AddView(std::string_view name);
  /// Announces nothing.
  static void RemoveView(std::string_view name);
  static void AnnounceViews();

  /// Puts the view on top of a layer.
  void SetLayer(ViewLayer layer);
  int SortLayer();
  void SetSortLayer(int order);

  /// Whether a pop-up of the view's own, such as an award, is up over the screen. Its coming and going is announced
  /// like a view's.
  [[nodiscard]] virtual bool ShowsPopUp() const { return false; }

  /// Destroys the view.
  virtual void Close();
  virtual void Hide();
  virtual void Show();
  void Dispose() {}
  /// For a view that the player's own tap opened: it takes the next tap, though it may also come up by itself.
  void TakeTheNextTap();
  [[nodiscard]] bool IsHeld() const { return m_held; }

  /// Calls `act` after this much real time, unless the view is hidden or closed first; so it may capture `this`.
  engine::RoutineHandle DelayRun(float time, engine::Action act);

  ViewLayer viewLayer{};
  int sortLayer = 0;

 protected:
  /// The view's destruction hook, however it was closed. It has left the registry by then.
  virtual void OnClosed() {}
  /// Its layer has been held or released: a view whose time runs out stops it meanwhile.
  virtual void OnHeld(bool /*held*/) {}

 private:
  /// Final, so that no view can forget to leave the registry: override `OnClosed`.
  void OnDestroy() final;
  static void CloseNamed(std::string_view name);
  static void AttachWidget(engine::Node& widget);
  void Hold(bool held);

  bool m_held = false;
  /// How its group stood before the hold.
  bool m_wasGrey = false, m_wasTouchable = true;
};

}  // namespace View
}  // namespace Quobin::SDK
