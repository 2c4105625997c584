#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// The component classes that templates can name.
class ComponentRegistry {
 public:
  using Factory = Component& (*)(Node&);

  static ComponentRegistry& Inst();

  /// Registers each class under its own name. Doing so again changes nothing.
  template <class... T>
  static void Register() {
    (RegisterAs<T>(TypeName<T>()), ...);
  }
  /// Throws when another class has that name.
  template <class T>
  static void RegisterAs(std::string_view name) {
    Inst().Add(name, &Make<T>);
  }

  [[nodiscard]] Factory Find(std::string_view name) const;

 private:
  template <class T>
  static Component& Make(Node& node) {
    return node.Attach<T>();
  }
  void Add(std::string_view name, Factory factory);

  std::map<std::string, Factory, std::less<>> m_factories;
};

}  // namespace engine
