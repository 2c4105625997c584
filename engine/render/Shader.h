#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// A linked program: the engine's vertex stage and a fragment source that defines `vec4 Shade()`.
class Shader {
 public:
  /// A source that does not compile is logged under `name`, and draws nothing.
  Shader(std::string_view name, std::string_view source, bool grey);
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;
  ~Shader();

  /// False for a broken one.
  [[nodiscard]] bool Use() const;
  [[nodiscard]] int Uniform(const std::string& name);

 private:
  unsigned m_program = 0;
  std::map<std::string, int> m_uniforms;
};

}  // namespace engine
