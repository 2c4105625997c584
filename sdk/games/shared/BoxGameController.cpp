/*
 * Shares one box window among several games. Show remembers the data source and the delegate of
 * the latest request, and later steps, such as ending a game or refusing the offer, work on what
 * it stored. Ad settings are kept per game code in BoxGameModel.
 */
#include "sdk/games/shared/BoxGameController.h"

#include "sdk/core/ads/QBBannerWrapper.h"
#include "sdk/games/shared/BoxGameView.h"
#include "sdk/games/shared/RoundRules.h"

namespace Quobin::SDK {

using namespace engine;

std::optional<Adv> BoxGameModel::GetAdsConfig(const std::string& code) const {
  if (const auto found = mAdConfigDic.find(code); found != mAdConfigDic.end()) return found->second;
  WMDebug::LogFormat("BoxGameModel->没有End配置：{}", code);
  return std::nullopt;
}

BoxGameController::BoxGameController() : ViewController(VPath::BoxGamePath, ViewLayer::Middle) {
  SetModel<BoxGameModel>();
}

void BoxGameController::Show(const DataSourcePtr& source, const Adv& adv, const ViewDelegarePtr& viewImp,
                             const std::string& title) {
  dataSource = source;
  mViewImp = viewImp;
  // The delegate hears OnOpen before the window is looked for, so it is called even if none can be
  // opened.
  viewImp->OnOpen();
  const auto view = mBaseView ? GetView() : Open();
  if (!view) return;
  // The check-in has a page of its own and skips the display event and the banner below.
  if (source->GetGameCode() == EnumName(eGameCode::checkin)) return view->ShowSigin(adv, source, viewImp);

  source->Track(source->ui_uidisplay, {"ad_need", adv.ads.reality.video});
  RoundRules::ShowBannerUntilDestroyed(source, viewImp);
  view->ShowBox(adv, source, viewImp, title);
}

void BoxGameController::Remove(eGameCode gameCode) {
  // The window is shared, so a request for one game must not close it while it shows another.
  if (!mBaseView || !dataSource || dataSource->GetGameCode() != EnumName(gameCode)) return;
  mBaseView->Close();
  // The caller reports to the delegate of its latest request, which need not be the one that holds the banner.
  QBBannerWrapper::RemoveBanner();
}

void BoxGameController::SetBtnCloseState(bool visiable) {
  if (const auto view = GetView()) view->SetBtnCloseState(visiable);
}

void BoxGameController::SendEndGame(Callback<const Adv&> act, Callback<const std::string&> faildBack) {
  // Copied, because another Show can replace dataSource before the server answers, and the result
  // belongs to the game that asked.
  const std::string code = dataSource->GetGameCode();
  ServerNet::Inst().EndGame(code, WhileAlive([code, act, faildBack](const ExcitationRewardRes& res) {
                              if (!res.Succeeded()) return faildBack(res.msg);
                              // Stored before act runs, so the callback finds the new settings in
                              // the model.
                              BoxGameModel::Inst().AddAdConfig(code, res.data.adv);
                              act(res.data.adv);
                            }));
}

void BoxGameController::NoThanks() {
  const std::string code = dataSource->GetGameCode();
  BoxGameModel::Inst().AddThanks(code);
  nothanksBtnClick(code);
  BoxGameModel::Inst().ShowDueInterstitial(dataSource, mViewImp);
  if (code == EnumName(eGameCode::daverevi)) RoundHooks::Inst().bubbleRefused();
}

void BoxGameController::ActivityComplete() { NotifyActivityComplete(dataSource->GetGameCode()); }

// This and the three setters after it pass one number per game to the model, under the text code
// that GameUtils::s returns.
void BoxGameController::AddInterstitial(eGameCode gameCode, int value) {
  BoxGameModel::Inst().AddInterstitial(GameUtils::s(gameCode), value);
}

void BoxGameController::AddInteinterstitialMax(eGameCode gameCode, int value) {
  BoxGameModel::Inst().AddInteinterstitialMax(GameUtils::s(gameCode), value);
}

void BoxGameController::AddInterstitialClose(eGameCode gameCode, int value) {
  BoxGameModel::Inst().AddInterstitialClose(GameUtils::s(gameCode), value);
}

void BoxGameController::AddInterstitialBegin(eGameCode gameCode, int value) {
  BoxGameModel::Inst().AddInterstitialBegin(GameUtils::s(gameCode), value);
}

}  // namespace Quobin::SDK
