/*
 * Fills a cell from its record and carries a tapped bubble through to its award. The offer worked
 * out when the cell is filled is what a tap later captures, passes through the video and the
 * settle request, and turns into the award. A cell that is gone by the reply has the award
 * credited without a pop-up.
 */
#include "sdk/activities/fragment/RewardCell.h"

#include "engine/ui/Image.h"
#include "sdk/activities/fragment/PieceAwards.h"
#include "sdk/activities/shared/ServerPicture.h"

namespace Quobin::SDK {

using namespace engine;

void RewardCell::Bind(Fields& fields) { ENGINE_BIND(fields, m_Image, m_SmallPic); }

void RewardCell::_RefreshData(const IData& data) {
  m_ItemData = dynamic_cast<const RewardItemData&>(data);
  m_AccountData = PieceAwards::Offer(m_ItemData);
  m_SmallPic->SetActive(m_ItemData.type == DebrisConfig::MATERIAL);

  ServerPicture& picture = ServerPicture::On(*m_Image);
  // The mark above follows the record's type, but the picture follows the offer's.
  if (m_AccountData.type != DebrisConfig::MATERIAL) return picture.Show(m_AccountData.img);
  picture.Load(m_ItemData.img_drs, WhileAlive([this](SpritePtr sprite) {
                 // The cell may hold another offer by the time the picture arrives; one that is
                 // not a piece keeps its own `img`.
                 if (m_AccountData.type == DebrisConfig::MATERIAL) m_AccountData.img = std::move(sprite);
               }));
}

void BubbleCell::Bind(Fields& fields) {
  RewardCell::Bind(fields);
  ENGINE_BIND(fields, m_Item);
}

void BubbleCell::Play() {
  Requests::Track(DebrisConfig::kBubbleTapped);
  // What was tapped is what is won, even if the cell is filled anew during the video.
  const auto earned = [this, cell = m_ItemData, offer = m_AccountData] { Settle(cell, offer); };
  // The video's reward is settled only if the cell still exists.
  Requests::Inst().ShowAdBubble(DebrisConfig::kVideoId, WhileAlive(earned), {});
}

void BubbleCell::Settle(const RewardItemData& cell, const AccountData& offer) {
  const auto settled = [view = Ref<BubbleCell>(this), cell, offer] {
    const AccountData award = PieceAwards::Award(cell, offer, DebrisDataManager::ins().GetAccountData());
    if (!view) return PieceAwards::Credit(award);
    view->ShowAward(award);
    Requests::Track(DebrisConfig::kBubbleWon);
  };
  const Action failed = [] { Requests::ShowToast(DebrisConfig::kSettleFailedToast); };
  Requests::Inst().SettleBubble(cell.id, settled, failed);
}

}  // namespace Quobin::SDK
