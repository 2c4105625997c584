/*
 * Works out the award from a cell's offer and the server's reward, and passes won props on to the
 * host. `Offer` fixes kind and picture, `Award` adds the amount, and a surprise goes on to
 * `Reveal`, which takes even the kind from the server. `WithoutCell` runs the same steps on a cell
 * made up from the reward.
 */
#include "sdk/activities/fragment/PieceAwards.h"

#include "sdk/activities/fragment/DebrisConfig.h"
#include "sdk/framework/config/AssetUtil.h"
#include "sdk/framework/events/SDKBus.h"

namespace Quobin::SDK::PieceAwards {
namespace {

using namespace DebrisConfig;

bool IsMoney(std::string_view type) { return type == GOLD || type == USD; }

/// Makes it a reward of that kind, with the app's own picture where there is one.
void SetKind(AccountData& account, const std::string& type) {
  account.type = type;
  if (IsMoney(type)) account.img = AssetUtil::GetCurrencySprite(type);
  if (type != PROPERTY) return;
  // The prop is settled here, along with the offer; `Award` later changes only its count.
  const QBPropConfig::PropInfo prop = AssetUtil::GetPropInfo();
  account.proid = std::to_string(prop.id);
  account.img = prop.icon;
}

}  // namespace

AccountData Offer(const RewardItemData& cell) {
  AccountData offer;
  offer.id = cell.id;
  // A surprise poses as a piece until it is revealed.
  SetKind(offer, cell.type == RANDOM ? MATERIAL : cell.type);
  return offer;
}

AccountData Award(const RewardItemData& cell, AccountData offer, const AccountData& won) {
  if (cell.type == RANDOM) return Reveal(std::move(offer), won);
  if (IsMoney(cell.type) || cell.type == PROPERTY) offer.count = won.count;
  if (cell.type == MATERIAL) {
    offer.count = 1;
    offer.img_drs = won.img_drs;
  }
  return offer;
}

AccountData Reveal(AccountData offer, const AccountData& won) {
  // A kind that is not known here leaves the offer unchanged.
  if (!IsMoney(won.type) && won.type != MATERIAL && won.type != PROPERTY) return offer;
  SetKind(offer, won.type);
  // A piece or a prop counts as one, whatever count the reward carries.
  offer.count = IsMoney(won.type) ? won.count : 1;
  if (won.type == MATERIAL) offer.img_drs = won.img_drs;
  return offer;
}

AccountData WithoutCell(const AccountData& won) {
  RewardItemData cell;
  cell.id = won.id;
  cell.type = won.type;
  return Award(cell, Offer(cell), won);
}

void Credit(const AccountData& award) {
  if (award.type == PROPERTY) {
    SDKBus::Send(SDKBus::LUCKY_SLOT{.id = SDKBus::PropId(award.proid), .amount = SDKBus::PropAmount(award.count)});
  }
}

}  // namespace Quobin::SDK::PieceAwards
