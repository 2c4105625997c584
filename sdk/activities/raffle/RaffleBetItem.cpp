#include "sdk/activities/raffle/RaffleBetItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/activities/raffle/QBRaffleController.h"
#include "sdk/activities/shared/ServerPicture.h"
#include "sdk/core/server/Ledger.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr int kMinute = 60;

void PassOnDraw(const std::optional<RaffleBetData>& data, int id, const Callback<const RaffleBetItemData&>& to) {
  if (!data) return;
  const auto draw = std::ranges::find(data->raffles, id, &RaffleBetItemData::id);
  if (draw != data->raffles.end()) to(*draw);
}

/// Asks for the draws as they now stand.
void Redescribe(int id, const Callback<const RaffleBetItemData&>& to) {
  const auto answered = [id, to](const Adv& adv) {
    PassOnDraw(SDKMiniJson::Deserialize<RaffleBetData>(adv.extensions["raffle"]), id, to);
  };
  QBRaffleController::SendBegin(eGameCode::raffle, answered, {}, false);
}

}  // namespace

DateTime RaffleBetItem::Now() { return {std::llround(Clock::Inst().BootTime() * 1000)}; }

void RaffleBetItem::Bind(Fields& fields) {
  ENGINE_BIND(fields, mRewardIcon, mRewardName, mGetBetBtn, mGetBetTxt, mShowBet, mMyBetNum, mBetJoinNum, mLeaveTime);
}

void RaffleBetItem::OnCreate() { mGetBetBtn->onClick.Add(WhileAlive(&RaffleBetItem::OnGetBetBtn_Click)); }

void RaffleBetItem::Show(const RaffleBetItemData& data, DateTime received) {
  // A draw that the server still calls expired must not ask for its refresh again and again.
  if (data.id != mData.id) per = 0;
  mData = data;
  mStartTime = received;

  mRewardName->SetText({});
  ServerPicture::On(*mRewardIcon).Fetch(mData.icon, WhileAlive([this] { mRewardName->SetText(mData.title); }));
  mGetBetBtn->GetNode().SetActive(mData.no.empty());
  mGetBetTxt->SetText(fmt::format("{}", mData.cost));
  mShowBet->SetActive(!mData.no.empty());
  mMyBetNum->SetText(mData.no);

  now = SecondsLeft();
  mLeaveTime->UpdateTime(now, false);
  ShowParticipants();
}

int RaffleBetItem::SecondsLeft() const {
  const std::int64_t left = mData.ttl + GameUtils::ToSeconds(mStartTime) - GameUtils::ToSeconds(Now());
  return static_cast<int>(std::clamp<std::int64_t>(left, -1, std::numeric_limits<int>::max()));
}

bool RaffleBetItem::HasJustBegun() const {
  return std::nearbyint(mData.inteval * 3600) - static_cast<float>(now) < kMinute;
}

void RaffleBetItem::showLeaveTime() {
  now = SecondsLeft();
  const int before = std::exchange(per, now);
  if (now == before) return;
  mLeaveTime->UpdateTime(now, false);
  if (now < 0) return Refresh();

  // The figure moves on each whole minute, also on one that a long frame has skipped.
  const bool minutePassed = (now - 1) / kMinute < (before - 1) / kMinute;
  if (HasJustBegun() || minutePassed) ShowParticipants();
}

void RaffleBetItem::ShowParticipants() {
  const float hoursLeft = static_cast<float>(now) / kMinute / (kMinute + 1);
  const float count = HasJustBegun() ? 0 : (mData.inteval + 1 - hoursLeft) * static_cast<float>(mData.npc);
  mBetJoinNum->SetText(fmt::format("{0:.0f} Participated", std::max(0.f, std::nearbyint(count))));
}

void RaffleBetItem::Refresh() { Redescribe(mData.id, updated); }

void RaffleBetItem::OnGetBetBtn_Click() {
  const auto bought = [id = mData.id, to = updated](const Adv& adv) {
    QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
    // A ticket that the server booked while its reply was lost comes without the draws.
    const auto draws = ReadRaffleExtension<RaffleBetData>(adv);
    draws ? PassOnDraw(draws, id, to) : Redescribe(id, to);
  };
  // A ticket whose reply was lost may be on the books after all; one that the server refused is not.
  const auto failed = [id = mData.id, to = updated](bool inDoubt) {
    if (!inDoubt) return;
    Server::Ledger::Inst().WhenSettled([id, to] {
      Redescribe(id, [to](const RaffleBetItemData& draw) {
        to(draw);
        // The page's cash figure is drawn as after a ticket that was answered.
        if (!draw.no.empty()) Global::GetController<QBRaffleController>()->ShowCach(0);
      });
    });
  };
  Global::GetController<QBRaffleController>()->BuyTicket(mData.id, mData.cost, bought, failed);
}

}  // namespace Quobin::SDK
