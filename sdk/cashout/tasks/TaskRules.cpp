#include "sdk/cashout/tasks/TaskRules.h"

#include <algorithm>
#include <limits>

#include "sdk/activities/invite/GameInviteController.h"
#include "sdk/core/Core.h"
#include "sdk/core/facade/QBSDK.h"
#include "sdk/core/login/SDKLogin.h"
#include "sdk/games/offline/OfflineGameController.h"
#include "sdk/games/scratch/ScratchGameController.h"
#include "sdk/games/shared/BoxGameController.h"
#include "sdk/games/slot/GameSlotController.h"
#include "sdk/games/wheel/GameWheelController.h"

namespace Quobin::SDK::TaskRules {

using namespace engine;

namespace {

using namespace TaskId;

constexpr std::pair<eGameCode, const char*> kBoxTasks[] = {
    {eGameCode::daverevi, Bubble_ID},
    {eGameCode::daverevi__floatinggift, Float_ID},
    {eGameCode::daverevi__autogame, Eliminative_ID},
    {eGameCode::sxtcpqrg__jlyd, Pass_ID},
};
constexpr float kTipSeconds = 2;

}  // namespace

std::string Normalize(const std::string& taskId) {
  const std::string_view slots = Slots_ID;
  for (std::size_t at = 0; at + taskId.size() <= slots.size(); ++at) {
    if (GameUtils::EqualsIgnoringCase(slots.substr(at, taskId.size()), taskId)) return Slots_ID;
  }
  return taskId;
}

int Add(int count, int step, int target) {
  return static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{count} + step, std::numeric_limits<int>::min(), target));
}

int Raise(int count, int value, int target) { return std::min(std::max(count, value), target); }

std::vector<std::string> Configured(std::string_view key) {
  std::vector<std::string> values;
  for (const LoginABData& strategy : SDKLogin::GetABData()) {
    for (const ABDataFiled& field : strategy.fields) {
      if (strategy.biz == ABKey && field.fkey == key) values.push_back(field.fvalue);
    }
  }
  return values;
}

void FetchHistory(int kind, Callback<const WithdrawRecordResponse&> act) {
  ServerNet::Inst().WithdrawRecord({.zichanleixing = static_cast<int>(eCurrencyType::CASH), .tixianleixing = kind},
                                   std::move(act));
}

void Listen(const Callback<const std::string&>& count) {
  const auto counting = [&count](const char* id) { return [count, id] { count(id); }; };
  Global::GetController<BoxGameController>()->RegisterActivityComplete([count](const std::string& gameCode) {
    for (const auto& [code, id] : kBoxTasks) {
      if (EnumName(code) == gameCode) count(id);
    }
  });
  Global::GetController<OfflineGameController>()->RegistCompleteBack(counting(Offline_ID));
  Global::GetController<GameSlotController>()->RegisterActivityComplete(counting(Slots_ID));
  Global::GetController<ScratchGameController>()->RegisterActivityComplete(counting(Scratch_ID));
  Global::GetController<GameInviteController>()->RegistCompleteBack(counting(Share_ID));
  Global::GetController<GameWheelController>()->RegisterActivityComplete(counting(Wheel_ID));
  SDKBus::Listen<SDKBus::ShareSuccess>(counting(Share_ID));
}

void InviteFriend() {
  const auto done = [](bool success, const std::string&) {
    Global::GetController<GameToastController>()->ShowMidTip(success ? "Invite success!" : "Invite fail!", kTipSeconds);
    if (success) SDKBus::Send(SDKBus::ShareSuccess{});
  };
  QBSDK::Social::Invite("We've got a gift for you!",
                        "Download the game you can cashout at least $1 immediately!! Keep playing to earn more!", done);
}

int ActiveDays() { return SDKLogin::QelmData().ActiveDays(); }

}  // namespace Quobin::SDK::TaskRules
