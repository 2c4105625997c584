#include "sdk/core/server/LoginRecords.h"
#include "sdk/core/server/RoundRecords.h"
#include "sdk/framework/events/EventArgs.h"

namespace Quobin::SDK::Server {
namespace {

int WholeNumber(const std::string& text) { return EventArg(text).ToInt(); }

}  // namespace

double Balances::Amount() const { return EventArg(total).ToDouble(); }

int Adv::BeginCountdown() const { return WholeNumber(begin_countdown); }

int Adv::PlayCountdown() const { return WholeNumber(play_countdown); }

int LoginQelmResponseData::ActiveDays() const { return WholeNumber(extensions["active_days"].Text()); }

int LoginQelmResponseData::RegisterDays() const { return WholeNumber(extensions["register_days"].Text()); }

}  // namespace Quobin::SDK::Server
