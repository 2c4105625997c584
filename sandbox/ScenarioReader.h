#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "sandbox/Wire.h"

namespace sandbox {

/// Reads one object of a scenario strictly. A wrong type, a number out of range or a key that nobody asked for (most
/// often a misspelt one) throws `std::runtime_error` with its path. What is absent is empty, false or the fallback.
class ScenarioReader {
 public:
  using Visitor = std::function<void(ScenarioReader&)>;

  /// Lets `visit` read `object`, then rejects the keys it left.
  static void Read(const Json& object, std::string path, const Visitor& visit);

  [[nodiscard]] bool Has(const std::string& key) const { return m_object.contains(key); }
  [[nodiscard]] std::vector<std::string> Keys() const;

  [[nodiscard]] bool Flag(const std::string& key);
  [[nodiscard]] int Int(const std::string& key, int fallback = 0);
  /// Required, and at least 1.
  [[nodiscard]] int Positive(const std::string& key);
  [[nodiscard]] double Number(const std::string& key, double max);
  [[nodiscard]] std::string Text(const std::string& key);
  [[nodiscard]] std::vector<std::string> Texts(const std::string& key);
  [[nodiscard]] std::vector<int> Ints(const std::string& key);
  /// Any value, as JSON text.
  [[nodiscard]] std::string Raw(const std::string& key);

  void Object(const std::string& key, const Visitor& visit);
  /// Visits each object of a list.
  void List(const std::string& key, const Visitor& visit);
  /// Visits each member of an object of objects, with its name.
  void Named(const std::string& key, const std::function<void(const std::string&, ScenarioReader&)>& visit);

  void Check(bool condition, const std::string& key, std::string_view problem) const;

 private:
  ScenarioReader(const Json& object, std::string path) : m_object(object), m_path(std::move(path)) {}

  [[nodiscard]] std::string PathOf(const std::string& key) const;
  [[nodiscard]] const Json* Take(const std::string& key);
  [[nodiscard]] const Json::array_t& TakeList(const std::string& key);
  [[nodiscard]] int AsInt(const Json& value, const std::string& key) const;
  [[nodiscard]] std::string AsText(const Json& value, const std::string& key) const;

  const Json& m_object;
  std::string m_path;
  std::set<std::string> m_taken;
  const Json::array_t m_noItems;
};

}  // namespace sandbox
