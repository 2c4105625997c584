#include "sdk/framework/events/SDKBus.h"

#include <fmt/format.h>

#include <stdexcept>

#include "sdk/framework/util/GameUtils.h"

namespace SDKBus {

using namespace engine;
using Quobin::SDK::Money;

namespace {

// A flag or a whole number as the overlay and the tracker read them: anything else is an error.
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

}  // namespace

// The wire carries amounts in their units, as hosts have always read them.
EventArgs AccountChange::Pack() const { return {coins.Amount(), cash.Amount(), coinsInCash.Amount()}; }
AccountChange AccountChange::Unpack(const EventArgs& args) {
  return {.coins = Money::OrZero(args[0].ToDouble()),
          .cash = Money::OrZero(args[1].ToDouble()),
          .coinsInCash = Money::OrZero(args[2].ToDouble())};
}

EventArgs ServerTime::Pack() const { return {time}; }
ServerTime ServerTime::Unpack(const EventArgs& args) { return {.time = args[0].Text()}; }

EventArgs ShowLoading::Pack() const { return seconds ? EventArgs{show, *seconds} : EventArgs{show}; }
ShowLoading ShowLoading::Unpack(const EventArgs& args) {
  // Braces read from first to last, so the first value that does not fit is the one reported.
  return {.show = Flag(args[0]), .seconds = args.size() > 1 ? std::optional(WholeNumber(args[1])) : std::nullopt};
}

EventArgs EventTracker::Pack() const { return {name, kIdKey, id, kInfoKey, info}; }
EventTracker EventTracker::Unpack(const EventArgs& args) {
  return {.name = args[0].Text(), .id = WholeNumber(args[2]), .info = args[4].Text()};
}

EventArgs AppsFlyerEvent::Pack() const { return {name, parameters}; }
AppsFlyerEvent AppsFlyerEvent::Unpack(const EventArgs& args) {
  return {.name = args[0].Text(), .parameters = args[1].As<StringMap>()};
}

EventArgs LUCKY_SLOT::Pack() const { return {id.value, amount.value}; }
LUCKY_SLOT LUCKY_SLOT::Unpack(const EventArgs& args) { return {.id = PropId(args[0]), .amount = PropAmount(args[1])}; }

EventArgs ViewUpdate::Pack() const { return {views}; }
ViewUpdate ViewUpdate::Unpack(const EventArgs& args) {
  return {.views = args[0].As<Quobin::SDK::View::ViewRegistry>()};
}

}  // namespace SDKBus
