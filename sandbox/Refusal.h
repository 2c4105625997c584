#pragma once

#include <stdexcept>

namespace sandbox {

/// The `code` of a reply that refuses.
enum class Code {
  NoScene = 5,  ///< The one code that the client tells apart.
  BadRequest = 400,
  Unauthorized = 401,
  NotFound = 404,
  Internal = 500,
  LimitReached = 1001,
  BalanceTooLow = 1002,
  NotOffered = 1003,
  ConditionsNotMet = 1004,
  AlreadyDone = 1005,
  TooSoon = 1006,  ///< By the sandbox's own clock.
};

/// Ends a request and undoes all that it booked. The message never quotes the request, which may hold an account.
struct Refusal : std::runtime_error {
  Refusal(Code code, const std::string& message) : std::runtime_error(message), code(code) {}
  Code code;
};

inline void Require(bool condition, Code code, const char* message) {
  if (!condition) throw Refusal(code, message);
}

}  // namespace sandbox
