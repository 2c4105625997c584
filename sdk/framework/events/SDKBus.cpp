#include "sdk/framework/events/SDKBus.h"

#include <fmt/format.h>

#include <stdexcept>

#include "sdk/framework/util/GameUtils.h"

namespace SDKBus::detail {

using namespace engine;

bool Flag(const EventArg& value) {
  if (value.Text() != "true" && value.Text() != "false") {
    throw std::invalid_argument(fmt::format("\"{}\" is no flag", value.Text()));
  }
  return value.ToBool();
}

int WholeNumber(const EventArg& value) {
  const auto number = Quobin::SDK::GameUtils::ParseInt(value.Text());
  if (!number) throw std::invalid_argument(fmt::format("\"{}\" is no whole number", value.Text()));
  return *number;
}

}  // namespace SDKBus::detail
