/*
 * Keeps the gift's progress in the preferences, one key for each value. The getters read the store
 * anew at each call, so no copy in memory can fall out of step. `Start` writes the flag and both
 * dates, and `IsTimeUp` compares the end with the moment last stored by `SetCurDateTime`, not with
 * a live clock. `AddCash` raises the hidden and the shown sum together, but only the hidden one
 * decides `IsCoreUser`.
 */
#include "sdk/cashout/mdg/MDGModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/storage/Preferences.h"
#include "sdk/framework/util/Money.h"
#include "sdk/framework/util/QBDebug.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

// Saved values are found by these exact strings, odd spelling included. Changing one would cut
// players off from what they have stored.
constexpr auto kIsStart = "MDG_IS_START", kPrizeWheel = "MDG_PRIZE_WHEEL", kFinished = "MDG_TSAK_FINSHED";
constexpr auto kRealCash = "MDG_REAL_CASH", kDisplayCash = "MDG_DISPLAY_CASH", kBonus = "MDG_BONUS";
constexpr auto kStart = "MDG_START_DATE_TIME", kEnd = "MDG_END_DATE_TIME", kCurrent = "MDG_CUR_DATE_TIME";
constexpr auto kTaskCount = "MDG_TASK_ITEM_COUNT";

constexpr int kFirstBonus = 1000, kMostBonusPerSecond = 9;
constexpr float kCoreUserCents = 100;

Preferences& Store() { return Preferences::Inst(); }

std::optional<DateTime> Moment(const char* key) { return DateTime::Parse(Store().GetString(key)); }

float Logged(float realCash) {
  QBDebug::LogFormat("真实金额：{}", ColorType::ThreeDays, realCash);
  return realCash;
}

}  // namespace

bool MDGModel::IsStart() { return Store().GetInt(kIsStart) == 1; }

void MDGModel::Start(DateTime now) const {
  Store().SetInt(kIsStart, 1);
  Store().SetString(kStart, now.ToString());
  // `MDGDurationHours` must be set before this. At its default of 0 the end would equal the start,
  // and the gift would be over at once.
  Store().SetString(kEnd, now.AddHours(MDGDurationHours).ToString());
}

std::optional<DateTime> MDGModel::StartDateTime() { return Moment(kStart); }
std::optional<DateTime> MDGModel::EndDateTime() { return Moment(kEnd); }
std::optional<DateTime> MDGModel::CurDateTime() { return Moment(kCurrent); }
void MDGModel::SetCurDateTime(DateTime now) { Store().SetString(kCurrent, now.ToString()); }

bool MDGModel::IsTimeUp() {
  const auto now = CurDateTime(), end = EndDateTime();
  // The end itself already counts as over. While either moment is missing, the gift is not over.
  return now && end && *now >= *end;
}

float MDGModel::RealCash() { return Logged(Store().GetFloat(kRealCash)); }
float MDGModel::DisplayCash() { return Store().GetFloat(kDisplayCash); }

void MDGModel::AddCash(float real, float display) {
  // This logs twice: `RealCash` logs the old sum and `Logged` the new one.
  Store().SetFloat(kRealCash, Logged(RealCash() + real));
  Store().SetFloat(kDisplayCash, DisplayCash() + display);
}

// In whole cents, since a sum of floats may fall just short of the dollar that its terms make.
bool MDGModel::IsCoreUser() { return Money::Of(RealCash()).value_or(Money()).Cents() >= kCoreUserCents; }

// The id follows the prefix with nothing between them, so the task "Score" is counted under
// "MDG_TASK_ITEM_COUNTScore".
int MDGModel::TaskCount(const std::string& id) { return Store().GetInt(kTaskCount + id); }
void MDGModel::SetTaskCount(const std::string& id, int count) { Store().SetInt(kTaskCount + id, count); }

int MDGModel::Bonus() { return Store().GetInt(kBonus, kFirstBonus); }

void MDGModel::SetBonus(std::int64_t bonus) {
  // The value is clamped while it still has 64 bits, so a sum beyond the largest `int` stops there
  // instead of turning negative.
  Store().SetInt(kBonus, static_cast<int>(std::clamp<std::int64_t>(bonus, 0, std::numeric_limits<int>::max())));
}

void MDGModel::AddBonusRandom(std::int64_t seconds) {
  // `Range` leaves out its upper bound, hence the + 1. A single draw serves the whole span: 60
  // seconds with a draw of 4 add 240.
  AddBonus(seconds * Random::Inst().Range(1, kMostBonusPerSecond + 1));
}

bool MDGModel::PrizeWheel() { return Store().GetInt(kPrizeWheel) == 1; }
void MDGModel::SetPrizeWheel() { Store().SetInt(kPrizeWheel, 1); }

bool MDGModel::TaskFinshed() { return Store().GetInt(kFinished) == 1; }

void MDGModel::SetTaskFinshed() {
  Store().SetInt(kFinished, 1);
  // Saved at once, so that a kill right after this cannot bring a finished gift back.
  Store().Save();
}

}  // namespace Quobin::SDK
