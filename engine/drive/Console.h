#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/drive/Driver.h"

namespace engine {

/// The driver behind a line protocol: a command in, a line of JSON out.
class Console {
 public:
  /// The rest of a command's line. What is missing or malformed throws `DriveError`.
  class Arguments {
   public:
    explicit Arguments(std::string_view text) : m_text(text) {}

    std::string_view Word();
    double Number(double min, double max);
    /// All that is left, as it stands.
    std::string_view Rest();

   private:
    std::string_view m_text;
  };

  /// Carries a command out and adds its members to the answer.
  using Command = std::function<void(Arguments&, nlohmann::ordered_json& answer)>;

  explicit Console(Driver& driver);

  void Add(std::string name, Command command);
  [[nodiscard]] std::string Execute(std::string_view line);
  /// Serves until "quit" or the end of the input.
  void Serve(std::istream& in, std::ostream& out);

 private:
  std::map<std::string, Command, std::less<>> m_commands;
};

}  // namespace engine
