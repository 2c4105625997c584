#pragma once

#include <memory>
#include <string_view>

#include "engine/storage/OrderedMap.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK::View {

/// The controllers, by class name, and the node that the SDK's views hang from.
class Global {
 public:
  static Global& Inst();

  /// Makes the controller unless there is one.
  template <std::derived_from<BaseController> T>
  static T& RegistController() {
    BaseController* known = Find(TypeName<T>());
    return static_cast<T&>(known ? *known : Add(TypeName<T>(), std::make_unique<T>()));
  }
  /// Empty until the controller's constructor has returned.
  template <class T>
  [[nodiscard]] static Ref<T> GetController() {
    return static_cast<T*>(Find(TypeName<T>()));
  }

  /// The node "QuobinSDK/UICamera". Throws when the scene has none.
  [[nodiscard]] static Node& UIRoot();

 private:
  static BaseController* Find(std::string_view name);
  static BaseController& Add(std::string_view name, std::unique_ptr<BaseController> controller);

  OrderedMap<std::unique_ptr<BaseController>> controllDic;
  Ref<Node> uiroot;
};

}  // namespace Quobin::SDK::View
