#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/view/BaseModel.h"
#include "sdk/framework/view/BaseView.h"

namespace Quobin::SDK::View {

/// A feature's logic. It lasts for the run, while its view comes and goes.
class BaseController : public engine::Object {
 public:
  /// Without a name and a path it has no window of its own.
  explicit BaseController(std::string_view name = {}, std::string_view path = {}) : viewName(name), viewPath(path) {}

  template <std::derived_from<BaseModel> T>
  T& SetModel() {
    mBaseModel = std::make_unique<T>();
    mBaseModel->SetController(*this);
    return static_cast<T&>(*mBaseModel);
  }

  /// Makes the view unless it is open, and activates it. Empty, with the cause logged, when it cannot be made.
  template <class T>
  engine::Ref<T> OpenWindow() {
    return dynamic_cast<T*>(OpenAs(engine::TypeName<T>(), &Assets::ComponentOn<T>));
  }
  virtual engine::Ref<BaseView> OpenWindow();
  /// Closes the view if it is open, and announces `ViewUpdate`.
  virtual void Close();
  virtual void Dispose() {}

  std::string viewName, viewPath;
  /// Empty while no view is open.
  engine::Ref<BaseView> mBaseView;
  std::unique_ptr<BaseModel> mBaseModel;

 private:
  BaseView* OpenAs(std::string_view viewType, Assets::Attacher attach);
  void CreateView(std::string_view viewType, Assets::Attacher attach);
};

/// The usual controller: its window is a `V`, named after that class, on top of one layer. A header needs only a
/// declaration of `V`, as long as the derived constructor is in the source file.
template <class V>
class ViewController : public BaseController {
 public:
  ViewController(std::string_view path, ViewLayer layer)
      : BaseController(engine::TypeName<V>(), path),
        m_layer(layer),
        m_open([](ViewController& self) -> engine::Ref<BaseView> { return self.Open(); }) {}

  /// `OpenWindow`, with the view's own type.
  engine::Ref<V> Open() {
    const engine::Ref<V> view = BaseController::OpenWindow<V>();
    if (view) view->SetLayer(m_layer);
    return view;
  }
  engine::Ref<BaseView> OpenWindow() override { return m_open(*this); }
  /// Empty while the view is closed.
  [[nodiscard]] engine::Ref<V> GetView() const { return dynamic_cast<V*>(mBaseView.Get()); }

 private:
  ViewLayer m_layer;
  /// A compiler may instantiate a virtual function wherever the class is used, even where `V` is only declared.
  engine::Ref<BaseView> (*m_open)(ViewController&);
};

}  // namespace Quobin::SDK::View
