#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The key-value store, kept in one file in the data folder. What a frame changes reaches the file together, at its
/// end. A key that holds another type reads as missing.
class Preferences {
 public:
  /// Reads the file key by key: a key of the wrong type is dropped with a log line, and the rest are kept. A file that
  /// is not JSON at all is set aside.
  Preferences();
  static Preferences& Inst();

  [[nodiscard]] int GetInt(std::string_view key, int fallback = 0) const;
  [[nodiscard]] float GetFloat(std::string_view key, float fallback = 0) const;
  [[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  [[nodiscard]] bool HasKey(std::string_view key) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);

  /// Writes the file now if anything has changed. The runtime does so after each frame, on a pause and on quitting.
  void Save();

 private:
  std::map<std::string, std::variant<int, float, std::string>, std::less<>> m_values;
  bool m_changed = false;
};

}  // namespace engine
