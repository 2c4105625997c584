/*
 * Fills the pop-up with an award and credits it in the same step, so the button only closes it and
 * starts what the subclass does next. Each fill credits again, so it must happen once per award.
 */
#include "sdk/activities/fragment/AwardPopUp.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "sdk/activities/fragment/PieceAwards.h"
#include "sdk/activities/shared/ServerPicture.h"
#include "sdk/core/Core.h"
#include "sdk/core/ads/QBBannerWrapper.h"

namespace Quobin::SDK {

using namespace engine;

void AwardPopUp::Bind(Fields& fields) { ENGINE_BIND(fields, m_Image, m_Count, m_GetBtn, m_SmallPic); }

void AwardPopUp::_Init() { BindButton(m_GetBtn, WhileAlive(&AwardPopUp::GetHundler)); }

void AwardPopUp::_RefreshData(const IData& data) {
  m_AccountData = dynamic_cast<const AccountData&>(data);
  m_Count->SetText("x  " + GameUtils::NumberToUnit(fmt::format("{}", m_AccountData.count)));
  PieceAwards::Credit(m_AccountData);

  const bool isPiece = m_AccountData.type == DebrisConfig::MATERIAL;
  m_SmallPic->SetActive(isPiece);
  ServerPicture& picture = ServerPicture::On(*m_Image);
  // A piece's picture is loaded from img_drs; other rewards show the one in img.
  isPiece ? picture.Load(m_AccountData.img_drs) : picture.Show(m_AccountData.img);

  QBAudio::Ins().Play2DSound(QBAudioRes::GameAward());
  m_bannerUp = true;
  AdAdapter::ShowBanner(std::make_shared<BIDataSource>(Requests::gameCode, "", "", "", DebrisConfig::kBannerId));
}

void AwardPopUp::GetHundler() {
  _Close();
  OnTaken();
}

void AwardPopUp::OnDisable() {
  // The exchange clears the flag as it reads it, so one banner is removed once. On quitting the
  // flag is already cleared, and nothing is removed.
  if (std::exchange(m_bannerUp, false)) QBBannerWrapper::RemoveBanner();
}

}  // namespace Quobin::SDK
