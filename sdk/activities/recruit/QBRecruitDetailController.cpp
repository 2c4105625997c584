#include "sdk/activities/recruit/QBRecruitDetailController.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/LinkOpener.h"
#include "sdk/activities/recruit/QBRecruitController.h"
#include "sdk/core/device/PhoneInfoWrapper.h"
#include "sdk/core/views/GameLoadingUI.h"
#include "sdk/framework/view/RemotePicture.h"

namespace Quobin::SDK {

using namespace engine;

namespace {

constexpr const char* kMessenger = "com.whatsapp";
constexpr int kJoinReport = 1;
constexpr int kLoadingSeconds = 10;
constexpr float kToastSeconds = 3;

bool CheckMessenger() {
  const bool installed = PhoneInfoWrapper::getAppInstall(kMessenger);
  WMDebug::Log(installed ? "安装了 WhatsApp" : "未安装了 WhatsApp");
  if (!installed) {
    PhoneInfoWrapper::ShowCenterToast("You have not installed What app, please try again later!", kToastSeconds);
  }
  return installed;
}

/// The link is the server's, and another kind could open a file or start any app.
void OpenWebLink(const std::string& link) {
  if (link.starts_with("https://") || link.starts_with("http://")) {
    platform::LinkOpener::Inst().Open(link);
  } else {
    Log::Warning("A partner game's link is no web address, and is not opened");
  }
}

}  // namespace

void QBRecruitDetailView::Bind(Fields& fields) {
  ENGINE_BIND(fields, mTopTxt, mBottomTxt, mRewardIcon, mCloseBtn, mJoinBtn);
}

void QBRecruitDetailView::OnCreate() {
  mCloseBtn->onClick.Add(WhileAlive(&QBRecruitDetailView::OnCloseBtn_Click));
  mJoinBtn->onClick.Add(WhileAlive(&QBRecruitDetailView::OnJoinUpBtn_Click));
}

void QBRecruitDetailView::Hide() {
  BaseView::Hide();
  AnnounceViews();
}

void QBRecruitDetailView::Show() {
  BaseView::Show();
  AnnounceViews();
}

void QBRecruitDetailView::OnClickItem(const std::string& game, const RecruitDetailData& data, Callback<int> act) {
  // Two icons may be tapped before either has its window; the one that loses must come back.
  if (!IsFor(game)) back(kNotJoined);
  gameCode = game;
  mDetailData = data;
  back = std::move(act);

  Global::GetController<GameLoadingController>()->Show(kLoadingSeconds);
  Hide();
  mTopTxt->SetText(data.content_top);
  mBottomTxt->SetText(data.content_bottom);
  Assets::LoadFromWWW(data.img, WhileAlive([this, game](SpritePtr poster) {
                        if (IsFor(game)) OnPoster(std::move(poster));
                      }),
                      ShownSize(mRewardIcon->GetNode()));
  QBRecruitController::Track(game, "pageshow_touchoff");
}

void QBRecruitDetailView::OnPoster(SpritePtr poster) {
  if (poster) {
    mRewardIcon->SetSprite(std::move(poster));
    Show();
  } else {
    back(kNotJoined);
  }
  Global::GetController<GameLoadingController>()->Hide();
}

void QBRecruitDetailView::OnCloseBtn_Click() {
  QBAudio::Ins().Play2DSound(QBAudioRes::GameCancel());
  Hide();
  back(kNotJoined);
}

void QBRecruitDetailView::OnJoinUpBtn_Click() {
  Global::GetController<QBRecruitDetailController>()->Join(gameCode, mDetailData.redirect_url, back);
}

void QBRecruitDetailController::Join(const std::string& game, const std::string& link, Callback<int> back) {
  if (std::ranges::find(m_joining, game) != m_joining.end()) return;
  m_joining.push_back(game);
  QBAudio::Ins().Play2DSound(QBAudioRes::GameEnsure());
  QBRecruitController::Track(game, "pageshow_click");

  const auto answered = [this, game, link, back, installed = CheckMessenger()](int code) {
    std::erase(m_joining, game);
    if (code == 0) {
      OnJoined(game, link, installed);
      return back(QBRecruitDetailView::kJoined);
    }
    QBRecruitController::Track(game, "pageshow_click_fail");
    PhoneInfoWrapper::ShowCenterToast("Net error", kToastSeconds);
    back(QBRecruitDetailView::kNotJoined);
  };
  QBRecruitController::SendRecruitResult(game, kJoinReport, WhileAlive(answered));
}

void QBRecruitDetailController::OnJoined(const std::string& game, const std::string& link, bool installed) {
  if (installed) {
    OpenWebLink(link);
    QBRecruitController::Track(game, "pageshow_click_success");
  }
  if (const auto view = GetView(); view && view->IsFor(game)) Close();
  if (!installed) QBRecruitController::Track(game, "pageshow_click_no_success");
}

}  // namespace Quobin::SDK
