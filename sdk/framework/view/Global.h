#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "sdk/framework/Quobin.h"
#include "sdk/framework/view/BaseController.h"

namespace Quobin::SDK::View {

/// The controllers, by type, and the node that the SDK's views hang from. Two namespaces may hold classes of one name,
/// so the class's name is for the log only.
class Global {
 public:
  static Global& Inst();

  /// Makes the controller unless there is one.
  template <std::derived_from<BaseController> T>
  static T& RegistController() {
    BaseController* known = Find(typeid(T));
    return static_cast<T&>(known ? *known : Add(typeid(T), engine::TypeName<T>(), std::make_unique<T>()));
  }
  /// Empty until the controller's constructor has returned.
  template <class T>
  [[nodiscard]] static engine::Ref<T> GetController() {
    return static_cast<T*>(Find(typeid(T)));
  }

  /// The node "QuobinSDK/UICamera". Throws when the scene has none.
  [[nodiscard]] static engine::Node& UIRoot();

 private:
  static BaseController* Find(std::type_index type);
  static BaseController& Add(std::type_index type, std::string_view name, std::unique_ptr<BaseController> controller);

  /// In the order of registration, which is the order in which they go.
  std::vector<std::pair<std::type_index, std::unique_ptr<BaseController>>> controllDic;
  engine::Ref<engine::Node> uiroot;
};

}  // namespace Quobin::SDK::View
