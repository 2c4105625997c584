#pragma once

#include <concepts>
#include <tuple>
#include <vector>

namespace Quobin::Engine {

class QBCatogery {
 public:
  /// The constants of `Type` that are exactly a `T`, in order. A class lists its constants, and then those of its
  /// base, in `static auto Constants() { return std::tuple_cat(std::tuple(a, b), Base::Constants()); }`.
  template <class T, class Type>
  [[nodiscard]] static std::vector<T> GetAllPublicConstantValues() {
    std::vector<T> values;
    const auto collect = [&]<class Constant>(const Constant& constant) {
      if constexpr (std::same_as<Constant, T>) values.push_back(constant);
    };
    std::apply([&](const auto&... constants) { (collect(constants), ...); }, Type::Constants());
    return values;
  }
};

}  // namespace Quobin::Engine
